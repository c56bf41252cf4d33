// Every job that lets input through while it works (the loads, the delete, sort and rename,
// restore space, the recovery, copy and move, both conversions, the tested-games list) with a user
// who, at each of its message rounds, clicks every control in reach: nothing but the job's own
// answers (a wait's panel, the progress panel's "Cancel") may run, and once the job is over the
// window is unlocked or shows the one panel that waits for the user, and that panel's button
// unlocks it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "operations/progress_panel.h"
#include "platform/ui/user_input.h"
#include "storage/game_line.h"
#include "storage/games_list_file.h"
#include "storage/plain_text.h"
#include "tests/conversion/iso_fixture.h"
#include "tests/operations/copy_fixture.h"
#include "tests/support/window_fixture.h"
#include "window/main_controls_lock.h"
#include "window/program_main.h"

namespace {

const RecordFields kFirst{"First Game", "SLUS_210.01", 1, 0x14};
const RecordFields kSecond{"Second Game", "SLES_510.02", 1, 0x14};
const RecordFields kThird{"Third Game", "SCES_520.03", 1, 0x14};
const std::vector<size_t> kPartSizes = {3000};

// A job that never stops letting input through is a fault of its own.
constexpr int kMaxRounds = 500;

class JobWindow;

struct JobCase {
  const char* Name;
  // Brings the window to the press that starts the job, as the user does.
  std::function<void(JobWindow&)> Prepare;
  // The component whose press starts the job.
  const char* Start;
  // The dialog panel that waits for the user once the job is over; null for none.
  const char* EndsWith;
  // The clicks that close it, in order.
  std::vector<const char*> Close;
  // What the job did, which the clicks in its middle must not have changed.
  std::function<void(JobWindow&)> Check;
  // From this message round on, the user presses "Cancel" as soon as it can be; 0 for never.
  int CancelAtRound = 0;
};

void PrintTo(const JobCase& c, std::ostream* os) {
  *os << c.Name;
}

// The panels that open over the games list, each of which waits for the user.
const char* const kDialogPanels[] = {
    "Panel32", "Panel8",  "Panel3",  "Panel7",  "Panel21", "Panel13", "Panel26", "Panel30",
    "Panel15", "Panel27", "Panel24", "Panel36", "Panel37", "Panel18", "Panel16", "Panel38",
    "Panel5",  "Panel19", "Panel10", "Panel45", "Panel40", "Panel43", "Panel47", "Panel48",
};

ui::Control& Component(const char* name) {
  ui::Control* control = Form1->FindComponent(name);
  if (!control) throw std::logic_error(std::string("no component ") + name);
  return *control;
}

class JobWindow : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    StartupDir = drive_.MakeDir("start/");
    WriteDataGamesDir(drive_, "games/", {kFirst, kSecond, kThird},
                      {kPartSizes, kPartSizes, kPartSizes});
    InHandler([] { LoadGamesListFile(GamesListPath); });
    UnlockMainControls();
    // A destination that lists the first game already: the copy asks whether to overwrite it.
    WriteDataGamesDir(drive_, "dest/", {kFirst}, {kPartSizes});
    // The same for an image of it.
    drive_.MakeDir("isos/");
    WriteBytes(drive_.Host("isos/First Game.iso"), "old image");
    drive_.MakeDir("iso/");
    std::string image = Pattern(1024 * 1024, 'i');
    image.replace(40000, kBootLine.size(), kBootLine);
    WriteBytes(drive_.Host("iso/Fourth Game.iso"), image);
    // Parts that lost their list.
    drive_.MakeDir("lost/");
    WriteDataParts(drive_, "lost/", kSecond, kPartSizes);
  }

  void TearDown() override {
    StartupDir.clear();
    CancelFlag = 0;
    WindowTest::TearDown();
  }

 public:
  void Click(ui::Control& control) { ASSERT_TRUE(ui::ClickAsUser(control)) << control.Name; }
  void Select(ui::ListBox& list, const std::vector<int>& lines) {
    ASSERT_TRUE(ui::SelectLinesAsUser(list, lines)) << list.Name;
  }
  void Enter(ui::DirectoryListBox& list, const std::string& path) {
    ASSERT_TRUE(ui::MoveDirectoryAsUser(list, drive_.Win(path))) << list.Name;
  }
  void Type(ui::Edit& edit, const std::string& text) {
    ASSERT_TRUE(ui::TypeAsUser(edit, text)) << edit.Name;
  }
  std::string Host(const std::string& relative) const { return drive_.Host(relative); }
  bool Exists(const std::string& relative) const {
    return std::filesystem::exists(drive_.Host(relative));
  }

  // Runs the job with the user clicking everywhere at each of its rounds.
  void RunInterrupted(ui::Control& start, int cancelAtRound) {
    cancelAtRound_ = cancelAtRound;
    backend_->Later(1, [this] { ClickEverywhere(); });
    const bool started = ui::ClickAsUser(start);
    backend_->ClearLater();
    ASSERT_TRUE(started) << start.Name;
    EXPECT_GT(rounds_, 0) << "the job never let input through";
  }

  // Dialog panels that show, by name.
  std::vector<std::string> ShowingDialogs() const {
    std::vector<std::string> names;
    for (const char* panel : kDialogPanels) {
      if (Component(panel).IsShowing()) names.push_back(panel);
    }
    return names;
  }

  // The main controls that the lock holds and that are enabled.
  std::vector<std::string> UnlockedMainControls() const {
    std::vector<std::string> names;
    for (ui::Control* control : std::initializer_list<ui::Control*>{
             Form1->ListBox1, Form1->Button1, Form1->Button7, Form1->Button9, Form1->Button10,
             Form1->Button12, Form1->Button21, Form1->Button35, Form1->Button36, Form1->File1,
             Form1->Utiles1, Form1->Help1}) {
      if (control->Enabled) names.push_back(control->Name);
    }
    return names;
  }

  // What the user does besides, at the end of each round.
  std::function<void()> eachRound_;
  std::vector<std::string> reached_;
  std::vector<std::string> closeOffered_;
  int rounds_ = 0;

 private:
  int cancelAtRound_ = 0;

  // The job's own answers: what shows on a wait that it raised, and its "Cancel".
  static bool IsAnswer(const ui::Control& control) {
    for (const ui::Control* wait : {Form1->Panel18, Form1->Panel37}) {
      for (const ui::Control* c = &control; c; c = c->Parent) {
        if (c == wait) return true;
      }
    }
    return &control == Form1->Button25 && Form1->Button25->Caption == "Cancel";
  }

  void ClickEverywhere() {
    ++rounds_;
    if (rounds_ > kMaxRounds) {
      throw std::runtime_error("the job goes on after " + std::to_string(kMaxRounds) + " rounds");
    }
    const std::string round = " at round " + std::to_string(rounds_);
    for (const auto& component : Form1->Components()) {
      ui::Control& control = *component;
      if (!control.IsUsable() || control.IsCovered() || IsAnswer(control)) continue;
      if (ui::ClickAsUser(control)) reached_.push_back(control.Name + round);
    }
    // The job's "Close" is offered only once all of it is done.
    if (Form1->Button25->IsUsable() && Form1->Button25->Caption != "Cancel") {
      closeOffered_.push_back(Form1->Button25->Caption + round);
    }
    // Then the user answers what waits, as a user would.
    if (Form1->Panel18->IsShowing()) ui::ClickAsUser(*Form1->Button27);
    if (Form1->Panel37->IsShowing()) ui::ClickAsUser(*Form1->Button42);
    if (cancelAtRound_ > 0 && rounds_ >= cancelAtRound_ && IsAnswer(*Form1->Button25) &&
        Form1->Button25->IsUsable()) {
      EXPECT_TRUE(ui::ClickAsUser(*Form1->Button25)) << round;
      cancelAtRound_ = 0;
    }
    if (eachRound_) eachRound_();
    backend_->Later(1, [this] { ClickEverywhere(); });
  }
};

