// Directory and file lists against a temporary tree on drive T:.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "platform/rtl/attributes.h"
#include "platform/rtl/failure.h"
#include "platform/rtl/file_ops.h"
#include "platform/ui/user_input.h"
#include "tests/ui/ui_fixture.h"

namespace ui_test {
namespace {

// Checks the directory list, the file list and the filter box against real files on drive T:.
// SetUp builds the tree and links the directory list to the file list, so that a move in the first
// also rereads the second. Reading a directory makes it the current one, a state the whole process
// shares; several tests therefore move the current directory elsewhere first, to see whether a
// call enters the directory again. changes_ counts the runs of the change handler.
class DirectoryListTest : public UiTreeTest {
 protected:
  void SetUp() override {
    UiTreeTest::SetUp();
    // A fatal failure in the base SetUp returns only from that function; without this check the
    // lines below would go on with a drive or form that may not exist.
    if (HasFatalFailure()) return;
    drive_->MakeDir("games/b");
    drive_->MakeDir("games/A");
    drive_->MakeDir("games/c");
    drive_->MakeDir("games/we\\ird");  // cannot be spelled on the Windows side
    drive_->MakeDir("other");
    MakeFile("games/ul.cfg");
    MakeFile("games/GAME.ISO");
    MakeFile("games/other.iso");
    MakeFile("games/readme.txt");
    MakeFile("games/notes");
    MakeFile("top.iso");
    directories_ = form_->Create<ui::DirectoryListBox>("Directories", nullptr);
    files_ = form_->Create<ui::FileListBox>("Files", nullptr);
    directories_->FileList = files_;
    // Attached last, so that creating and linking the lists cannot add to the count.
    directories_->OnChange = [this] { ++changes_; };
  }

  std::vector<std::string> EntryTexts() const {
    std::vector<std::string> texts;
    for (const ui::DirectoryEntry& entry : directories_->Entries()) texts.push_back(entry.Text);
    return texts;
  }

  ui::DirectoryListBox* directories_ = nullptr;
  ui::FileListBox* files_ = nullptr;
  int changes_ = 0;
};

TEST_F(DirectoryListTest, StartsAtTheCurrentDirectoryOfItsCreation) {
  ASSERT_TRUE(rtl::SetCurrentDir("T:\\other"));
  auto* later = form_->Create<ui::DirectoryListBox>("Later", nullptr);
  EXPECT_EQ(later->Directory(), "T:\\other");
  EXPECT_EQ(directories_->Directory(), "T:\\") << "the first was made before the move";
}

TEST_F(DirectoryListTest, ANewDirectoryBecomesCurrentAndRunsTheChangeHandlerOnce) {
  // The drive letter's case and the trailing backslash are normalised: the list reports T:\games.
  directories_->SetDirectory("t:\\games\\");
  EXPECT_EQ(directories_->Directory(), "T:\\games");
  EXPECT_EQ(rtl::GetCurrentDir(), "T:\\games");
  EXPECT_EQ(changes_, 1);
  // First the path from the root down, then the subdirectories, ordered without regard to letter
  // case. "we\ird" is left out, as a backslash separates names on the Windows side.
  EXPECT_EQ(EntryTexts(), (std::vector<std::string>{"T:\\", "games", "A", "b", "c"}));
  const auto& entries = directories_->Entries();
  EXPECT_EQ(entries[2].Path, "T:\\games\\A");
  EXPECT_EQ(entries[2].Level, 2);
  EXPECT_EQ(entries[1].Level, 1);

  directories_->SetDirectory("T:\\");
  EXPECT_EQ(directories_->Directory(), "T:\\");
  EXPECT_EQ(rtl::GetCurrentDir(), "T:\\");
  EXPECT_EQ(EntryTexts(), (std::vector<std::string>{"T:\\", "games", "other"}));
  EXPECT_EQ(changes_, 2);
}

TEST_F(DirectoryListTest, AssigningTheDirectoryShownDoesNothing) {
  directories_->SetDirectory("T:\\games");
  ASSERT_TRUE(rtl::SetCurrentDir("T:\\other"));
  // An equal revision afterwards shows that the lines were not even rebuilt.
  unsigned long revision = directories_->Revision();
  // Letter case, a trailing backslash and ".." are resolved before comparing, so all four
  // spellings name the directory already shown.
  for (const char* same : {"T:\\games", "t:\\GAMES", "T:\\games\\", "T:\\other\\..\\games"}) {
    directories_->SetDirectory(same);
    EXPECT_EQ(changes_, 1) << same;
  }
  EXPECT_EQ(directories_->Revision(), revision);
  EXPECT_EQ(rtl::GetCurrentDir(), "T:\\other") << "not even entered again";
}

TEST_F(DirectoryListTest, ADirectoryThatCannotBeEnteredRaisesTheFileErrorAndChangesNothing) {
  directories_->SetDirectory("T:\\games");
  // The step itself counts as done, and the failure is collected by the backend as a message to
  // the user. Called directly, a failing SetDirectory throws instead, as the file list's test
  // below shows.
  EXPECT_TRUE(ui::MoveDirectoryAsUser(*directories_, "T:\\missing"));
  auto errors = backend_->TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].Text, "Invalid filename");
  EXPECT_EQ(directories_->Directory(), "T:\\games");
  EXPECT_EQ(changes_, 1);
}

