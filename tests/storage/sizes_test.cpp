/*
 * Checks the size helpers: bytes to a two-decimal figure, free space by drive or path, the order
 * of two such texts, and a percentage. Fixed inputs compare exactly, while the free space of a
 * mapped temporary drive may change between readings and is compared within a slack.
 */
#include "storage/sizes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/rtl/drives.h"
#include "tests/support/free_space.h"
#include "tests/support/storage_fixture.h"

namespace {

using std::string;

class DriveSizeTest : public ::testing::Test {
 protected:
  TempDrive drive_;
};

// 1.9996 rounds to 2.000 and shows 2.00; 1.9994 rounds to 1.999 and loses its last digit, giving
// 1.99, where rounding straight to two places would give 2.00.
TEST(SizeHelpers, FormatGigabytesRoundsToThreeThenDropsOne) {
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
  EXPECT_EQ(FormatGigabytes(kGigabytesOfDrive, "Q", 5 * PartSize), "-0.00 G");
}

TEST_F(DriveSizeTest, FormatGigabytesOfAMappedDrive) {
  int64_t free = rtl::DiskFree(rtl::DriveNumber(drive_.Letter()));
  ASSERT_GT(free, 0);
  string expected = FormatGigabytes(kGigabytesOfBytes, "", free) + " G";
  string shown = FormatGigabytes(kGigabytesOfDrive, string(1, drive_.Letter()) + ":\\x", 0);
  ExpectFreeSpaceNear(shown, expected);
}

TEST_F(DriveSizeTest, FreeSpaceOfAPathTakesItsLetterInAnyCase) {
  const string upper = FormatFreeSpace(drive_.Win("games\\ul.cfg"));
  // Without this check, two readings that both got no answer would agree and pass.
  ASSERT_NE(upper, "-0.00 G");
  string lower = drive_.Win("x");
  lower[0] = static_cast<char>(lower[0] - 'A' + 'a');
  const string shown = FormatFreeSpace(lower);
  ExpectFreeSpaceNear(shown, upper);
}

TEST(SizeHelpers, FreeSpaceOfAPathOnADriveThatDoesNotAnswer) {
  rtl::SetDriveRoot('Q', "");
  EXPECT_EQ(FormatFreeSpace("q:\\games\\"), "-0.00 G");
}

// As plain text "10.00" sorts before "9.99", so these cases need a numeric comparison. Equal
// numbers, even "0.00 G" against "0", are not greater.
TEST(SizeHelpers, IsSecondSizeGreaterComparesTheLeadingNumbers) {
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

// Fractions are cut, so 2 of 3 gives 66. A zero total gives 0, nothing is capped at 100, and 70000
// wraps in the 16-bit result to 4464.
TEST(SizeHelpers, ComputePercentTakesTheTotalFirst) {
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