class JobTable : public JobWindow, public ::testing::WithParamInterface<JobCase> {};

TEST_P(JobTable, NothingButItsAnswersActsWhileItRunsAndItEndsWithOneWayOut) {
  const JobCase& c = GetParam();
  if (c.Prepare) c.Prepare(*this);
  ASSERT_FALSE(HasFailure());
  RunInterrupted(Component(c.Start), c.CancelAtRound);
  EXPECT_EQ(reached_, std::vector<std::string>{}) << "input reached past the job";
  EXPECT_EQ(closeOffered_, std::vector<std::string>{});
  EXPECT_TRUE(backend_->TakeErrors().empty());
  c.Check(*this);

  if (c.EndsWith) {
    EXPECT_EQ(ShowingDialogs(), std::vector<std::string>{c.EndsWith});
    EXPECT_EQ(UnlockedMainControls(), std::vector<std::string>{})
        << "a main control is live beside the panel that waits";
  } else {
    EXPECT_EQ(ShowingDialogs(), std::vector<std::string>{});
  }
  for (const char* close : c.Close) Click(Component(close));
  EXPECT_EQ(ShowingDialogs(), std::vector<std::string>{});
  EXPECT_TRUE(Form1->File1->Enabled && Form1->Utiles1->Enabled && Form1->Help1->Enabled);
  if (Form1->ListBox1->Count() > 0) {
    EXPECT_TRUE(Form1->ListBox1->Enabled && Form1->Button12->Enabled) << "left locked";
  }
}

