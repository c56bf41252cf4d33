// The name-clash check against a destination's ul.cfg, and the answer of its prompt.
#include <gtest/gtest.h>

#include "operations/name_clash.h"
#include "operations/overwrite_prompt.h"
#include "tests/support/window_fixture.h"

namespace {

// CheckNameClash is run against a destination list written for each case, and AskOverwriteOrSkip
// is run by itself with either answer. Both wait inside the call for Panel37, so the button that
// answers it is registered beforehand. The results come back partly in the globals OverwriteFlag,
// OverwriteAnswer and ClashCheckFailed. This constant is the index's starting value, which shows
// whether the check wrote to it.
constexpr int kUntouched = -7;

struct ClashCase {
  const char* Name;
  std::vector<RecordFields> Listed;  // empty: a ul.cfg of 0 bytes
  const char* Sought;
  bool Clash;
  // The matching record on a clash. Without one it is the last record looked at, 4 for a list of
  // five, and an empty list leaves it untouched, so it means something only when Clash is true.
  int Index;
};

void PrintTo(const ClashCase& c, std::ostream* os) {
  *os << c.Name;
}

class NameClashTest : public WindowTest, public ::testing::WithParamInterface<ClashCase> {};

TEST_P(NameClashTest, FindsTheFirstRecordOfTheExactName) {
  const ClashCase& c = GetParam();
  const std::string dir = drive_.MakeDir("d/");
  WriteBytes(drive_.Host("d/ul.cfg"), MakeGamesList(c.Listed));
  backend_->Respond("Panel37", "Button43");
  int index = kUntouched;
  bool clash = false;
  InHandler([&] { clash = CheckNameClash(dir, c.Sought, index); });
  EXPECT_EQ(clash, c.Clash);
  EXPECT_EQ(index, c.Index);
  EXPECT_EQ(OverwriteFlag, 0);
  EXPECT_EQ(ClashCheckFailed, 0);
  // Set even without a clash, as the empty list shows.
  EXPECT_EQ(Form1->Label99->Caption, c.Sought);
  EXPECT_FALSE(Form1->Panel37->Visible);
}

// Shorter than the name field, so it matches only if the zeros after it are not compared.
const RecordFields kA{"Abc"};
const RecordFields kB{"Beta Game"};
const RecordFields kC{"Gamma"};

INSTANTIATE_TEST_SUITE_P(
    Lists, NameClashTest,
    ::testing::Values(ClashCase{"EmptyList", {}, "Abc", false, kUntouched},
                      ClashCase{"ZeroPaddedName", {kB, kA}, "Abc", true, 1},
                      ClashCase{"OtherLetterCase", {kA}, "abc", false, 0},
                      ClashCase{"FirstOfTwo", {kC, kB, kB}, "Beta Game", true, 1},
                      ClashCase{"NoMatchInFive", {kA, kB, kC, kA, kB}, "Delta", false, 4}),
    [](const auto& info) { return std::string(info.param.Name); });

struct AnswerCase {
  const char* Name;
  const char* Button;
  // Also 0 after a check without a clash, so it cannot tell a skip from that; the answer, 2 for a
  // skip, can.
  uint8_t Flag;
  uint8_t Answer;
};

void PrintTo(const AnswerCase& c, std::ostream* os) {
  *os << c.Name;
}

class OverwritePromptTest : public WindowTest, public ::testing::WithParamInterface<AnswerCase> {};

// The prompt holds the progress panel off until it is answered.
TEST_P(OverwritePromptTest, WaitsForItsAnswer) {
  Form1->Panel13->Visible = true;
  backend_->Respond("Panel37", GetParam().Button);
  bool heldOff = false;
  // Runs while AskOverwriteOrSkip is still waiting. The variable starts as false, so the test also
  // fails if this is never called.
  backend_->Later(1, [&] { heldOff = !Form1->Panel13->Enabled && Form1->Panel37->Visible; });
  InHandler([] { AskOverwriteOrSkip(); });
  EXPECT_TRUE(heldOff);
  EXPECT_EQ(OverwriteFlag, GetParam().Flag);
  EXPECT_EQ(OverwriteAnswer, GetParam().Answer);
  EXPECT_TRUE(Form1->Panel13->Enabled);
  EXPECT_FALSE(Form1->Panel37->Visible);
}

INSTANTIATE_TEST_SUITE_P(Answers, OverwritePromptTest,
                         ::testing::Values(AnswerCase{"Overwrite", "Button42", 1, 1},
                                           AnswerCase{"Skip", "Button43", 0, 2}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
