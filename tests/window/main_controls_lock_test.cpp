// The window's state at start, the lock of the main controls, and the two ways out.
#include <gtest/gtest.h>

#include "platform/rtl/file_ops.h"
#include "platform/ui/user_input.h"
#include "tests/support/window_fixture.h"
#include "window/main_controls_lock.h"
#include "window/program_main.h"

namespace {

using MainControlsTest = WindowTest;

// Reads Form1 at the call, so a test that puts another window in place gets the buttons of that
// one.
std::vector<ui::Control*> MainButtons() {
  return {Form1->Button1,  Form1->Button7,  Form1->Button9,  Form1->Button10,
          Form1->Button12, Form1->Button21, Form1->Button35, Form1->Button36};
}

// In a new window six of these nine are live, and ctrl+c, ctrl+h and ctrl+g are dead because their
// menu items start disabled.
const char* const kShortCuts[] = {"ctrl+a", "ctrl+j", "ctrl+c", "ctrl+s", "ctrl+r",
                                  "ctrl+h", "ctrl+g", "F1",     "F2"};

TEST_F(MainControlsTest, StartsWithOnlyTheMenusAndTheirEnabledItems) {
  // A window as the program creates it, untouched by the fixture.
  window_ = std::make_unique<TForm1>();
  // The assignment above destroyed the window of the fixture, so Form1 must point to the new one
  // before it is used again.
  Form1 = window_.get();
  for (ui::Control* button : MainButtons()) {
    EXPECT_FALSE(button->Enabled) << button->Name;
    EXPECT_FALSE(ui::ClickAsUser(*button)) << button->Name;
  }
  EXPECT_FALSE(Form1->ListBox1->Visible);
  EXPECT_FALSE(Form1->ListBox1->IsUsable());
  EXPECT_FALSE(Form1->Close1->Enabled);
  EXPECT_FALSE(Form1->Historialdecopiado1->Enabled);
  EXPECT_FALSE(Form1->Informegeneral1->Enabled);
  for (const char* keys : {"ctrl+c", "ctrl+h", "ctrl+g"}) {
    // FindShortCut passes over a disabled item, so null here means that the item is off, not that
    // the keys are unknown.
    EXPECT_EQ(Form1->FindShortCut(keys), nullptr) << keys;
  }
  for (const char* keys : {"ctrl+a", "ctrl+j", "ctrl+s", "ctrl+r", "F1", "F2"}) {
    EXPECT_NE(Form1->FindShortCut(keys), nullptr) << keys;
  }
  for (ui::Panel* panel : {Form1->Panel32, Form1->Panel8, Form1->Panel5, Form1->Panel18,
                           Form1->Panel45, Form1->Panel48, Form1->Panel26, Form1->Panel15}) {
    EXPECT_FALSE(panel->Visible) << panel->Name;
  }
  EXPECT_EQ(Form1->Button4->Caption, "Games dir.    ");
  for (ui::Label* value : {Form1->Label5, Form1->Label7, Form1->Label8, Form1->Label9}) {
    EXPECT_EQ(value->Caption, "0");
  }
}

TEST_F(MainControlsTest, ALockDisablesEveryMainControlButOpenIso) {
  // A line in the table and an unlock first, so the controls are enabled and the checks below show
  // what the lock itself does.
  Form1->ListBox1->Add("a game");
  UnlockMainControls();
  LockMainControls();
  for (ui::Control* button : MainButtons()) EXPECT_FALSE(button->Enabled) << button->Name;
  for (ui::Control* control : std::vector<ui::Control*>{Form1->ListBox1, Form1->Historialdecopiado1,
                                                        Form1->Informegeneral1, Form1->File1,
                                                        Form1->Utiles1, Form1->Help1}) {
    EXPECT_FALSE(control->Enabled) << control->Name;
  }
  EXPECT_TRUE(Form1->ConvertirISOajuego1->Enabled);
}

TEST_F(MainControlsTest, OneUnlockUndoesAnyNumberOfLocks) {
  // A hidden list cannot take the focus, which the unlock is expected to give it.
  Form1->ListBox1->Visible = true;
  Form1->ListBox1->Add("a game");
  LockMainControls();
  // Locks are not counted. A dialog that locks inside another one ends both locks with its first
  // unlock.
  LockMainControls();
  UnlockMainControls();
  for (ui::Control* button : MainButtons()) EXPECT_TRUE(button->Enabled) << button->Name;
  EXPECT_TRUE(Form1->ListBox1->Enabled);
  EXPECT_TRUE(Form1->ListBox1->Focused());
  EXPECT_TRUE(Form1->Historialdecopiado1->Enabled);
  EXPECT_TRUE(Form1->Informegeneral1->Enabled);
}

TEST_F(MainControlsTest, UnlockWithAnEmptyTableEnablesOnlyTheMenus) {
  Form1->ListBox1->Visible = true;
  LockMainControls();
  // The unlock goes by the lines in ListBox1: with none, just the three menus come back.
  UnlockMainControls();
  for (ui::MenuItem* menu : {Form1->File1, Form1->Utiles1, Form1->Help1}) {
    EXPECT_TRUE(menu->Enabled);
  }
  for (ui::Control* button : MainButtons()) EXPECT_FALSE(button->Enabled) << button->Name;
  EXPECT_FALSE(Form1->ListBox1->Enabled);
  EXPECT_FALSE(Form1->ListBox1->Focused());
  EXPECT_FALSE(Form1->Historialdecopiado1->Enabled);
}

TEST_F(MainControlsTest, ShortCutsAreDeadWhileLocked) {
  LockMainControls();
  for (const char* keys : kShortCuts) {
    EXPECT_FALSE(ui::PressKeysAsUser(*Form1, keys)) << keys;
  }
  // Only its menu keeps "Open ISO to create game(s)" out of reach.
  EXPECT_TRUE(Form1->ConvertirISOajuego1->Enabled);
  EXPECT_FALSE(Form1->ConvertirISOajuego1->IsUsable());
}

// Has no fixture, because ProgramMain creates its own window and takes its starting directory from
// the current one.
TEST(ProgramMainTest, RunsTheLoopWithCriticalErrorsFailingAndPutsTheModeBack) {
  TempDrive drive;
  ASSERT_TRUE(rtl::SetCurrentDir(drive.MakeDir("start/")));
  ui::headless::HeadlessBackend& backend = ui::headless::InstallHeadlessBackend();
  const unsigned before = 0;
  rtl::SetErrorMode(before);
  ui::Application.Title = "";
  // Starts with the old mode, so the check for 1 fails if the loop never asks for input.
  unsigned modeInLoop = before;
  std::string title;
  std::string directoryShown;
  backend.TopLevelInput = [&] {
    // Setting 1 returns the mode in force and leaves 1 behind, so the reading does not disturb a
    // mode that is already right.
    modeInLoop = rtl::SetErrorMode(1);
    title = ui::Application.Title;
    directoryShown = Form1->DirectoryListBox2->Directory();
    // Reports that there is no more input, which ends the loop and lets ProgramMain return.
    return false;
  };
  EXPECT_EQ(ProgramMain(), 0);
  EXPECT_EQ(modeInLoop, 1u);
  EXPECT_EQ(rtl::SetErrorMode(before), before);
  EXPECT_EQ(title, "Kelvane");
  EXPECT_EQ(StartupDir, drive.Win("start"));
  EXPECT_EQ(directoryShown, StartupDir);
  // The lambda refers to locals of this test, so it must be gone before they are. Form1 and
  // StartupDir are reset as well, since they outlast the test.
  backend.TopLevelInput = nullptr;
  Form1 = nullptr;
  StartupDir.clear();
}

}  // namespace
