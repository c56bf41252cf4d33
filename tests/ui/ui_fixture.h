// A small window of the tests' own and the fixtures that drive it without a display.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "platform/ui/application.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/directory_list.h"
#include "platform/ui/form.h"
#include "platform/ui/headless/headless_backend.h"
#include "platform/ui/list_box.h"
#include "tests/support/storage_fixture.h"

namespace ui_test {

// Menus File (Open Ctrl+A, Recent > Last Ctrl+R) and Help (Help F1); a panel Inner inside a panel
// Outer with a button and two radio buttons; on the form a button, a radio button, a check box,
// a multi-select list, an edit of at most 8 characters, a progress bar, a status label and a
// hidden Notice panel with its Close button.
class TestForm : public ui::Form {
 public:
  TestForm();

  ui::MenuItem* FileMenu;
  ui::MenuItem* OpenItem;
  ui::MenuItem* RecentMenu;
  ui::MenuItem* LastItem;
  ui::MenuItem* HelpMenu;
  ui::MenuItem* HelpItem;
  ui::Panel* Outer;
  ui::Panel* Inner;
  ui::Button* Deep;
  ui::RadioButton* Cd;
  ui::RadioButton* Dvd;
  ui::Button* Plain;
  ui::RadioButton* Other;
  ui::CheckBox* Check;
  ui::ListBox* Lines;
  ui::Edit* Name;
  ui::ProgressBar* Progress;
  ui::Label* Status;
  ui::Panel* Notice;
  ui::Button* NoticeClose;
};

// A fresh headless backend and test form for every test; error boxes go to Log.
class UiTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Shows the notice and waits until it is closed, as the program's notices do.
  void ShowNoticeAndWait();

  ui::headless::HeadlessBackend* backend_ = nullptr;
  std::unique_ptr<TestForm> form_;
  std::ostringstream log_;
};

// A temporary tree mapped to drive T: and made the current directory; the directory of the
// test is current again afterwards.
class UiTreeTest : public UiTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  void MakeFile(const std::string& relative, const std::string& content = "") const;

  std::unique_ptr<TempDrive> drive_;

 private:
  std::string savedCwd_;
};

}  // namespace ui_test