// The games table's names, in order.
std::vector<std::string> TableNames() {
  std::vector<std::string> names;
  for (const std::string& line : Form1->ListBox1->Lines()) {
    names.push_back(TrimSpaces(line.substr(0, 32)));
  }
  return names;
}

std::vector<std::string> Names(const std::vector<RecordFields>& games) {
  std::vector<std::string> names;
  for (const RecordFields& game : games) names.push_back(game.Name);
  return names;
}

void OpenCopyDialog(JobWindow& t) {
  t.Select(*Form1->ListBox1, {0, 1});
  t.Click(*Form1->Button1);
  t.Enter(*Form1->DirectoryListBox3, "dest");
}

void OpenRecovery(JobWindow& t) {
  t.Click(*Form1->Recuperarjuegos1);
  t.Enter(*Form1->DirectoryListBox6, "lost");
}

void ExpectCopied(JobWindow& t) {
  EXPECT_EQ(ReadBytes(t.Host("dest/ul.cfg")), MakeGamesList({kFirst, kSecond}));
  EXPECT_EQ(ReadBytes(t.Host("dest/" + PartFileName(kSecond, 0))), PartData(kSecond, 0, 3000));
}

// The components pressed: Opendriver1 File > "Open games list", Button19 its "Load", Button20
// its "Cancel"; Button12 "Reload"; Button23 the delete prompt's "Delete"; Button7 "Sort";
// Button37 the rename's "Change"; Button10 "Rest. Spc.", Button13 "Restore space now",
// Button14 and Button15 their closes; Button51 the recovery's "Analyze", Button34 its "Close",
// Button62 and Button63 the load offer's "Load" and "Ignore"; Button11 and Button29 "Copy" and
// "Move", Button25 the progress panel's button, Button22 the history's "Close"; Button31 the
// to-ISO "Start", Button39 the from-ISO "Create"; Button47 the tested entry's confirm, Button28
// the tested panel's "Close".
const JobCase kJobs[] = {
    {"OpenDialog",
     nullptr,
     "Opendriver1",
     "Panel5",
     {"Button20"},
     [](JobWindow&) { EXPECT_GT(Form1->ComboBoxEx1->Count(), 0); }},
    {"Load",
     [](JobWindow& t) {
       std::filesystem::remove(t.Host("games/" + PartFileName(kSecond, 0)));
       t.Click(*Form1->Opendriver1);
       t.Enter(*Form1->DirectoryListBox2, "games");
       t.Select(*Form1->FileListBox1, {0});
     },
     "Button19",
     nullptr,
     {},
     [](JobWindow&) {
       EXPECT_EQ(TableNames(), Names({kFirst, kSecond, kThird}));
       EXPECT_TRUE(IsBadGameLine(Form1->ListBox1->Item(1)));
     }},
    {"Reload",
     nullptr,
     "Button12",
     nullptr,
     {},
     [](JobWindow&) {
       EXPECT_EQ(TableNames(), Names({kFirst, kSecond, kThird}));
     }},
    {"Delete",
     [](JobWindow& t) {
       t.Select(*Form1->ListBox1, {0, 1});
       t.Click(*Form1->Button9);
     },
     "Button23",
     nullptr,
     {},
     [](JobWindow& t) {
       EXPECT_EQ(TableNames(), Names({kThird}));
       EXPECT_EQ(ReadBytes(t.Host("games/ul.cfg")), MakeGamesList({kThird}));
       EXPECT_FALSE(t.Exists("games/" + PartFileName(kFirst, 0)));
     }},
    {"Sort",
     [](JobWindow& t) {
       WriteBytes(t.Host("games/ul.cfg"), MakeGamesList({kThird, kFirst, kSecond}));
       t.Click(*Form1->Button12);
     },
     "Button7",
     nullptr,
     {},
     [](JobWindow& t) {
       EXPECT_EQ(ReadBytes(t.Host("games/ul.cfg")), MakeGamesList({kFirst, kSecond, kThird}));
     }},
    {"Rename",
     [](JobWindow& t) {
       t.Select(*Form1->ListBox1, {1});
       t.Click(*Form1->Button35);
       t.Type(*Form1->Edit2, "Renamed Game");
     },
     "Button37",
     nullptr,
     {},
     [](JobWindow&) {
       EXPECT_EQ(TableNames(),
                 (std::vector<std::string>{"First Game", "Renamed Game", "Third Game"}));
     }},
    {"RestoreSpaceAnalysis",
     [](JobWindow& t) { WriteBytes(t.Host("games/ul.stray"), "lost bytes"); },
     "Button10",
     "Panel3",
     {"Button14"},
     [](JobWindow&) { EXPECT_EQ(Form1->Label41->Caption, "1"); }},
    {"RestoreSpaceNow",
     [](JobWindow& t) {
       WriteBytes(t.Host("games/ul.stray"), "lost bytes");
       t.Click(*Form1->Button10);
     },
     "Button13",
     "Panel7",
     {"Button15"},
     [](JobWindow& t) {
       EXPECT_FALSE(t.Exists("games/ul.stray"));
       EXPECT_EQ(TableNames(), Names({kFirst, kSecond, kThird}));
     }},
    {"Recovery",
     OpenRecovery,
     "Button51",
     "Panel43",
     {"Button34", "Button63"},
     [](JobWindow& t) { EXPECT_EQ(std::filesystem::file_size(t.Host("lost/ul.cfg")), 64u); }},
    {"RecoveredListLoaded",
     [](JobWindow& t) {
       OpenRecovery(t);
       t.Click(*Form1->Button51);
       t.Click(*Form1->Button34);
     },
     "Button62",
     nullptr,
     {},
     [](JobWindow&) { EXPECT_EQ(Form1->ListBox1->Count(), 1); }},
    {"Copy",
     OpenCopyDialog,
     "Button11",
     "Panel13",
     {"Button25"},
     [](JobWindow& t) {
       ExpectCopied(t);
       EXPECT_EQ(TableNames(), Names({kFirst, kSecond, kThird}));
     }},
    {"CopyOfAVanishedPart",
     [](JobWindow& t) {
       OpenCopyDialog(t);
       std::filesystem::remove(t.Host("games/" + PartFileName(kSecond, 0)));
     },
     "Button11",
     "Panel13",
     {"Button25"},
     [](JobWindow& t) { EXPECT_EQ(ReadBytes(t.Host("dest/ul.cfg")), MakeGamesList({kFirst})); }},
    {"CopyCancelled",
     OpenCopyDialog,
     "Button11",
     "Panel10",
     {"Button22"},
     [](JobWindow& t) {
       EXPECT_EQ(ReadBytes(t.Host("dest/ul.cfg")), MakeGamesList({kFirst}));
       EXPECT_EQ(CancelFlag, 1);
     },
     2},
    {"MoveCancelled",
     OpenCopyDialog,
     "Button29",
     "Panel10",
     {"Button22"},
     [](JobWindow& t) {
       EXPECT_EQ(ReadBytes(t.Host("games/ul.cfg")), MakeGamesList({kFirst, kSecond, kThird}));
       EXPECT_EQ(CancelFlag, 1);
     },
     2},
    {"Move",
     OpenCopyDialog,
     "Button29",
     "Panel13",
     {"Button25"},
     [](JobWindow& t) {
       ExpectCopied(t);
       // The game that was never selected keeps its record and its part.
       EXPECT_EQ(TableNames(), Names({kThird}));
       EXPECT_EQ(ReadBytes(t.Host("games/ul.cfg")), MakeGamesList({kThird}));
       EXPECT_EQ(ReadBytes(t.Host("games/ul-old.cfg")), MakeGamesList({kThird}));
       EXPECT_TRUE(t.Exists("games/" + PartFileName(kThird, 0)));
       EXPECT_FALSE(t.Exists("games/" + PartFileName(kSecond, 0)));
     }},
    {"ToIso",
     [](JobWindow& t) {
       t.Select(*Form1->ListBox1, {0});
       t.Click(*Form1->Button36);
       t.Enter(*Form1->DirectoryListBox1, "isos");
     },
     "Button31",
     "Panel13",
     {"Button25"},
     [](JobWindow& t) {
       EXPECT_EQ(ReadBytes(t.Host("isos/First Game.iso")), PartData(kFirst, 0, 3000));
     }},
    {"FromIso",
     [](JobWindow& t) {
       t.Click(*Form1->ConvertirISOajuego1);
       t.Enter(*Form1->DirectoryListBox4, "iso");
       t.Enter(*Form1->DirectoryListBox5, "games");
       t.Select(*Form1->FileListBox2, {0});
     },
     "Button39",
     "Panel13",
     {"Button25"},
     [](JobWindow& t) {
       EXPECT_EQ(std::filesystem::file_size(t.Host("games/ul.cfg")), 4u * 64);
       EXPECT_EQ(Form1->ListBox1->Count(), 4);
     }},
    {"TestedEntry",
     [](JobWindow& t) {
       t.Click(*Form1->ListadeJuegosCompatibles1);
       t.Click(*Form1->Button44);
       t.Type(*Form1->Edit6, "Alpha");
       t.Click(*Form1->RadioButton4);
     },
     "Button47",
     "Panel16",
     {"Button28"},
     [](JobWindow&) { EXPECT_EQ(Form1->ListBox3->Count(), 1); }},
};

