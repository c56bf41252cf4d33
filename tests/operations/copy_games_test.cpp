// Copy on the window itself, where a script cannot reach: disks that fill up and media that
// fail part way, sources and destinations that cannot be opened, a destination that is the
// source under another name, an Overwrite cut short, a destination ul.cfg that cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "operations/copy_games.h"
#include "operations/copy_history.h"
#include "operations/name_clash.h"
#include "operations/no_space_notice.h"
#include "operations/progress_panel.h"
#include "storage/games_list_file.h"
#include "tests/operations/copy_fixture.h"
#include "tests/storage/read_fault.h"
#include "tests/support/window_fixture.h"
#include "window/main_controls_lock.h"

namespace {

const RecordFields kBeta{"Beta", "SLES_502.02", 2, 0x14};
const std::vector<size_t> kBetaSizes = {4000, 1500};
const RecordFields kOldBeta{"Beta", "SLES_502.02", 1, 0x14};
const RecordFields kDelta{"Delta", "SLPM_650.04", 1, 0x12};

class CopyTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    drive_.MakeDir("dest/");
    Form1->DirectoryListBox3->SetDirectory(drive_.Win("dest"));
  }

  void TearDown() override {
    rtl::SimulateReadErrorAfter(-1);
    rtl::SimulateDeleteFailure(false);
    rtl::SimulateDirectoryFlushFailure(false);
    CancelFlag = 0;
    WindowTest::TearDown();
  }

  // T:\games\ lists Beta with its parts; the games table shows it selected.
  void LoadBeta() {
    WriteBytes(Games("ul.cfg"), MakeGamesList({kBeta}));
    WriteDataParts(drive_, "games/", kBeta, kBetaSizes);
    InHandler([] { LoadGamesListFile(GamesListPath); });
    ASSERT_EQ(Form1->ListBox1->Count(), 1);
    Form1->ListBox1->SetSelected(0, true);
  }

  // What "Copy" runs once the destination is accepted.
  void CopyBatch() {
    InHandler([] {
      CancelFlag = 0;
      CopySelectedGames();
      EndProgressBatch();
    });
  }

  std::string Dest(const std::string& name) const { return drive_.Host("dest/" + name); }
  std::string DestPart(int part) const { return Dest(PartFileName(kBeta, part)); }

  void ExpectBetaPartsAtSource() const {
    for (int k = 0; k < 2; ++k) {
      EXPECT_EQ(ReadBytes(Games(PartFileName(kBeta, k))), PartData(kBeta, k, kBetaSizes[k]));
    }
  }
  void ExpectSourceWhole() const {
    EXPECT_EQ(ReadBytes(Games("ul.cfg")), MakeGamesList({kBeta}));
    ExpectBetaPartsAtSource();
  }

  std::vector<std::string> History() const { return Form1->ListBox5->Lines(); }
  std::string PartLine(const std::string& hostName) const {
    return kHistoryPartPrefix + drive_.Win("dest/" + hostName);
  }
};

const std::string kSeparator(255, '-');

struct FaultCase {
  const char* Name;
  std::function<void()> Inject;
};

void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << c.Name;
}

class CopyFaultTest : public CopyTest, public ::testing::WithParamInterface<FaultCase> {};

