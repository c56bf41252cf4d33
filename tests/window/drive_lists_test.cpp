// The six drive lists: filling them, picking a drive, and the directory lists they move.
#include <gtest/gtest.h>

#include <sys/statvfs.h>

#include <cstdio>
#include <filesystem>

#include "platform/rtl/drives.h"
#include "platform/rtl/file_ops.h"
#include "storage/sizes.h"
#include "tests/support/free_space.h"
#include "tests/support/window_fixture.h"
#include "window/drive_lists.h"

namespace {

// Adds a second drive, E:, to the T: drive of the base fixture and silences the other letters.
// After a fill the lists therefore read "E:\" at index 0 and "T:\" at index 1, and the tests below
// pick by those numbers.
class DriveListsTest : public WindowTest {
 protected:
  // Only the test's own drives answer.
  void SetUp() override {
    // An empty root makes a letter stop answering. This runs before the base SetUp, so code that
    // probes drives from there on sees just the two test drives, whatever the machine has mounted.
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
      if (letter != drive_.Letter() && letter != second_.Letter()) rtl::SetDriveRoot(letter, "");
    }
    WindowTest::SetUp();
  }
  void TearDown() override {
    WindowTest::TearDown();
    // The drive table belongs to the process and not to the fixture, so it is loaded afresh here;
    // otherwise the blanked letters would carry over into the next test.
    rtl::LoadDriveTable();
  }

  std::vector<ui::ComboBoxEx*> DriveLists() const {
    return {Form1->ComboBoxEx1, Form1->ComboBoxEx2, Form1->ComboBoxEx3,
            Form1->ComboBoxEx4, Form1->ComboBoxEx5, Form1->ComboBoxEx6};
  }

  // Counts the runs of a directory list's change handler.
  int* CountChanges(ui::DirectoryListBox& list) {
    // Shared between the handler and counters_: the handler may outlive the test body, and the raw
    // pointer returned must stay valid even if the handler is replaced.
    auto count = std::make_shared<int>(0);
    ui::Event previous = list.OnChange;
    // Wraps the handler already installed instead of replacing it, so the window still reacts to
    // the change while it is being counted.
    list.OnChange = [count, previous] {
      ++*count;
      if (previous) previous();
    };
    counters_.push_back(count);
    return count.get();
  }

  // A member is built before SetUp runs, so its letter can already be read there.
  TempDrive second_{'E'};
  std::vector<std::shared_ptr<int>> counters_;
};

