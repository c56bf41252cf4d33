/*
 * Checks the helpers that complete a directory path, measure a file and delete one. Files are
 * planted and verified by host path while the helpers get the Windows path of the same entry on a
 * temporary drive; a size that cannot be measured comes back as 4294967295.
 */
#include "storage/files.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/attributes.h"
#include "storage/sizes.h"
#include "tests/support/storage_fixture.h"

namespace {

using std::string;

TEST(FileHelpers, AddTrailingBackslashOnlyWhenMissing) {
  EXPECT_EQ(AddTrailingBackslash("C:\\games"), "C:\\games\\");
  EXPECT_EQ(AddTrailingBackslash("C:\\"), "C:\\");
}

class FileHelpersTest : public ::testing::Test {
 protected:
  TempDrive drive_;
};

// Most sizes sit around 2^32, where a 32-bit size would wrap: 4294967296 would read as 0. The last
// case is one below the 4294967295 given for a file that cannot be measured.
TEST_F(FileHelpersTest, FileSizeIsExactBeyondFourGiB) {
  struct {
    const char* Name;
    int64_t Size;
  } cases[] = {{"empty", 0},
               {"one", 1},
               {"four", 4294967296},
               {"five", 5 * PartSize},
               {"justbelow", 4294967295 - 1}};
  for (const auto& c : cases) {
    WriteSparseFile(drive_.Host(c.Name), c.Size);
    EXPECT_EQ(GetFileSize64(drive_.Win(c.Name)), c.Size) << c.Name;
  }
}

// Host names may hold the search's wildcards; the size is that file's, not another match's.
TEST_F(FileHelpersTest, FileSizeOfANameWithWildcardsIsThatFilesOwn) {
  WriteSparseFile(drive_.Host("a!b"), 1);
  WriteSparseFile(drive_.Host("a?b"), 2);
  WriteSparseFile(drive_.Host("a*"), 3);
  // Read as a pattern, "a?b" would match "a!b" too, and its size of 1 could come back instead of
  // 2.
  EXPECT_EQ(GetFileSize64(drive_.Win("a?b")), 2);
  EXPECT_EQ(GetFileSize64(drive_.Win("A*")), 3);
  EXPECT_EQ(GetFileSize64(drive_.Win("?")), 4294967295);
}

TEST_F(FileHelpersTest, FileSizeOfWhatCannotBeMeasured) {
  EXPECT_EQ(GetFileSize64(drive_.Win("missing")), 4294967295);
  EXPECT_EQ(GetFileSize64("Q:\\nowhere"), 4294967295);
}

TEST_F(FileHelpersTest, FileSizeOfAHiddenReadOnlyFile) {
  WriteSparseFile(drive_.Host("locked"), 12345);
  ASSERT_EQ(rtl::FileSetAttr(drive_.Win("locked"), rtl::faReadOnly | rtl::faHidden), 0);
  EXPECT_EQ(GetFileSize64(drive_.Win("locked")), 12345);
}

TEST_F(FileHelpersTest, ForceDeleteFileClearsReadOnlyAndHidden) {
  WriteBytes(drive_.Host("locked"), "x");
  string path = drive_.Win("locked");
  ASSERT_EQ(rtl::FileSetAttr(path, rtl::faReadOnly | rtl::faHidden | rtl::faArchive), 0);
  EXPECT_TRUE(ForceDeleteFile(path));
  EXPECT_FALSE(HostFileExists(drive_.Host("locked")));
  // With the file gone there is nothing to delete, and that counts as a failure.
  EXPECT_FALSE(ForceDeleteFile(path));
}

// Linux names may end or begin with spaces: the name given is the file deleted, never the one
// its trimmed spelling names.
TEST_F(FileHelpersTest, ForceDeleteFileDeletesExactlyTheNameGiven) {
  // Each file holds its own name, so the content read below tells which one was left.
  for (const string name : {"ul.cfg", "ul.cfg ", " ul.cfg"}) WriteBytes(drive_.Host(name), name);
  EXPECT_TRUE(ForceDeleteFile(drive_.Win("ul.cfg ")));
  EXPECT_FALSE(HostFileExists(drive_.Host("ul.cfg ")));
  EXPECT_TRUE(ForceDeleteFile(drive_.Win(" ul.cfg")));
  EXPECT_FALSE(HostFileExists(drive_.Host(" ul.cfg")));
  EXPECT_EQ(ReadBytes(drive_.Host("ul.cfg")), "ul.cfg");
  EXPECT_FALSE(ForceDeleteFile(drive_.Win("ul.cfg  ")));
  EXPECT_TRUE(HostFileExists(drive_.Host("ul.cfg")));
}

}  // namespace
