// The six drive lists: filling them, picking a drive, and the directory lists they move.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/rtl/drives.h"
#include "platform/rtl/file_ops.h"
#include "storage/helpers.h"
#include "tests/support/window_fixture.h"
#include "window/drive_lists.h"

namespace {

class DriveListsTest : public WindowTest {
 protected:
  // Only the test's own drives answer.
  void SetUp() override {
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      if (letter != drive_.Letter() && letter != second_.Letter()) rtl::SetDriveRoot(letter, "");
    }
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    rtl::LoadDriveTable();
  }

  std::vector<ui::ComboBoxEx*> DriveLists() const {
    return {Form1->ComboBoxEx1, Form1->ComboBoxEx2, Form1->ComboBoxEx3,
            Form1->ComboBoxEx4, Form1->ComboBoxEx5, Form1->ComboBoxEx6};
  }

  // Counts the runs of a directory list's change handler.
  int* CountChanges(ui::DirectoryListBox& list) {
    auto count = std::make_shared<int>(0);
    ui::Event previous = list.OnChange;
    list.OnChange = [count, previous] {
      ++*count;
      if (previous) previous();
    };
    counters_.push_back(count);
    return count.get();
  }

  TempDrive second_{'E'};
  std::vector<std::shared_ptr<int>> counters_;
};

TEST_F(DriveListsTest, EveryListHoldsTheDrivesThatAnswerInOrder) {
  rtl::SetDriveRoot('A', drive_.HostRoot());
  rtl::SetDriveRoot('B', drive_.HostRoot());
  FillDriveLists();
  for (ui::ComboBoxEx* drives : DriveLists()) {
    EXPECT_EQ(drives->Entries(), (std::vector<std::string>{"E:\\", "T:\\"})) << drives->Name;
    EXPECT_EQ(drives->ItemIndex(), -1);
  }
}

TEST_F(DriveListsTest, ADriveIsProbedByEitherLetterCase) {
  EXPECT_TRUE(DriveExists('t'));
  EXPECT_TRUE(DriveExists('T'));
  EXPECT_FALSE(DriveExists('q'));
}

TEST_F(DriveListsTest, ADirectoryListKeepsAnExistingDirectoryAndMovesFromAVanishedOne) {
  std::string kept = drive_.MakeDir("kept/");
  std::string gone = drive_.MakeDir("gone/");
  Form1->DirectoryListBox2->SetDirectory(kept);
  Form1->DirectoryListBox3->SetDirectory(gone);
  std::filesystem::remove(drive_.Host("gone"));
  int* keptChanges = CountChanges(*Form1->DirectoryListBox2);
  int* goneChanges = CountChanges(*Form1->DirectoryListBox3);
  FillDriveLists();
  EXPECT_EQ(Form1->DirectoryListBox2->Directory(), drive_.Win("kept"));
  EXPECT_EQ(Form1->ComboBoxEx1->Text, "T:\\");
  EXPECT_EQ(*keptChanges, 1);
  EXPECT_EQ(Form1->DirectoryListBox3->Directory(), "E:\\");
  EXPECT_EQ(Form1->ComboBoxEx5->Text, "E:\\");
  EXPECT_EQ(*goneChanges, 1);
  EXPECT_EQ(rtl::GetCurrentDir(), "E:\\");
}

TEST_F(DriveListsTest, PickingTheShownRootRunsNoChangeButWritesTheFreeSpace) {
  FillDriveLists();
  Form1->DirectoryListBox3->SetDirectory("T:\\");
  int* changes = CountChanges(*Form1->DirectoryListBox3);
  Form1->ComboBoxEx5->SetItemIndex(1);
  Form1->ComboBoxEx5->Text = "T:\\";
  Form1->Label38->Caption = "";
  Form1->ComboBoxEx5Click();
  EXPECT_EQ(*changes, 0);
  EXPECT_EQ(Form1->Label38->Caption, FormatGigabytes(kGigabytesOfDrive, "T", 0));

  Form1->ComboBoxEx5->SetItemIndex(0);
  Form1->ComboBoxEx5->Text = "E:\\";
  Form1->ComboBoxEx5Click();
  EXPECT_EQ(*changes, 1);
  EXPECT_EQ(Form1->DirectoryListBox3->Directory(), "E:\\");
}

TEST_F(DriveListsTest, ReloadInOneDialogRefreshesEveryDialog) {
  FillDriveLists();
  int* openChanges = CountChanges(*Form1->DirectoryListBox2);
  int* recoverChanges = CountChanges(*Form1->DirectoryListBox6);
  rtl::SetDriveRoot('F', second_.HostRoot());
  Form1->Button58Click();
  EXPECT_EQ(*openChanges, 1);
  EXPECT_EQ(*recoverChanges, 1);
  EXPECT_EQ(Form1->ComboBoxEx1->Count(), 3);
  rtl::SetDriveRoot('F', "");
}

TEST_F(DriveListsTest, WithNoDriveTheListsStayEmpty) {
  rtl::ClearDriveTable();
  std::string before = Form1->DirectoryListBox2->Directory();
  FillDriveLists();
  for (ui::ComboBoxEx* drives : DriveLists()) {
    EXPECT_EQ(drives->Count(), 0);
    EXPECT_EQ(drives->Text, "");
  }
  EXPECT_EQ(Form1->DirectoryListBox2->Directory(), before);
}

TEST_F(DriveListsTest, TheSizeOfADriveThatDoesNotAnswer) {
  EXPECT_EQ(FormatDiskSize('q'), "-0.00 G");
  EXPECT_EQ(FormatGigabytes(kGigabytesOfDrive, "Q", 0), "-0.00 G");
}

}  // namespace
