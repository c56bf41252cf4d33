// The panels that wait for the user's answer or choice: each gives the keyboard a control of its
// own when it shows (its first button, the edit a user types into, or the drive list of a
// dialog that chooses a directory), and the focus goes back where it was when it closes: to the
// games list once the main controls unlock, or to the control beneath a prompt.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "operations/no_space_notice.h"
#include "operations/overwrite_prompt.h"
#include "platform/ui/user_input.h"
#include "tested/tested_games_file.h"
#include "tests/support/window_fixture.h"
#include "window/notices.h"
#include "window/program_main.h"

namespace {

// Message rounds a case may take before its answer can be given: a handler that processes
// messages before its panel is complete holds the answer off meanwhile.
constexpr int kAnswerRounds = 100;

const RecordFields kGame = {.Name = "One", .GameId = "SLUS_200.62", .MediaType = 0x14};

struct WaitCase {
  const char* Name;
  // What shows beneath it (the games list for the main window), with the control that has the
  // focus when the wait comes.
  const char* Beneath;
  const char* Focused;
  // Brings the wait up; the notice and the prompt return only once they are answered.
  std::function<void()> Show;
  // The control that has the focus once the user can answer.
  const char* FocusedOnShow;
  const char* Answer;
  // Where the focus is once the wait has closed.
  const char* FocusedAfter;
};

void PrintTo(const WaitCase& c, std::ostream* os) {
  *os << c.Name;
}

class WaitFocusTest : public WindowTest, public ::testing::WithParamInterface<WaitCase> {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    StartupDir = drive_.MakeDir("start/");
    TestedFileUnreadable = 0;
    // One complete game, loaded and selected, with the main controls unlocked.
    WriteBytes(Games("ul.cfg"), MakeGamesList({kGame}));
    WriteParts(kGame, {1 << 20});
    InHandler([] { ReloadGamesList(); });
    Form1->ListBox1->SetSelected(0, true);
  }
  void TearDown() override {
    StartupDir.clear();
    WindowTest::TearDown();
  }

  ui::Control& Find(const char* name) const {
    ui::Control* control = Form1->FindComponent(name);
    if (!control) throw std::invalid_argument(std::string("no control ") + name);
    return *control;
  }
};

TEST_P(WaitFocusTest, OffersAControlOfItsOwnAndGivesTheFocusBack) {
  const WaitCase& c = GetParam();
  ASSERT_EQ(Form1->ListBox1->Count(), 1);
  Find(c.Beneath).Visible = true;
  Find(c.Focused).SetFocus();
  bool focusedOnShow = false;
  bool answered = false;
  int rounds = 0;
  std::function<void()> answer = [&] {
    ui::Control& reply = Find(c.Answer);
    if (!reply.IsUsable() || !ui::Application.AcceptsInput(reply)) {
      if (++rounds < kAnswerRounds) backend_->Later(1, answer);
      return;
    }
    focusedOnShow = Find(c.FocusedOnShow).Focused();
    answered = ui::ClickAsUser(reply);
  };
  backend_->Later(1, answer);
  InHandler(c.Show);
  // A wait that returned at once is answered here.
  ui::Application.ProcessMessages();
  ASSERT_TRUE(answered);
  EXPECT_TRUE(focusedOnShow);
  EXPECT_TRUE(Find(c.FocusedAfter).Focused())
      << "focused: " << (Form1->ActiveControl ? Form1->ActiveControl->Name : "none");
}

