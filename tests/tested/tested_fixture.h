// The window with its start-up directory T:\start\, where the tested-games file lives, and the
// user's steps on the tested-games panel.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/fault_seam.h"
#include "platform/ui/user_input.h"
#include "tested/tested_games_file.h"
#include "tests/support/storage_fixture.h"
#include "tests/support/window_fixture.h"
#include "window/program_main.h"

class TestedPanelTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    StartupDir = drive_.MakeDir("start/");
    TestedFileUnreadable = 0;
  }
  void TearDown() override {
    rtl::SimulateReadErrorAfter(-1);
    StartupDir.clear();
    WindowTest::TearDown();
  }

  std::string FileHost() const { return drive_.Host("start/kelvane.ljs"); }
  void WriteFile(const std::string& bytes) const { WriteBytes(FileHost(), bytes); }
  std::string FileBytes() const { return ReadBytes(FileHost()); }

  // F2, as the user opens the panel.
  void Open() { ASSERT_TRUE(ui::PressKeysAsUser(*Form1, "F2")); }
  const std::vector<std::string>& Lines() const { return Form1->ListBox3->Lines(); }
  // A click on line Index of the list.
  void Focus(int index) { ASSERT_TRUE(ui::SelectLinesAsUser(*Form1->ListBox3, {index})); }
  void Click(ui::Control& control) { EXPECT_TRUE(ui::ClickAsUser(control)) << control.Name; }

  // "Add" or "Modify " (for the line Modify), the text, the status, then the dialog's confirm.
  void Enter(const std::string& text, ui::RadioButton& status) {
    ASSERT_TRUE(Form1->Panel38->Visible);
    ASSERT_TRUE(ui::TypeAsUser(*Form1->Edit6, text));
    Click(status);
    Click(*Form1->Button47);
  }
  void Add(const std::string& text, ui::RadioButton& status) {
    Click(*Form1->Button44);
    Enter(text, status);
  }
  void Modify(int line, const std::string& text, ui::RadioButton& status) {
    Focus(line);
    Click(*Form1->Button45);
    Enter(text, status);
  }
  void Delete(int line) {
    Focus(line);
    Click(*Form1->Button50);
    ASSERT_TRUE(Form1->Panel19->Visible);
    Click(*Form1->Button54);
  }

  // "Runs", "Runs/DNAS", "Doesn't run".
  ui::RadioButton& RunsButton() { return *Form1->RadioButton4; }
  ui::RadioButton& DnasButton() { return *Form1->RadioButton5; }
  ui::RadioButton& NoButton() { return *Form1->RadioButton6; }
};