INSTANTIATE_TEST_SUITE_P(Jobs, JobTable, ::testing::ValuesIn(kJobs),
                         [](const auto& info) { return std::string(info.param.Name); });

// Once a move has copied its games it deletes them from the source: a "Close" then, or a
// reload after it, changed the table that the delete was working on.
TEST_F(JobWindow, AMoveDeletingItsSourcesRefusesItsCancelAndOffersCloseOnlyAtItsEnd) {
  OpenCopyDialog(*this);
  std::vector<std::string> cancels;
  eachRound_ = [&] {
    const bool copied = Form1->ProgressBar2->Position() == 100;
    if (copied && Form1->Button25->IsUsable()) {
      cancels.push_back(Form1->Button25->Caption +
                        (ui::ClickAsUser(*Form1->Button25) ? " reached" : " refused"));
    }
  };
  RunInterrupted(*Form1->Button29, 0);
  EXPECT_EQ(reached_, std::vector<std::string>{});
  EXPECT_FALSE(cancels.empty()) << "the delete let no input through";
  EXPECT_EQ(cancels, std::vector<std::string>(cancels.size(), "Cancel refused"));
  EXPECT_EQ(CancelFlag, 0);
  EXPECT_EQ(ReadBytes(Host("games/ul.cfg")), MakeGamesList({kThird}));
  EXPECT_EQ(Form1->Button25->Caption, "Close");
  EXPECT_TRUE(Form1->Button25->IsUsable());
}

}  // namespace
