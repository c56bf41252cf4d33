// The media type a game cut from an image gets: the dialog's choice, or the size under "AUTO".
#include <gtest/gtest.h>

#include <ostream>

#include "conversion/iso_media_type.h"
#include "tests/support/window_fixture.h"

namespace {

struct MediaCase {
  const char* Name;
  const char* Choice;  // the radio button checked
  int64_t Size;
  uint8_t Expected;
};

// Failures name the case, not its bytes.
void PrintTo(const MediaCase& c, std::ostream* os) {
  *os << c.Name;
}

class MediaTypeTest : public WindowTest, public ::testing::WithParamInterface<MediaCase> {};

TEST_P(MediaTypeTest, FollowsTheChoiceOrTheSize) {
  const MediaCase& c = GetParam();
  WriteSparseFile(drive_.Host("image.iso"), c.Size);
  dynamic_cast<ui::RadioButton*>(Form1->FindComponent(c.Choice))->SetChecked(true);
  EXPECT_EQ(ChooseIsoMediaType(drive_.Win("image.iso")), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MediaTypeTest,
    ::testing::Values(MediaCase{"AutoAtTheCdLimitIsACd", "RadioButton3", CdSizeLimit, 0x12},
                      MediaCase{"AutoOneByteOverIsADvd", "RadioButton3", CdSizeLimit + 1, 0x14},
                      MediaCase{"AutoEmptyIsACd", "RadioButton3", 0, 0x12},
                      MediaCase{"CdWhateverTheSize", "RadioButton1", CdSizeLimit + 1, 0x12},
                      MediaCase{"DvdWhateverTheSize", "RadioButton2", 0, 0x14}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
