// Opening and closing the tested-games panel, its counts, and the search as the user types.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tested/tested_panel.h"
#include "tests/tested/tested_fixture.h"

namespace {

// Drives the tested-games panel as a user would and reads the results from the form's controls.
// Where a test needs entries, it writes the file before Open, then types in the search box or
// clicks, and checks the focused line of the list. The parameterised tests at the end share one
// five-line file and cover both search modes, while typing and with the search-next label.
TEST_F(TestedPanelTest, OpensLockedWithItsCountsAndClosesUnlocked) {
  WriteFile("Zelda\r\n+Fifa\r\n*Ico\r\nRez\r\n");
  Open();
  EXPECT_TRUE(Form1->Panel16->Visible);
  EXPECT_TRUE(Form1->Edit5->Focused());
  EXPECT_EQ(Form1->ListBox3->ItemIndex(), -1);
  EXPECT_EQ(Form1->Label78->Caption, "4");
  // Three of the four entries run, 3 * 100 / 4 = 75: the "+" entry counts as running, and only
  // "*Ico" does not.
  EXPECT_EQ(Form1->Label100->Caption, "3 = 75%");
  EXPECT_FALSE(Form1->File1->Enabled);
  EXPECT_FALSE(Form1->Help1->Enabled);
  // With the panel open the shortcut is refused, so it cannot be opened a second time over itself.
  EXPECT_FALSE(ui::PressKeysAsUser(*Form1, "F2"));
  Click(*Form1->Button28);
  EXPECT_FALSE(Form1->Panel16->Visible);
  EXPECT_TRUE(Form1->File1->Enabled);
  EXPECT_TRUE(Form1->Help1->Enabled);
}

TEST_F(TestedPanelTest, NoFileIsAnEmptyListAndNothingToSearch) {
  Open();
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(Form1->Label78->Caption, "0");
  // With no entries the share is shown as 0%, so the zero total must not be divided by.
  EXPECT_EQ(Form1->Label100->Caption, "0 = 0%");
  ASSERT_TRUE(ui::TypeAsUser(*Form1->Edit5, "ico"));
  Click(*Form1->Label66);
  EXPECT_EQ(Form1->ListBox3->ItemIndex(), -1);
  // Neither opening the panel nor searching creates the file.
  EXPECT_FALSE(HostFileExists(FileHost()));
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(TestedPanelTest, SearchModeSetsItsHintOnly) {
  WriteFile("Ape\r\nBee\r\n");
  Open();
  ui::CheckBox& mode = *Form1->CheckBox1;
  EXPECT_TRUE(mode.Checked);
  EXPECT_EQ(mode.Hint, "Activated: Search by any word or phrase.");
  ASSERT_TRUE(ui::TypeAsUser(*Form1->Edit5, "ee"));
  EXPECT_EQ(Form1->ListBox3->ItemIndex(), 1);
  Click(mode);
  EXPECT_EQ(mode.Hint, "Deactivated: Searched from the beginning of the game.");
  EXPECT_TRUE(Form1->Edit5->Focused());
  // The search is not run again.
  EXPECT_EQ(Form1->ListBox3->ItemIndex(), 1);
  Click(mode);
  EXPECT_EQ(mode.Hint, "Activated: Searched by any word or phrase.");
}

TEST_F(TestedPanelTest, SearchTextAndModeStayBetweenOpenings) {
  WriteFile("Ape\r\n");
  Open();
  Click(*Form1->CheckBox1);
  ASSERT_TRUE(ui::TypeAsUser(*Form1->Edit5, "ap"));
  Click(*Form1->Button28);
  // Closing only hides the panel, so its controls still hold what the user left in them.
  Open();
  EXPECT_EQ(Form1->Edit5->Text(), "ap");
  EXPECT_FALSE(Form1->CheckBox1->Checked);
}

// Sorted, the list is: 0 "Ape Escape" YES, 1 "Burnout" DNAS, 2 "Crash" NO, 3 "Dnas fix game"
// YES, 4 "Escape Plan" YES.
const char kSearchFile[] = "Escape Plan\r\n*Crash\r\nDnas fix game\r\n+Burnout\r\nApe Escape\r\n";

struct SearchCase {
  const char* Name;
  bool Anywhere;
  std::string Typed;
  int FocusedBefore;  // for ">>"; -2 types only
  int Focused;
};

void PrintTo(const SearchCase& c, std::ostream* os) {
  *os << c.Name;
}

// Must differ from -1, which is a real starting point: a list without a focused line.
constexpr int kTypeOnly = -2;

class TestedSearchTest : public TestedPanelTest,
                         public ::testing::WithParamInterface<SearchCase> {};

TEST_P(TestedSearchTest, FocusesTheMatchingLine) {
  const SearchCase& c = GetParam();
  WriteFile(kSearchFile);
  Open();
  // The box starts checked, so a single click gives the search from the start of the line.
  if (!c.Anywhere) Click(*Form1->CheckBox1);
  // Typed over an earlier search, which leaves the focus on the last line.
  ASSERT_TRUE(ui::TypeAsUser(*Form1->Edit5, "tekken"));
  ASSERT_TRUE(ui::TypeAsUser(*Form1->Edit5, c.Typed));
  if (c.FocusedBefore != kTypeOnly) {
    // The search for the next match begins below this line: "escape" from 0 passes over "Ape
    // Escape" and stops at 4, while -1 makes it begin at 0.
    Form1->ListBox3->SetItemIndex(c.FocusedBefore);
    Click(*Form1->Label66);
  }
  EXPECT_EQ(Form1->ListBox3->ItemIndex(), c.Focused);
  EXPECT_EQ(FindNextMode, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TestedSearchTest,
    ::testing::Values(SearchCase{"AnywhereInTheText", true, "escape", kTypeOnly, 0},
                      SearchCase{"AnywhereInTheStatusWord", true, "dnas", kTypeOnly, 1},
                      SearchCase{"FromTheStart", false, "dnas", kTypeOnly, 3},
                      SearchCase{"FromTheStartAnyCase", false, "eSC", kTypeOnly, 4},
                      SearchCase{"NoMatchFocusesTheLastLine", true, "tekken", kTypeOnly, 4},
                      SearchCase{"ClearedTextFocusesTheFirstLine", true, "", kTypeOnly, 0},
                      SearchCase{"NextAfterTheFocusedLine", true, "escape", 0, 4},
                      SearchCase{"NextWithoutFocusStartsAtTheTop", true, "escape", -1, 0},
                      SearchCase{"NextPastTheLastMatchGoesToTheEnd", true, "crash", 2, 4},
                      SearchCase{"NextDoesNotWrap", true, "ape", 4, 4},
                      SearchCase{"NextFromTheStartOnly", false, "burn", 1, 4},
                      SearchCase{"NextWithEmptyTextFocusesTheFirstLine", true, "", 2, 0}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