TEST_F(DirectoryListTest, RefreshingReadsAgainAndRunsTheChangeHandler) {
  directories_->SetDirectory("T:\\games");
  drive_->MakeDir("games/d");
  MakeFile("games/new.cfg");
  ASSERT_TRUE(rtl::SetCurrentDir("T:\\other"));
  directories_->Update();
  // One run from SetDirectory and one from Update: unlike assigning the same directory, refreshing
  // always reports a change.
  EXPECT_EQ(changes_, 2);
  EXPECT_EQ(EntryTexts().back(), "d");
  // The five files from SetUp and new.cfg; the subdirectories are not counted.
  EXPECT_EQ(files_->Lines().size(), 6u) << "the file list follows";
  EXPECT_EQ(rtl::GetCurrentDir(), "T:\\games") << "reading the file list entered it";
}

TEST_F(DirectoryListTest, TheFileListFollowsAndMatchesItsMasksWhateverTheLetterCase) {
  // Both attributes are set before the directory is first read, so the listing below has to
  // include a hidden and a read-only file.
  ASSERT_EQ(rtl::FileSetAttr("T:\\games\\other.iso", rtl::faHidden), 0)
      << "this file system keeps no hidden attribute";
  ASSERT_EQ(chmod(drive_->Host("games/GAME.ISO").c_str(), 0444), 0);
  files_->SetMask("*.iso");
  directories_->SetDirectory("T:\\games");
  EXPECT_EQ(files_->Directory(), "T:\\games");
  EXPECT_EQ(files_->Lines(), (std::vector<std::string>{"GAME.ISO", "other.iso"}))
      << "read-only and hidden files are listed";

  // Masks are separated by semicolons. The result is in name order, not mask order: readme.txt
  // comes first although its mask is second.
  files_->SetMask("UL.CFG;*.TXT");
  EXPECT_EQ(files_->Lines(), (std::vector<std::string>{"readme.txt", "ul.cfg"}));
  files_->SetMask("*.*");
  EXPECT_EQ(files_->Lines(),
            (std::vector<std::string>{"GAME.ISO", "notes", "other.iso", "readme.txt", "ul.cfg"}))
      << "every file, also one without an extension, and no directory";

  directories_->SetDirectory("T:\\");
  EXPECT_EQ(files_->Lines(), (std::vector<std::string>{"top.iso"}));
}

TEST_F(DirectoryListTest, EveryReadingOfTheFileListEntersItsDirectory) {
  files_->SetDirectory("T:\\games");
  // Moved away so that the check after Update can only pass if the reading entered T:\games again.
  ASSERT_TRUE(rtl::SetCurrentDir("T:\\other"));
  files_->Update();
  EXPECT_EQ(rtl::GetCurrentDir(), "T:\\games");
  // A failed move throws and leaves the list at its former directory.
  EXPECT_THROW(files_->SetDirectory("T:\\missing"), rtl::Failure);
  EXPECT_EQ(files_->Directory(), "T:\\games");
}

