// The boot-line search over one buffer: where it starts, how it steps past false starts, and how
// far a line may reach for its device.
#include <gtest/gtest.h>

#include <ostream>

#include <string>

#include "conversion/boot_line.h"

namespace {

struct SearchCase {
  const char* Name;
  int Offset;  // where Text goes in a zero-filled buffer
  std::string Text;
  int Limit;  // start offsets tried: 0 to Limit - 1
  int Expected;
};

// Failures name the case, not its bytes.
void PrintTo(const SearchCase& c, std::ostream* os) {
  *os << c.Name;
}

class FindBootLineTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(FindBootLineTest, FindsWhereTheLineStarts) {
  const SearchCase& c = GetParam();
  std::string buffer(256, '\0');
  buffer.replace(c.Offset, c.Text.size(), c.Text);
  EXPECT_EQ(FindBootLineIn(reinterpret_cast<const uint8_t*>(buffer.data()), c.Limit, kBootPattern),
            c.Expected);
}

const std::string kLine = "BOOT2 = cdrom0:\\SLUS_203.12;1";

// "BOOT2 =", spaces, then "cdrom0:\S" whose "S" lies at byte Last from the "B".
std::string WithDeviceEndingAt(int last) {
  const std::string head = "BOOT2 =";
  const std::string device = "cdrom0:\\S";
  return head + std::string(last + 1 - head.size() - device.size(), ' ') + device;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FindBootLineTest,
    ::testing::Values(
        SearchCase{"Plain", 40, kLine, 200, 40},
        SearchCase{"AtOffsetZeroReadsAsNone", 0, kLine + std::string(20, '\0') + kLine, 200, 0},
        SearchCase{"ABBeforeItHidesIt", 40, "B" + kLine, 200, 0},
        SearchCase{"ABOBeforeItDoesNot", 40, "BO" + kLine, 200, 42},
        SearchCase{"ADoubleBHidesOnlyThatOne", 40, "B" + kLine + "  " + kLine, 200,
                   40 + 1 + static_cast<int>(kLine.size()) + 2},
        SearchCase{"WrongDeviceIsPassedOver", 40, "BOOT2 = cdrom1:\\SLUS_203.12;1", 200, 0},
        SearchCase{"DeviceBeyondThirtyTwoBytesIsPassedOver", 40, WithDeviceEndingAt(32), 200, 0},
        SearchCase{"DeviceInTheLastBytesOfTheWindow", 40, WithDeviceEndingAt(31), 200, 40},
        SearchCase{"StartAtTheLimitIsNotTried", 40, kLine, 40, 0},
        SearchCase{"StartJustBeforeTheLimitIs", 40, kLine, 41, 40}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