INSTANTIATE_TEST_SUITE_P(
    Waits, WaitFocusTest,
    ::testing::Values(
        // During a job: its "Cancel" has the focus again after the notice.
        WaitCase{"Notice", "Panel13", "Button25",
                 [] {
                   NoticeCode = NoticeWriteFailed;
                   ShowNotice();
                 },
                 "Button27", "Button27", "Button25"},
        WaitCase{"OverwritePrompt", "Panel13", "Button25", [] { AskOverwriteOrSkip(); }, "Button42",
                 "Button43", "Button25"},
        WaitCase{"NoSpaceNotice", "Panel21", "Button11",
                 [] {
                   NoSpaceDialogCode = kNoSpaceCopyDialog;
                   ShowNoSpaceNotice();
                 },
                 "Button41", "Button41", "Button11"},
        // The lock leaves the focus on the disabled button that opened the prompt.
        WaitCase{"DeletePrompt", "ListBox1", "Button9", [] { Form1->Button9Click(); }, "Button23",
                 "Button24", "ListBox1"},
        WaitCase{"RenameDialog", "ListBox1", "Button35", [] { Form1->Button35Click(); }, "Edit2",
                 "Button38", "ListBox1"},
        // Dialogs that choose a directory start at their drive list.
        WaitCase{"OpenDialog", "ListBox1", "ListBox1", [] { Form1->Opendriver1Click(); },
                 "ComboBoxEx1", "Button20", "ListBox1"},
        WaitCase{"CopyDialog", "ListBox1", "Button1", [] { Form1->Button1Click(); }, "ComboBoxEx5",
                 "Button18", "ListBox1"},
        WaitCase{"NewDirectoryPrompt", "Panel21", "Button2", [] { Form1->Button2Click(); }, "Edit1",
                 "Button17", "Button2"},
        WaitCase{"ToIsoDialog", "ListBox1", "Button36", [] { Form1->Button36Click(); },
                 "ComboBoxEx4", "Button32", "ListBox1"},
        // Not "Create", which starts a batch when it gets the focus.
        WaitCase{"FromIsoDialog", "ListBox1", "ListBox1", [] { Form1->ConvertirISOajuego1Click(); },
                 "ComboBoxEx2", "Button40", "ListBox1"},
        WaitCase{"RecoverDialog", "ListBox1", "ListBox1", [] { Form1->Recuperarjuegos1Click(); },
                 "ComboBoxEx6", "Button52", "ListBox1"},
        // The run's "Close" once it has ended; it brings up the load offer on its first button.
        WaitCase{"RecoverProgress", "Panel40", "Button51",
                 [] {
                   Form1->DirectoryListBox6->SetDirectory(GamesDir);
                   Form1->Button51Click();
                 },
                 "Button34", "Button34", "Button62"},
        // The recovery's "Close" that brought it up is gone; the unlock focuses the games list.
        WaitCase{"LoadOffer", "Panel43", "Button34", [] { Form1->Button34Click(); }, "Button62",
                 "Button63", "ListBox1"},
        // Nothing to restore: "Restore space now" is disabled, and "Cancel" is the first button.
        WaitCase{"RestoreSpace", "ListBox1", "Button10", [] { Form1->Button10Click(); }, "Button14",
                 "Button14", "ListBox1"},
        WaitCase{"RestoreDone", "Panel3", "Button13", [] { Form1->Button13Click(); }, "Button15",
                 "Button15", "ListBox1"},
        WaitCase{"History", "ListBox1", "ListBox1", [] { Form1->Historialdecopiado1Click(); },
                 "ListBox5", "Button33", "ListBox1"},
        WaitCase{"GeneralInformation", "ListBox1", "ListBox1",
                 [] { Form1->Informegeneral1Click(); }, "Button64", "Button64", "ListBox1"},
        WaitCase{"Help", "ListBox1", "ListBox1", [] { Form1->About1Click(); }, "Button30",
                 "Button30", "ListBox1"},
        WaitCase{"About", "ListBox1", "ListBox1", [] { Form1->About2Click(); }, "Button26",
                 "Button26", "ListBox1"},
        WaitCase{"SelectionDialog", "ListBox1", "Button21", [] { Form1->Button21Click(); },
                 "Button59", "Button60", "ListBox1"},
        WaitCase{"TestedPanel", "ListBox1", "ListBox1",
                 [] { Form1->ListadeJuegosCompatibles1Click(); }, "Edit5", "Button28", "ListBox1"},
        WaitCase{"TestedEntryDialog", "Panel16", "Button44", [] { Form1->Button44Click(); },
                 "Edit6", "Button48", "Button44"},
        WaitCase{"TestedDeletePrompt", "Panel16", "Button50",
                 [] {
                   Form1->ListBox3->Add("A game");
                   Form1->ListBox3->SetItemIndex(0);
                   Form1->Button50Click();
                 },
                 "Button54", "Button55", "Button50"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