TEST_F(DirectoryListTest, TheFileNameIsThatOfTheChosenEntry) {
  files_->SetMask("*.iso");
  files_->SetDirectory("T:\\games");
  EXPECT_EQ(files_->ItemIndex(), -1) << "no entry is chosen after a reading";
  EXPECT_EQ(files_->FileName(), "");
  // Index 1 of GAME.ISO and other.iso.
  ASSERT_TRUE(ui::SelectLinesAsUser(*files_, {1}));
  EXPECT_EQ(files_->FileName(), "T:\\games\\other.iso");
  files_->Update();
  EXPECT_EQ(files_->FileName(), "");

  files_->SetDirectory("T:\\");
  files_->SetItemIndex(0);
  EXPECT_EQ(files_->FileName(), "T:\\top.iso") << "no second backslash at a root";

  files_->MultiSelect = true;
  // In a multi-select list the focus rests on the first line after a reading, so FileName has to
  // go by the selection and not by the focus.
  files_->SetDirectory("T:\\games");
  EXPECT_EQ(files_->SelCount(), 0);
  EXPECT_EQ(files_->FileName(), "") << "a focused line that is not selected is not chosen";
}

TEST_F(DirectoryListTest, PointingTheFileListAtAFileMovesItsDirectoryListAndChoosesIt) {
  // The link back: SetFileName moves the directory list, which in turn moves the file list through
  // FileList. Without it the directory list would not follow the file name.
  files_->DirList = directories_;
  files_->SetMask("ul.cfg");
  files_->SetFileName("t:\\games\\UL.CFG");
  EXPECT_EQ(directories_->Directory(), "T:\\games");
  EXPECT_EQ(changes_, 1);
  EXPECT_EQ(rtl::GetCurrentDir(), "T:\\games");
  EXPECT_EQ(files_->FileName(), "T:\\games\\ul.cfg") << "as the disk spells it";

  // A file made since the list was read is found: the list reads its directory again.
  directories_->SetDirectory("T:\\other");
  MakeFile("other/ul.cfg");
  // The file exists by now, but the list was read before it was made.
  ASSERT_EQ(files_->Count(), 0);
  files_->SetFileName("T:\\other\\ul.cfg");
  EXPECT_EQ(files_->FileName(), "T:\\other\\ul.cfg");

  // The directory part is still followed; the ul.cfg listed there is not chosen in place of the
  // missing file.
  files_->SetFileName("T:\\games\\missing.cfg");
  EXPECT_EQ(directories_->Directory(), "T:\\games");
  EXPECT_EQ(files_->FileName(), "") << "a file it does not hold leaves nothing chosen";
}

TEST_F(DirectoryListTest, TheFilterListHandsThePickedMaskToItsFileList) {
  auto* filter = form_->Create<ui::FilterComboBox>("Filter", nullptr);
  filter->FileList = files_;
  files_->SetDirectory("T:\\games");
  // Labels and masks alternate between the bars, and the last label has no mask. The first entry
  // is picked at once, so the file list is already filtered without a user's step.
  filter->SetFilter("File (ul.cfg)|ul.cfg|Images (*.iso)|*.ISO|Everything");
  EXPECT_EQ(filter->Entries(),
            (std::vector<std::string>{"File (ul.cfg)", "Images (*.iso)", "Everything"}));
  EXPECT_EQ(filter->Text, "File (ul.cfg)");
  EXPECT_EQ(files_->Lines(), (std::vector<std::string>{"ul.cfg"}));

  int picks = 0;
  filter->OnClick = [&] { ++picks; };
  ASSERT_TRUE(ui::PickAsUser(*filter, 1));
  EXPECT_EQ(picks, 1);
  EXPECT_EQ(files_->Mask(), "*.ISO");
  EXPECT_EQ(files_->Lines(), (std::vector<std::string>{"GAME.ISO", "other.iso"}));
  filter->PickFilter(2);
  EXPECT_EQ(filter->Mask(), "*.*") << "a filter without its mask shows every file";
}

}  // namespace
}  // namespace ui_test