TEST_F(DriveListsTest, EveryListHoldsTheDrivesThatAnswerInOrder) {
  // A: and B: do have a directory behind them here, yet the expected entries start at E:. The fill
  // must leave these two letters out even when they would answer.
  rtl::SetDriveRoot('A', drive_.HostRoot());
  rtl::SetDriveRoot('B', drive_.HostRoot());
  FillDriveLists();
  for (ui::ComboBoxEx* drives : DriveLists()) {
    EXPECT_EQ(drives->Entries(), (std::vector<std::string>{"E:\\", "T:\\"})) << drives->Name;
    // A fill leaves no entry picked.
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
  // remove() deletes a directory only if it is empty, which holds as nothing was written into
  // "gone". The list box still points at it when the fill starts.
  std::filesystem::remove(drive_.Host("gone"));
  int* keptChanges = CountChanges(*Form1->DirectoryListBox2);
  int* goneChanges = CountChanges(*Form1->DirectoryListBox3);
  FillDriveLists();
  EXPECT_EQ(Form1->DirectoryListBox2->Directory(), drive_.Win("kept"));
  EXPECT_EQ(Form1->ComboBoxEx1->Text, "T:\\");
  // The handler runs once even though the directory stays the same, so whatever hangs on the list
  // is refreshed by each fill.
  EXPECT_EQ(*keptChanges, 1);
  // The vanished directory is on T:, which still answers, but the list goes to E:\, the first
  // drive in the list, and not to the root of its old drive.
  EXPECT_EQ(Form1->DirectoryListBox3->Directory(), "E:\\");
  EXPECT_EQ(Form1->ComboBoxEx5->Text, "E:\\");
  EXPECT_EQ(*goneChanges, 1);
  EXPECT_EQ(rtl::GetCurrentDir(), "E:\\");
}

TEST_F(DriveListsTest, PickingTheShownRootRunsNoChangeButWritesTheFreeSpace) {
  FillDriveLists();
  Form1->DirectoryListBox3->SetDirectory("T:\\");
  int* changes = CountChanges(*Form1->DirectoryListBox3);
  // Index and text are both set because a user's pick would leave both changed; index 1 is T:\,
  // the root the directory list already shows.
  Form1->ComboBoxEx5->SetItemIndex(1);
  Form1->ComboBoxEx5->Text = "T:\\";
  // Emptied so that the caption checked below can come only from this click.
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

// The button belongs to the copy dialog, while the two counted lists belong to the open and
// recover dialogs. One reload must reach them all.
TEST_F(DriveListsTest, ReloadInOneDialogRefreshesEveryDialog) {
  FillDriveLists();
  int* openChanges = CountChanges(*Form1->DirectoryListBox2);
  int* recoverChanges = CountChanges(*Form1->DirectoryListBox6);
  // F: borrows the directory of E:, which is enough to make a third drive answer: E:, F: and T:
  // give the count of 3.
  rtl::SetDriveRoot('F', second_.HostRoot());
  Form1->Button58Click();
  EXPECT_EQ(*openChanges, 1);
  EXPECT_EQ(*recoverChanges, 1);
  EXPECT_EQ(Form1->ComboBoxEx1->Count(), 3);
  rtl::SetDriveRoot('F', "");
}

TEST_F(DriveListsTest, WithNoDriveTheListsStayEmpty) {
  rtl::ClearDriveTable();
  // With no drive to move to, the directory list has to keep what it had, so the value is noted
  // before the fill.
  std::string before = Form1->DirectoryListBox2->Directory();
  FillDriveLists();
  for (ui::ComboBoxEx* drives : DriveLists()) {
    EXPECT_EQ(drives->Count(), 0);
    EXPECT_EQ(drives->Text, "");
  }
  EXPECT_EQ(Form1->DirectoryListBox2->Directory(), before);
}

TEST_F(DriveListsTest, TheSizeOfADriveThatDoesNotAnswer) {
  // The sign matters: a figure between -0.005 and 0 prints as "-0.00" with two decimals, which
  // tells a drive that gave no size from one of zero bytes.
  EXPECT_EQ(FormatDiskSize('q'), "-0.00 G");
  EXPECT_EQ(FormatGigabytes(kGigabytesOfDrive, "Q", 0), "-0.00 G");
}

TEST_F(DriveListsTest, AFillPutsTheErrorModeBack) {
  const unsigned before = 5;
  rtl::SetErrorMode(before);
  FillDriveLists();
  // SetErrorMode returns the mode it replaces, so this call reads the mode the fill left behind
  // and resets it to 0 for later tests.
  EXPECT_EQ(rtl::SetErrorMode(0), before);
}

TEST_F(DriveListsTest, TheTotalSizeOfADriveWithTwoDecimals) {
  struct statvfs info;
  ASSERT_EQ(statvfs(drive_.HostRoot().c_str(), &info), 0);
  // f_blocks counts units of f_frsize, not of f_bsize. The cast comes first so that the product is
  // formed in floating point and cannot overflow an integer. A file system of two and a half times
  // PartSize gives "2.50 G".
  const double total = static_cast<double>(info.f_blocks) * info.f_frsize / PartSize;
  char expected[64];
  std::snprintf(expected, sizeof expected, "%.2f G", total);
  EXPECT_EQ(FormatDiskSize('T'), expected);
  EXPECT_EQ(FormatDiskSize('t'), expected);
}

// One drive list with its directory list, its pick handler and the free-space label it writes.
struct DrivePair {
  const char* Name;
  // Pointers to members, since the table of cases is built before a fixture has made the window;
  // each test applies them to the Form1 of its own.
  ui::ComboBoxEx* TForm1::*Drives;
  ui::DirectoryListBox* TForm1::*Directories;
  void (TForm1::*Pick)();
  ui::Label* TForm1::*FreeSpace;  // null for the pairs without one
};

// GoogleTest calls this to name the case in its messages; without it a failure would show the raw
// bytes of the struct.
void PrintTo(const DrivePair& c, std::ostream* os) {
  *os << c.Name;
}

class PickDriveTest : public DriveListsTest, public ::testing::WithParamInterface<DrivePair> {};

TEST_P(PickDriveTest, MovesItsDirectoryListAndWritesOnlyItsOwnLabel) {
  const DrivePair& pair = GetParam();
  FillDriveLists();
  ui::DirectoryListBox& directories = *(Form1->*pair.Directories);
  // Starts on T:, so that picking E: is a real move and not a pick of the root already shown.
  directories.SetDirectory(drive_.Win(""));
  for (ui::Label* label : {Form1->Label92, Form1->Label14, Form1->Label38}) label->Caption = "";
  ui::ComboBoxEx& drives = *(Form1->*pair.Drives);
  drives.SetItemIndex(0);  // E:, as the user's pick leaves it
  (Form1->*pair.Pick)();
  EXPECT_EQ(directories.Directory(), "E:\\");
  EXPECT_EQ(rtl::GetCurrentDir(), "E:\\");
  for (ui::Label* label : {Form1->Label92, Form1->Label14, Form1->Label38}) {
    // The null test must come first: applying a null member pointer is undefined behaviour.
    const bool own = pair.FreeSpace != nullptr && label == Form1->*pair.FreeSpace;
    if (own) {
      ExpectDriveFreeSpaceShown(label->Caption, 'E');
    } else {
      EXPECT_EQ(label->Caption, "") << label->Name;
    }
  }
}

// The numbers of the paired controls seldom agree: ComboBoxEx1 moves DirectoryListBox2 and
// ComboBoxEx4 moves DirectoryListBox1. The first field also ends up in the test's name, so it must
// be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Pairs, PickDriveTest,
    ::testing::Values(DrivePair{"Open", &TForm1::ComboBoxEx1, &TForm1::DirectoryListBox2,
                                &TForm1::ComboBoxEx1Click, nullptr},
                      DrivePair{"FromIsoSource", &TForm1::ComboBoxEx2, &TForm1::DirectoryListBox4,
                                &TForm1::ComboBoxEx2Click, nullptr},
                      DrivePair{"FromIsoDestination", &TForm1::ComboBoxEx3,
                                &TForm1::DirectoryListBox5, &TForm1::ComboBoxEx3Click,
                                &TForm1::Label92},
                      DrivePair{"ToIso", &TForm1::ComboBoxEx4, &TForm1::DirectoryListBox1,
                                &TForm1::ComboBoxEx4Click, &TForm1::Label14},
                      DrivePair{"Copy", &TForm1::ComboBoxEx5, &TForm1::DirectoryListBox3,
                                &TForm1::ComboBoxEx5Click, &TForm1::Label38},
                      DrivePair{"Recover", &TForm1::ComboBoxEx6, &TForm1::DirectoryListBox6,
                                &TForm1::ComboBoxEx6Click, nullptr}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(DriveListsTest, PickingADriveThatStoppedAnsweringShowsTheErrorBox) {
  FillDriveLists();
  Form1->DirectoryListBox2->SetDirectory(drive_.Win(""));
  // E: goes silent after the fill, so it is still offered at index 0 and can be picked.
  rtl::SetDriveRoot('E', "");
  Form1->ComboBoxEx1->SetItemIndex(0);
  // Dispatch runs the click as an event of the application, so the failure ends as one error box
  // and does not escape into the test. The directory list and the current directory must then
  // still be on T:.
  ui::Application.Dispatch([] { Form1->ComboBoxEx1Click(); });
  EXPECT_EQ(backend_->TakeErrors().size(), 1u);
  EXPECT_EQ(Form1->DirectoryListBox2->Directory(), drive_.Win(""));
  EXPECT_EQ(rtl::GetCurrentDir(), drive_.Win(""));
}

struct ReloadButton {
  const char* Name;
  void (TForm1::*Click)();
};

void PrintTo(const ReloadButton& c, std::ostream* os) {
  *os << c.Name;
}

class ReloadButtonTest : public DriveListsTest,
                         public ::testing::WithParamInterface<ReloadButton> {};

// F: appears only after the first fill, so finding it in all six lists proves that the button
// filled them again.
TEST_P(ReloadButtonTest, RefillsEveryDialogsList) {
  FillDriveLists();
  int* openChanges = CountChanges(*Form1->DirectoryListBox2);
  rtl::SetDriveRoot('F', second_.HostRoot());
  (Form1->*GetParam().Click)();
  for (ui::ComboBoxEx* drives : DriveLists()) {
    EXPECT_EQ(drives->Entries(), (std::vector<std::string>{"E:\\", "F:\\", "T:\\"}))
        << drives->Name;
  }
  EXPECT_EQ(*openChanges, 1);
  rtl::SetDriveRoot('F', "");
}

// Five buttons serve six lists: "FromIso" stands here once but has a source and a destination pair
// in the table above.
INSTANTIATE_TEST_SUITE_P(Buttons, ReloadButtonTest,
                         ::testing::Values(ReloadButton{"Open", &TForm1::Button53Click},
                                           ReloadButton{"FromIso", &TForm1::Button56Click},
                                           ReloadButton{"ToIso", &TForm1::Button57Click},
                                           ReloadButton{"Copy", &TForm1::Button58Click},
                                           ReloadButton{"Recover", &TForm1::Button61Click}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
