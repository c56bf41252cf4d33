/*
 * Checks the storage helpers that trim and convert text, measure and delete files, and show or
 * compare sizes. The file tests write through a host path and call the helper with the Windows
 * path of the same TempDrive, so path mapping is exercised too. The size tests mostly feed fixed
 * numbers and compare exact text; the one that asks a mapped drive allows for free space that
 * changes during the run. A file that cannot be measured is reported as 4294967295, not as a
 * negative number.
 */
#include "storage/helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/rtl/attributes.h"
#include "platform/rtl/drives.h"
#include "tests/support/storage_fixture.h"

namespace {

using std::string;

TEST(TextHelpers, TrimSpacesRemovesOnlySpacesAtTheEnds) {
  struct {
    string In, Out;
  } cases[] = {{"  ab c  ", "ab c"},
               {"   ", ""},
               {"", ""},
               {"\tab ", "\tab"},
               {string(" a\0 ", 4), string("a\0", 2)},
               {"x", "x"}};
  for (const auto& c : cases) EXPECT_EQ(TrimSpaces(c.In), c.Out) << '"' << c.In << '"';
}

TEST(TextHelpers, AddTrailingBackslashOnlyWhenMissing) {
  EXPECT_EQ(AddTrailingBackslash("C:\\games"), "C:\\games\\");
  EXPECT_EQ(AddTrailingBackslash("C:\\"), "C:\\");
}

TEST(TextHelpers, ReplaceForbiddenCharsKeepsTheLength) {
  EXPECT_EQ(ReplaceForbiddenChars("a?b:c*d"), "a b c d");
  EXPECT_EQ(ReplaceForbiddenChars("\"*/:<>?\\|"), string(9, ' '));
  EXPECT_EQ(ReplaceForbiddenChars("a.b-c\x01\xE9"), "a.b-c\x01\xE9");
}

TEST(TextHelpers, UpperCaseAsciiLeavesAllButAToZ) {
  EXPECT_EQ(UpperCaseAscii(string(300, 'q')), string(300, 'Q'));
  // The backquote and brace sit just outside a to z, and the at sign and bracket just outside A to
  // Z, so a range check that is off by one shows up here.
  EXPECT_EQ(UpperCaseAscii("az09\xE9\xE0{`@[_"), "AZ09\xE9\xE0{`@[_");
}

class FileHelpersTest : public ::testing::Test {
 protected:
  TempDrive drive_;
};

TEST_F(FileHelpersTest, FileSizeIsExactBeyondFourGiB) {
  // The value 4294967296 needs a 33rd bit, so a size cut to 32 bits would come back as 0. The last
  // case is the largest size below the failure value 4294967295.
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
  // The three sizes differ so that the result tells which file answered. Read as a pattern, a?b
  // would also fit a!b, whose size is 1. The lookup by A* also shows that letter case is ignored.
  WriteSparseFile(drive_.Host("a!b"), 1);
  WriteSparseFile(drive_.Host("a?b"), 2);
  WriteSparseFile(drive_.Host("a*"), 3);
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
  // The padded path must still reach the file, so the spaces at its ends have to be dropped before
  // the delete. The second call returns false because nothing is left to delete.
  EXPECT_TRUE(ForceDeleteFile("  " + path + " "));
  EXPECT_FALSE(HostFileExists(drive_.Host("locked")));
  EXPECT_FALSE(ForceDeleteFile(path));
}

TEST(SizeHelpers, FormatGigabytesRoundsToThreeThenDropsOne) {
  // The value is rounded to three decimals and the last one is then cut, not rounded again. So
  // 1.9996 becomes 2.000 and shows 2.00, while 1.9994 becomes 1.999 and shows 1.99. A tiny
  // negative value keeps its sign, hence -0.00 for -1.
  struct {
    int64_t Bytes;
    string Shown;
  } cases[] = {
      {PartSize, "1.00"},
      {0, "0.00"},
      {std::llround(1.9996 * PartSize), "2.00"},
      {std::llround(1.9994 * PartSize), "1.99"},
      {PartSize / 2, "0.50"},
      {std::llround(10.5 * PartSize), "10.50"},
      {5 * PartSize, "5.00"},
      {2 * PartSize - 824, "2.00"},
      {-1, "-0.00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatGigabytes(kGigabytesOfBytes, "", c.Bytes), c.Shown) << c.Bytes;
  }
}

TEST(SizeHelpers, FormatGigabytesOfADriveThatDoesNotAnswer) {
  rtl::SetDriveRoot('Q', "");
  // The byte argument is ignored in drive mode; the text equals that of -1 bytes with the unit
  // added.
  EXPECT_EQ(FormatGigabytes(kGigabytesOfDrive, "Q", 5 * PartSize), "-0.00 G");
}

TEST_F(FileHelpersTest, FormatGigabytesOfAMappedDrive) {
  int64_t free = rtl::DiskFree(rtl::DriveNumber(drive_.Letter()));
  ASSERT_GT(free, 0);
  string expected = FormatGigabytes(kGigabytesOfBytes, "", free) + " G";
  // Free space moves while other tests write; compare the whole GiB only.
  string shown = FormatGigabytes(kGigabytesOfDrive, string(1, drive_.Letter()) + ":\\x", 0);
  // With fewer than two characters the subtraction below would wrap round and substr would throw,
  // so the test stops here instead.
  ASSERT_GE(shown.size(), 2u);
  EXPECT_EQ(shown.substr(shown.size() - 2), " G");
  EXPECT_EQ(shown.substr(0, shown.find('.')), expected.substr(0, expected.find('.')));
}

TEST(SizeHelpers, IsSecondSizeGreaterComparesTheLeadingNumbers) {
  // Compared as text, 9.99 would beat 10.00 because 9 sorts after 1; these rows need a numeric
  // comparison. Equal values give false, even when written as 0.00 G and 0.
  struct {
    string A, B;
    bool Greater;
  } cases[] = {
      {"4.37 G", "4.37 G", false},  {"4.37 G", "4.38 G", true},   {"0", "0.01 G", true},
      {"0.01 G", "-0.00 G", false}, {"10.00 G", "9.99 G", false}, {"9.99 G", "10.00 G", true},
      {"0.00 G", "0", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(IsSecondSizeGreater(c.A, c.B), c.Greater) << c.A << " vs " << c.B;
  }
}

TEST(SizeHelpers, ComputePercentTakesTheTotalFirst) {
  // A total of 0 gives 0 instead of a division by zero. Fractions are cut, so 2 of 3 is 66, and
  // results over 100 are not capped. The result has 16 bits: 700 of 1 is 70000, which wraps to
  // 4464.
  struct {
    int64_t Total, Done;
    uint16_t Percent;
  } cases[] = {
      {0, 50, 0},
      {200, 50, 25},
      {3, 2, 66},
      {100, 150, 150},
      {100, 0, 0},
      {5 * PartSize, 5 * PartSize - 1, 99},
      {1, 700, 70000 - 65536},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ComputePercent(c.Total, c.Done), c.Percent) << c.Total << " " << c.Done;
  }
}

}  // namespace
