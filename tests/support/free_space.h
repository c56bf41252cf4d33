// Free space as the program shows it ("12.34 G"), checked against the disk's own figure. Other
// tests write and delete files on the same disk meanwhile, so a comparison of exact figures, or
// even of whole GiB, fails whenever a figure crosses a boundary between the two readings.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "storage/sizes.h"

// How far the two readings may lie apart, in G.
constexpr double kFreeSpaceSlack = 4.0;

// Shown must be a SizeText whose number lies within the slack of Expected, another SizeText.
inline void ExpectFreeSpaceNear(const std::string& shown, const std::string& expected) {
  ASSERT_GE(shown.size(), 2u) << shown;
  EXPECT_EQ(shown.substr(shown.size() - 2), " G") << shown;
  EXPECT_NEAR(std::atof(shown.c_str()), std::atof(expected.c_str()), kFreeSpaceSlack)
      << shown << " against " << expected;
}

// The same against the free space of a drive letter read now.
inline void ExpectDriveFreeSpaceShown(const std::string& shown, char letter) {
  ExpectFreeSpaceNear(shown, FormatGigabytes(kGigabytesOfDrive, std::string(1, letter), 0));
}
