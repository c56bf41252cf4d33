/*
 * Builds the small form the UI tests work on and sets up and takes down the environment it runs
 * in. Set-up installs a headless backend, sends its error log to the fixture's stream and
 * initializes the application before the form is created and registered. The tree fixture wraps
 * this: it maps its temporary drive first and releases it only after the form is gone, then
 * restores the working directory and the drive table.
 */
#include "tests/ui/ui_fixture.h"

#include <unistd.h>

#include <climits>
#include <fstream>

#include "platform/rtl/drives.h"

namespace ui_test {

// Creation order counts: the main menu lists menus in this order, and a control created later lies
// above earlier ones.
TestForm::TestForm() : ui::Form("TestForm") {
  FileMenu = Create<ui::MenuItem>("FileMenu", this);
  OpenItem = Create<ui::MenuItem>("OpenItem", FileMenu);
  OpenItem->ShortCut = "Ctrl+A";
  RecentMenu = Create<ui::MenuItem>("RecentMenu", FileMenu);
  LastItem = Create<ui::MenuItem>("LastItem", RecentMenu);
  LastItem->ShortCut = "Ctrl+R";
  HelpMenu = Create<ui::MenuItem>("HelpMenu", this);
  HelpItem = Create<ui::MenuItem>("HelpItem", HelpMenu);
  HelpItem->ShortCut = "F1";
  Outer = Create<ui::Panel>("Outer", this);
  Inner = Create<ui::Panel>("Inner", Outer);
  Deep = Create<ui::Button>("Deep", Inner);
  Cd = Create<ui::RadioButton>("Cd", Inner);
  Dvd = Create<ui::RadioButton>("Dvd", Inner);
  Plain = Create<ui::Button>("Plain", this);
  Other = Create<ui::RadioButton>("Other", this);
  Check = Create<ui::CheckBox>("Check", this);
  Lines = Create<ui::ListBox>("Lines", this);
  Lines->MultiSelect = true;
  Name = Create<ui::Edit>("Name", this);
  Name->MaxLength = 8;
  Progress = Create<ui::ProgressBar>("Progress", this);
  Status = Create<ui::Label>("Status", this);
  Notice = Create<ui::Panel>("Notice", this);
  Notice->Caption = "NOTICE";
  Notice->Visible = false;
  NoticeClose = Create<ui::Button>("NoticeClose", Notice);
  // Hiding the panel is what ends a loop that waits on its visibility, such as ShowNoticeAndWait.
  NoticeClose->OnClick = [this] { Notice->Visible = false; };
}

void UiTest::SetUp() {
  backend_ = &ui::headless::InstallHeadlessBackend();
  backend_->ErrorLog = &log_;
  ui::Application.Initialize();
  ui::Application.Title = "Test";
  form_ = std::make_unique<TestForm>();
  ui::Application.FormCreated(*form_);
}

void UiTest::TearDown() {
  // The next test gets a backend of its own; this one must not see the form go.
  ui::headless::InstallHeadlessBackend();
  form_.reset();
}

void UiTest::ShowNoticeAndWait() {
  form_->Notice->Visible = true;
  ui::Application.BeginAnswer(*form_->Notice);
  while (form_->Notice->Visible) ui::Application.HandleMessage();
  ui::Application.EndAnswer(*form_->Notice);
}

void UiTreeTest::SetUp() {
  char cwd[PATH_MAX];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  // Saved before the temporary drive exists, as that changes the current directory.
  savedCwd_ = cwd;
  // The default table, in which the directory of the test has a drive to come back to.
  rtl::LoadDriveTable();
  drive_ = std::make_unique<TempDrive>('T');
  UiTest::SetUp();
}

void UiTreeTest::TearDown() {
  UiTest::TearDown();
  drive_.reset();
  if (chdir(savedCwd_.c_str()) != 0) ADD_FAILURE() << "cannot return to " << savedCwd_;
  rtl::LoadDriveTable();
}

// A failed assertion here ends only this helper; the calling test carries on.
void UiTreeTest::MakeFile(const std::string& relative, const std::string& content) const {
  std::ofstream out(drive_->Host(relative), std::ios::binary);
  out << content;
  ASSERT_TRUE(out.good()) << relative;
}

}  // namespace ui_test
