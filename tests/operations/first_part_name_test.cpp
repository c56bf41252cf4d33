// Which names found by a search for "ul.*.00" are a game's first part, and the id they give.
#include "operations/first_part_name.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct NameCase {
  const char* Label;
  const char* Name;
  bool IsFirstPart;
  const char* GameId;  // when it is one
};

const NameCase kCases[] = {
    {"WithId", "ul.2D0BD5DE.SLUS_200.62.00", true, "SLUS_200.62"},
    {"WithoutId", "ul.92FA80F8..00", true, ""},
    {"AnyLetterCase", "UL.2d0bd5de.slus_200.62.00", true, "slus_200.62"},
    {"ABackupOfTheList", "ul.backup.00", false, ""},
    {"AHashThatIsNoHash", "ul.BACKUPXX.SLUS_200.62.00", false, ""},
    {"NoPointAfterTheHash", "ul.2D0BD5DEXSLUS_200.62.00", false, ""},
    {"ALongerName", "ul.2D0BD5DE.SLUS_200.621.00", false, ""},
    {"AShorterId", "ul.2D0BD5DE.SLUS_20.62.00", false, ""},
    {"AnIdEndingInASpace", "ul.2D0BD5DE.SLUS_200.6 .00", false, ""},
    {"APartOtherThanTheFirst", "ul.92FA80F8..01", false, ""},
    // The load takes '*' and '?' for wildcards and finds no part of such a name.
    {"AnIdWithAStar", "ul.2D0BD5DE.SLUS_*00.62.00", false, ""},
    {"AnIdWithAQuestionMark", "ul.2D0BD5DE.SLUS_200.6?.00", false, ""},
};

void PrintTo(const NameCase& c, std::ostream* os) {
  *os << c.Label;
}

class FirstPartNameTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(FirstPartNameTest, KnowsTheTwoForms) {
  const NameCase& c = GetParam();
  ASSERT_EQ(IsFirstPartName(c.Name), c.IsFirstPart);
  if (!c.IsFirstPart) return;
  EXPECT_EQ(GetFirstPartGameId(c.Name), c.GameId);
}

INSTANTIATE_TEST_SUITE_P(Names, FirstPartNameTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Label); });

}  // namespace
