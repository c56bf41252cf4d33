// Focus and selection of the games list, and the selection dialog's four choices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "storage/game_record.h"
#include "storage/name_hash.h"
#include "tests/support/game_lines.h"
#include "tests/support/window_fixture.h"
#include "window/selection.h"

namespace {

using Lines = std::vector<int>;

// The helpers work on the form's own list box, the one the routines under test read and change,
// and bypass the click handlers.
class SelectionTest : public WindowTest {
 protected:
  // One line per letter of Statuses: 'O' an OK game of 1.00 G, 'B' a BAD one.
  void AddGames(const std::string& statuses) {
    // Names are numbered from the current count, starting at "Game 0", so a second call would go
    // on with the numbering instead of repeating names.
    for (char status : statuses) {
      const std::string name = "Game " + std::to_string(Games().Count());
      Games().Add(status == 'O' ? MakeGameLine(name, true, "1.00", "SLUS_200.62")
                                : MakeGameLine(name, false, "", "1."));
    }
  }
  // Exactly these lines selected and the focus on Focus, as the program sets them.
  void SetSelection(const Lines& selected, int focus) {
    // SetSelected adds to what is already selected, so the old selection has to go first. The
    // focus is set last, so that nothing done to the selection can move it afterwards.
    Games().ClearSelection();
    for (int i : selected) Games().SetSelected(i, true);
    Games().SetItemIndex(focus);
  }
  // The indexes come out in ascending order, so the expected lists in the tables must be ascending
  // too: {0, 3}, not {3, 0}.
  Lines SelectedLines() {
    Lines selected;
    for (int i = 0; i < Games().Count(); ++i) {
      if (Games().Selected(i)) selected.push_back(i);
    }
    return selected;
  }
  ui::ListBox& Games() { return *Form1->ListBox1; }
};

// The dialog's choices, top to bottom.
enum class Choice { Ok, Bad, Invert, All };

// The button numbers do not follow the order of the choices: Ok is 8 and Bad is 7. All leaves the
// switch and takes the final return, which gives the function a value on every path.
ui::RadioButton& ChoiceButton(Choice choice) {
  switch (choice) {
    case Choice::Ok:
      return *Form1->RadioButton8;
    case Choice::Bad:
      return *Form1->RadioButton7;
    case Choice::Invert:
      return *Form1->RadioButton9;
    case Choice::All:
      break;
  }
  return *Form1->RadioButton10;
}

// Statuses has the letters AddGames takes, and the focus and selection fields hold zero-based line
// indexes into it.
struct ChoiceCase {
  const char* Name;
  const char* Statuses;
  Lines SelectedBefore;
  int FocusBefore;
  Choice Chosen;
  Lines SelectedAfter;
  int FocusAfter;
};

// Without this, a failing case would be reported by the raw bytes of its struct instead of its
// name.
void PrintTo(const ChoiceCase& c, std::ostream* os) {
  *os << c.Name;
}

class SelectionChoiceTest : public SelectionTest,
                            public ::testing::WithParamInterface<ChoiceCase> {};

// The selection is set before Button21Click opens the dialog, and checking a radio button changes
// no line by itself: Button59Click applies the choice, closes the panel and unlocks the main
// controls.
TEST_P(SelectionChoiceTest, SelectThroughTheDialog) {
  const ChoiceCase& c = GetParam();
  AddGames(c.Statuses);
  SetSelection(c.SelectedBefore, c.FocusBefore);
  Form1->Button21Click();
  ChoiceButton(c.Chosen).SetChecked(true);
  Form1->Button59Click();
  EXPECT_EQ(SelectedLines(), c.SelectedAfter);
  EXPECT_EQ(Games().ItemIndex(), c.FocusAfter);
  EXPECT_FALSE(Form1->Panel45->Visible);
  EXPECT_TRUE(Form1->Button21->Enabled);
  EXPECT_TRUE(Form1->Help1->Enabled);
  // The status line follows the new selection.
  EXPECT_EQ(Form1->Label7->Caption, std::to_string(c.SelectedAfter.size()));
  // An OK line is 1.00 G and a BAD one adds nothing, so the expected size is the number of OK
  // lines selected. With {0, 1, 2} of "OBO" the count is 3 but the size is "2.00 G". Selecting
  // just BAD lines gives "0.00 G", while no selection at all gives a plain "0".
  int okSelected = 0;
  for (int i : c.SelectedAfter) okSelected += c.Statuses[i] == 'O';
  EXPECT_EQ(Form1->Label8->Caption,
            c.SelectedAfter.empty() ? "0" : std::to_string(okSelected) + ".00 G");
}

// Ok, Bad and Invert move the focus to the first line they select: inverting {0, 3} of four lines
// gives {1, 2} and focus 1. If they select nothing, the focus stays where it was. All leaves the
// focus alone in either case.
INSTANTIATE_TEST_SUITE_P(
    Choices, SelectionChoiceTest,
    ::testing::Values(
        ChoiceCase{"OkDeselectsTheBadOnes", "OBOB", {1, 3}, 3, Choice::Ok, {0, 2}, 0},
        ChoiceCase{"BadOnAMixedTable", "OBOB", {0}, 2, Choice::Bad, {1, 3}, 1},
        ChoiceCase{"BadWithoutBadGamesKeepsTheFocus", "OOO", {1}, 2, Choice::Bad, {}, 2},
        ChoiceCase{"OkWithoutOkGamesKeepsTheFocus", "BB", {0}, 1, Choice::Ok, {}, 1},
        ChoiceCase{"InvertAMixedSelection", "OBOB", {0, 3}, 3, Choice::Invert, {1, 2}, 1},
        ChoiceCase{"InvertAllSelectedLeavesNone", "OBO", {0, 1, 2}, 1, Choice::Invert, {}, 1},
        ChoiceCase{
            "InvertNoneSelectsAllAndFocusesTheFirst", "OBO", {}, 2, Choice::Invert, {0, 1, 2}, 0},
        ChoiceCase{"AllKeepsTheFocus", "OBOB", {2}, 3, Choice::All, {0, 1, 2, 3}, 3},
        ChoiceCase{"AllWithNothingSelectedKeepsTheFocus", "BO", {}, 1, Choice::All, {0, 1}, 1}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(SelectionTest, TheDialogLocksTheMainControlsWhileItIsShown) {
  AddGames("OB");
  Form1->Button21Click();
  EXPECT_TRUE(Form1->Panel45->Visible);
  EXPECT_FALSE(Form1->Button21->Enabled);
  EXPECT_FALSE(Form1->ListBox1->Enabled);
  EXPECT_FALSE(Form1->Informegeneral1->Enabled);
  EXPECT_FALSE(Form1->File1->Enabled);
  EXPECT_FALSE(Form1->Help1->Enabled);
}

// The "All" button is checked before cancelling, so a cancel that still applied the choice would
// select three lines instead of one.
TEST_F(SelectionTest, CancelUnlocksAndKeepsTheSelection) {
  AddGames("OBO");
  SetSelection({1}, 2);
  Form1->Button21Click();
  Form1->RadioButton10->SetChecked(true);
  Form1->Button60Click();
  EXPECT_FALSE(Form1->Panel45->Visible);
  EXPECT_EQ(SelectedLines(), Lines{1});
  EXPECT_EQ(Games().ItemIndex(), 2);
  EXPECT_TRUE(Form1->Button21->Enabled);
  EXPECT_TRUE(Form1->ListBox1->Enabled);
  EXPECT_TRUE(Form1->File1->Enabled);
}

TEST_F(SelectionTest, FocusFirstSelectedGameMovesOnlyTheFocus) {
  AddGames("OBOBO");
  SetSelection({2, 4}, 0);
  FocusFirstSelectedGame();
  EXPECT_EQ(Games().ItemIndex(), 2);
  // The extra parentheses keep the macro from splitting its arguments at the comma inside the
  // braces.
  EXPECT_EQ(SelectedLines(), (Lines{2, 4}));

  SetSelection({}, 3);
  FocusFirstSelectedGame();
  EXPECT_EQ(Games().ItemIndex(), 3);
  EXPECT_TRUE(SelectedLines().empty());
}

struct OnlyFocusedCase {
  const char* Name;
  Lines SelectedBefore;
  int Focus;
  Lines SelectedAfter;
};

void PrintTo(const OnlyFocusedCase& c, std::ostream* os) {
  *os << c.Name;
}

class SelectOnlyFocusedTest : public SelectionTest,
                              public ::testing::WithParamInterface<OnlyFocusedCase> {};

// With none or one selected, the focused line replaces the selection: {0} with focus 3 becomes
// {3}. From two upwards the selection is taken as deliberate and kept, even if the focused line is
// not in it.
TEST_P(SelectOnlyFocusedTest, SelectsTheFocusedLineUnlessTwoAreSelected) {
  const OnlyFocusedCase& c = GetParam();
  AddGames("OOOO");
  SetSelection(c.SelectedBefore, c.Focus);
  SelectOnlyFocusedGame();
  EXPECT_EQ(SelectedLines(), c.SelectedAfter);
  EXPECT_EQ(Games().ItemIndex(), c.Focus);
}

INSTANTIATE_TEST_SUITE_P(
    Selections, SelectOnlyFocusedTest,
    ::testing::Values(OnlyFocusedCase{"NoneSelected", {}, 3, {3}},
                      OnlyFocusedCase{"OneSelectedElsewhere", {0}, 3, {3}},
                      OnlyFocusedCase{"TheFocusedOneSelected", {3}, 3, {3}},
                      OnlyFocusedCase{"TwoSelectedAreKept", {0, 1}, 3, {0, 1}},
                      OnlyFocusedCase{"ThreeSelectedWithTheFocusedOne", {0, 2, 3}, 3, {0, 2, 3}}),
    [](const auto& info) { return std::string(info.param.Name); });

// SelectGamesByChoice is called directly here, without opening the dialog, so it has to cope with
// an empty table by itself.
TEST_F(SelectionTest, RoutinesLeaveAnEmptyTableAlone) {
  FocusFirstSelectedGame();
  SelectOnlyFocusedGame();
  EXPECT_FALSE(IsBadGameSelected());
  SelectGamesByChoice();
  EXPECT_EQ(Games().Count(), 0);
  EXPECT_EQ(Games().SelCount(), 0);
}

struct BadSelectedCase {
  const char* Name;
  const char* Statuses;
  Lines Selected;
  int Focus;
  bool BadSelected;
};

void PrintTo(const BadSelectedCase& c, std::ostream* os) {
  *os << c.Name;
}

class IsBadGameSelectedTest : public SelectionTest,
                              public ::testing::WithParamInterface<BadSelectedCase> {};

// A BAD line that merely has the focus must not count; at least one selected line has to be BAD.
TEST_P(IsBadGameSelectedTest, LooksAtTheSelectedLinesOnly) {
  const BadSelectedCase& c = GetParam();
  AddGames(c.Statuses);
  SetSelection(c.Selected, c.Focus);
  EXPECT_EQ(IsBadGameSelected(), c.BadSelected);
}

// The last case puts the BAD game on the final line, index 2 of 3, which a loop ending one line
// early would miss.
INSTANTIATE_TEST_SUITE_P(
    Selections, IsBadGameSelectedTest,
    ::testing::Values(BadSelectedCase{"NoneSelectedWithABadFocusedLine", "OBO", {}, 1, false},
                      BadSelectedCase{"OkSelectedWithABadFocusedLine", "OBO", {0, 2}, 1, false},
                      BadSelectedCase{"OneBadAmongTheSelected", "OBO", {0, 1}, 0, true},
                      BadSelectedCase{"TheLastLineBad", "OOB", {2}, 0, true}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