// Part way through the first part: the game is not completed, no record is stored, the
// source stays as it was, and the batch ends.
TEST_P(CopyFaultTest, LeavesTheSourceWholeAndStoresNoRecord) {
  LoadBeta();
  GetParam().Inject();
  CopyBatch();
  rtl::SimulateDiskFullAfter(-1);
  rtl::SimulateReadErrorAfter(-1);
  EXPECT_EQ(CancelFlag, 1);
  EXPECT_FALSE(HostFileExists(Dest("ul.cfg")));
  EXPECT_FALSE(HostFileExists(DestPart(1)));
  ExpectSourceWhole();
  EXPECT_EQ(History(), (std::vector<std::string>{"<MARKED>GAME:  Beta [option: Copy] ",
                                                 PartLine(PartFileName(kBeta, 0)),
                                                 "Status: Not completed", kSeparator}));
  EXPECT_EQ(NoticeCode, kNoticeNone);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CopyFaultTest,
    ::testing::Values(FaultCase{"DiskFull", [] { rtl::SimulateDiskFullAfter(1000); }},
                      FaultCase{"ReadError", [] { rtl::SimulateReadErrorAfter(1000); }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CopyTest, ASourcePartThatCannotBeOpenedCreatesNothingAndNamesNothing) {
  LoadBeta();
  std::filesystem::remove(Games(PartFileName(kBeta, 1)));
  CopyBatch();
  EXPECT_EQ(CancelFlag, 1);
  EXPECT_EQ(NoticeCode, NoticeReadFailed);
  EXPECT_TRUE(HostFileExists(DestPart(0)));
  EXPECT_FALSE(HostFileExists(DestPart(1)));
  EXPECT_FALSE(HostFileExists(Dest("ul.cfg")));
  EXPECT_EQ(History(), (std::vector<std::string>{"<MARKED>GAME:  Beta [option: Copy] ",
                                                 PartLine(PartFileName(kBeta, 0)),
                                                 "Status: Not completed", kSeparator}));
}

TEST_F(CopyTest, ADestinationPartThatCannotBeCreatedIsNotNamed) {
  LoadBeta();
  // A directory of the part's name stands where the part would go.
  std::filesystem::create_directory(DestPart(0));
  CopyBatch();
  EXPECT_EQ(CancelFlag, 1);
  EXPECT_EQ(NoticeCode, NoticeReadFailed);
  EXPECT_EQ(History(), (std::vector<std::string>{"<MARKED>GAME:  Beta [option: Copy] ",
                                                 "Status: Not completed", kSeparator}));
  ExpectSourceWhole();
}

// Reached through a link, the destination is the source itself: no part is emptied.
TEST_F(CopyTest, NeverCopiesAPartOntoItself) {
  LoadBeta();
  std::filesystem::create_directory_symlink(drive_.Host("games"), drive_.Host("link"));
  Form1->DirectoryListBox3->SetDirectory(drive_.Win("link"));
  // The list there is the source's own: the user says "Overwrite".
  backend_->Respond("Panel37", "Button42");
  CopyBatch();
  EXPECT_EQ(CancelFlag, 1);
  EXPECT_EQ(NoticeCode, NoticeSameDirectory);
  ExpectSourceWhole();
  EXPECT_FALSE(HostFileExists(Games(PartFileName(kBeta, 0) + ".tmp")));
}

// The game that was there stays whole: the new parts wait beside it until all are copied.
TEST_F(CopyTest, AnOverwriteCutShortLeavesTheOldGameWhole) {
  LoadBeta();
  const std::string oldList = MakeGamesList({kDelta, kOldBeta});
  WriteBytes(Dest("ul.cfg"), oldList);
  WriteDataParts(drive_, "dest/", kOldBeta, {200});
  backend_->Respond("Panel37", "Button42");
  rtl::SimulateDiskFullAfter(1000);
  CopyBatch();
  rtl::SimulateDiskFullAfter(-1);
  EXPECT_EQ(OverwriteFlag, 1);
  EXPECT_EQ(CancelFlag, 1);
  EXPECT_EQ(ReadBytes(Dest("ul.cfg")), oldList);
  EXPECT_EQ(ReadBytes(DestPart(0)), PartData(kOldBeta, 0, 200));
  const std::string pending = PartFileName(kBeta, 0) + ".tmp";
  EXPECT_EQ(History()[1], PartLine(pending));
  // "Clean" takes away what the cut left, and nothing of the old game.
  DeleteMarkedHistoryFiles();
  EXPECT_FALSE(HostFileExists(Dest(pending)));
  EXPECT_EQ(ReadBytes(DestPart(0)), PartData(kOldBeta, 0, 200));
  EXPECT_EQ(History()[0], "[Deleted] GAME:  Beta [option: Copy] ");
}

// An Overwrite writes the destination's other records as they were read, a space inside an id
// too, and the copy stores the game's own record, bytes its line cannot show and all.
TEST_F(CopyTest, AnOverwriteStoresEveryRecordAsItWasRead) {
  const RecordFields point{"Point", ".LES_502.02", 1, 0x13};
  std::string copied = MakeRecordBytes(point);
  copied[60] = 7;
  WriteBytes(Games("ul.cfg"), copied);
  WriteDataParts(drive_, "games/", point, {3000});
  InHandler([] { LoadGamesListFile(GamesListPath); });
  Form1->ListBox1->SetSelected(0, true);
  const RecordFields spaced{"Delta", "SLPM 650.04", 1, 0x12};
  const RecordFields oldPoint{"Point", ".LES_502.02", 1, 0x14};
  WriteBytes(Dest("ul.cfg"), MakeGamesList({spaced, oldPoint}));
  WriteDataParts(drive_, "dest/", spaced, {100});
  WriteDataParts(drive_, "dest/", oldPoint, {200});
  backend_->Respond("Panel37", "Button42");
  CopyBatch();
  EXPECT_EQ(CancelFlag, 0);
  EXPECT_EQ(ReadBytes(Dest("ul.cfg")), MakeRecordBytes(spaced) + copied);
  EXPECT_EQ(ReadBytes(Dest(PartFileName(point, 0))), PartData(point, 0, 3000));
}

// As a create over it would fail, so does the copy: the protected file stays as it is.
TEST_F(CopyTest, AReadOnlyPartAtTheDestinationIsLeftAlone) {
  LoadBeta();
  WriteBytes(Dest("ul.cfg"), MakeGamesList({kOldBeta}));
  WriteDataParts(drive_, "dest/", kOldBeta, {200});
  rtl::FileSetAttr(drive_.Win("dest/" + PartFileName(kBeta, 0)), rtl::faReadOnly);
  backend_->Respond("Panel37", "Button42");
  CopyBatch();
  EXPECT_EQ(CancelFlag, 1);
  EXPECT_EQ(NoticeCode, NoticeReadFailed);
  EXPECT_EQ(ReadBytes(DestPart(0)), PartData(kOldBeta, 0, 200));
  EXPECT_EQ(ReadBytes(Dest("ul.cfg")), MakeGamesList({kOldBeta}));
  EXPECT_EQ(History().size(), 3u);
  rtl::FileSetAttr(drive_.Win("dest/" + PartFileName(kBeta, 0)), rtl::faArchive);
}

// Storing into a list whose records cannot be read would lose them: the game stops before a
// part is written.
TEST_F(CopyTest, ADestinationListThatCannotBeReadStopsTheGame) {
  LoadBeta();
  const std::string list = MakeGamesList({kDelta, kOldBeta});
  WriteBytes(Dest("ul.cfg"), list);
  {
    ReadsFailAfter damaged(0);
    CopyBatch();
  }
  EXPECT_EQ(ClashCheckFailed, 1);
  EXPECT_EQ(CancelFlag, 1);
  EXPECT_EQ(NoticeCode, NoticeReadFailed);
  EXPECT_EQ(ReadBytes(Dest("ul.cfg")), list);
  EXPECT_FALSE(HostFileExists(DestPart(0)));
  EXPECT_EQ(History(), (std::vector<std::string>{"<MARKED>GAME:  Beta [option: Copy] ",
                                                 "Status: Not completed", kSeparator}));
}

// A list of fewer than 64 bytes holds no record: no clash, and the stored list is whole.
TEST_F(CopyTest, ADestinationListWithoutAWholeRecordIsStoredInWhole) {
  LoadBeta();
  WriteBytes(Dest("ul.cfg"), std::string(30, 'x'));
  CopyBatch();
  EXPECT_EQ(CancelFlag, 0);
  EXPECT_EQ(ReadBytes(Dest("ul.cfg")), MakeGamesList({kBeta}));
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(ReadBytes(DestPart(k)), PartData(kBeta, k, kBetaSizes[k]));
  }
}

TEST_F(CopyTest, ACompletedGameFillsTheCurrentBarAndTheTitle) {
  const RecordFields single{"Single", "SLUS_299.99", 1, 0x14};
  WriteBytes(Games("ul.cfg"), MakeGamesList({single}));
  WriteDataParts(drive_, "games/", single, {5000});
  InHandler([] { LoadGamesListFile(GamesListPath); });
  Form1->ListBox1->SetSelected(0, true);
  CopyBatch();
  EXPECT_EQ(CancelFlag, 0);
  EXPECT_EQ(Form1->ProgressBar1->Position(), 100);
  EXPECT_EQ(Form1->Label21->Caption, "100 %");
  EXPECT_EQ(ui::Application.Title, "Copying.100% (0/1)");
  EXPECT_EQ(Form1->Label22->Caption, "(1/1)");
}

TEST_F(CopyTest, CloseAfterAFinishedJobGivesEverythingBack) {
  LoadBeta();
  Form1->Panel21->Visible = true;
  Form1->Panel13->Visible = true;
  LockMainControls();
  CopyBatch();
  ASSERT_EQ(Form1->Button25->Caption, "Close");
  InHandler([] { Form1->Button25Click(); });
  EXPECT_FALSE(Form1->Panel21->Visible);
  EXPECT_FALSE(Form1->Panel13->Visible);
  EXPECT_FALSE(Form1->Panel10->Visible);
  EXPECT_EQ(Form1->Button25->Caption, "");
  EXPECT_EQ(ui::Application.Title, "Kelvane");
  EXPECT_EQ(CancelFlag, 0);
  EXPECT_TRUE(Form1->File1->Enabled);
  EXPECT_TRUE(Form1->ListBox1->Focused());
}

// The skipped game is deselected by the batch, so the delete step takes only the other two.
TEST_F(CopyTest, MoveDeletesOnlyTheGamesItStoredWhole) {
  const RecordFields alpha{"Alpha", "SLUS_201.01", 1, 0x14};
  const RecordFields gamma{"Gamma", "SCUS_973.03", 1, 0x14};
  WriteBytes(Games("ul.cfg"), MakeGamesList({alpha, kBeta, gamma}));
  WriteDataParts(drive_, "games/", alpha, {300});
  WriteDataParts(drive_, "games/", kBeta, kBetaSizes);
  WriteDataParts(drive_, "games/", gamma, {500});
  WriteBytes(Dest("ul.cfg"), MakeGamesList({kOldBeta}));
  InHandler([] { LoadGamesListFile(GamesListPath); });
  Form1->ListBox1->SelectAll();
  backend_->Respond("Panel37", "Button43");
  InHandler([] { Form1->Button1Click(); });
  InHandler([] { Form1->Button29Click(); });
  EXPECT_EQ(CancelFlag, 0);
  EXPECT_EQ(LoaderGameNames(ReadBytes(Games("ul.cfg"))), std::vector<std::string>{"Beta"});
  ExpectBetaPartsAtSource();
  EXPECT_FALSE(HostFileExists(Games(PartFileName(alpha, 0))));
  EXPECT_FALSE(HostFileExists(Games(PartFileName(gamma, 0))));
  EXPECT_EQ(LoaderGameNames(ReadBytes(Dest("ul.cfg"))),
            (std::vector<std::string>{"Beta", "Alpha", "Gamma"}));
  EXPECT_EQ(ReadBytes(Dest(PartFileName(gamma, 0))), PartData(gamma, 0, 500));
  EXPECT_FALSE(Form1->File1->Enabled);
}

// Until the destination's new entries are on the medium a pulled drive can lose the game there:
// the game does not count as completed and Move keeps the source.
TEST_F(CopyTest, MoveKeepsTheSourceWhenTheDestinationsEntriesDoNotReachTheMedium) {
  LoadBeta();
  rtl::SimulateDirectoryFlushFailure(true);
  InHandler([] { Form1->Button1Click(); });
  InHandler([] { Form1->Button29Click(); });
  EXPECT_EQ(CancelFlag, 1);
  ExpectSourceWhole();
  EXPECT_EQ(Form1->ListBox1->Count(), 1);
  EXPECT_EQ(History().front(), "<MARKED>GAME:  Beta [option: Copy] ");
  EXPECT_EQ(History().at(History().size() - 2), "Status: Not completed");
}

TEST_F(CopyTest, FreeSpaceNoGreaterThanTheSizeShowsTheNoSpaceNotice) {
  LoadBeta();
  InHandler([] { Form1->Button1Click(); });
  ASSERT_TRUE(Form1->Panel21->Visible);
  // The size to copy as large as the free space shown.
  Form1->Label37->Caption = Form1->Label38->Caption;
  InHandler([] { Form1->Button11Click(); });
  EXPECT_TRUE(Form1->Panel36->Visible);
  EXPECT_FALSE(Form1->Panel13->Visible);
  for (ui::Control* held :
       std::vector<ui::Control*>{Form1->ComboBoxEx5, Form1->DirectoryListBox3, Form1->Button2,
                                 Form1->Button11, Form1->Button29, Form1->Button18}) {
    EXPECT_FALSE(held->Enabled) << held->Name;
  }
  EXPECT_TRUE(Form1->Button58->IsUsable());
  InHandler([] { Form1->Button41Click(); });
  EXPECT_FALSE(Form1->Panel36->Visible);
  EXPECT_TRUE(Form1->Button11->IsUsable());
  EXPECT_TRUE(Form1->DirectoryListBox3->IsUsable());
  EXPECT_EQ(NoSpaceDialogCode, 0);
  EXPECT_FALSE(HostFileExists(DestPart(0)));
  EXPECT_EQ(Form1->ListBox5->Count(), 0);
}

}  // namespace
