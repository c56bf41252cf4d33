// Focus and selection of the games list, and the selection dialog's four choices.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "storage/game_record.h"
#include "storage/name_hash.h"
#include "storage/sizes.h"
#include "tests/support/game_lines.h"
#include "tests/support/games_dir.h"
#include "tests/support/record_bytes.h"
#include "tests/support/run_driver.h"
#include "tests/support/storage_fixture.h"
#include "tests/support/window_fixture.h"
#include "window/selection.h"

namespace {

using Lines = std::vector<int>;

class SelectionTest : public WindowTest {
 protected:
  // One line per letter of Statuses: 'O' an OK game of 1.00 G, 'B' a BAD one.
  void AddGames(const std::string& statuses) {
    for (char status : statuses) {
      const std::string name = "Game " + std::to_string(Games().Count());
      Games().Add(status == 'O' ? MakeGameLine(name, true, "1.00", "SLUS_200.62")
                                : MakeGameLine(name, false, "", "1."));
    }
  }
  // Exactly these lines selected and the focus on Focus, as the program sets them.
  void SetSelection(const Lines& selected, int focus) {
    Games().ClearSelection();
    for (int i : selected) Games().SetSelected(i, true);
    Games().SetItemIndex(focus);
  }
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

struct ChoiceCase {
  const char* Name;
  const char* Statuses;
  Lines SelectedBefore;
  int FocusBefore;
  Choice Chosen;
  Lines SelectedAfter;
  int FocusAfter;
};

void PrintTo(const ChoiceCase& c, std::ostream* os) {
  *os << c.Name;
}

class SelectionChoiceTest : public SelectionTest,
                            public ::testing::WithParamInterface<ChoiceCase> {};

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
  int okSelected = 0;
  for (int i : c.SelectedAfter) okSelected += c.Statuses[i] == 'O';
  EXPECT_EQ(Form1->Label8->Caption,
            c.SelectedAfter.empty() ? "0" : std::to_string(okSelected) + ".00 G");
}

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

TEST_P(IsBadGameSelectedTest, LooksAtTheSelectedLinesOnly) {
  const BadSelectedCase& c = GetParam();
  AddGames(c.Statuses);
  SetSelection(c.Selected, c.Focus);
  EXPECT_EQ(IsBadGameSelected(), c.BadSelected);
}

INSTANTIATE_TEST_SUITE_P(
    Selections, IsBadGameSelectedTest,
    ::testing::Values(BadSelectedCase{"NoneSelectedWithABadFocusedLine", "OBO", {}, 1, false},
                      BadSelectedCase{"OkSelectedWithABadFocusedLine", "OBO", {0, 2}, 1, false},
                      BadSelectedCase{"OneBadAmongTheSelected", "OBO", {0, 1}, 0, true},
                      BadSelectedCase{"TheLastLineBad", "OOB", {2}, 0, true}),
    [](const auto& info) { return std::string(info.param.Name); });

// The games of T:\g\ for the window driven end to end: OK, BAD (a part missing), OK.
void BuildSelectionList(const TempDrive& drive) {
  WriteGamesDir(drive, "g/",
                {{"First Game", "SLUS_200.62", 1, 0x14},
                 {"Broken Game", "SLES_500.01", 2, 0x14},
                 {"Third Game", "SCES_111.11", 1, 0x12}},
                {{PartSize / 2}, {PartSize / 2, -1}, {PartSize / 2}});
}

TEST(SelectionDriverTest, ChoicesAreAppliedAndRememberedBetweenOpenings) {
  TempDrive drive('T');
  BuildSelectionList(drive);
  const std::string script = "drive T " + drive.HostRoot() + "\n" + OpenListScript("T:\\g") +
                             "click Button21\n"
                             "print Panel45 Visible\n"
                             "print RadioButton8 Checked\n"
                             "print ListBox1 Enabled\n"
                             "print Button21 Enabled\n"
                             "key ctrl+g\n"
                             "print Panel48 Visible\n"
                             "click RadioButton7\n"
                             "click Button59\n"
                             "print Panel45 Visible\n"
                             "print ListBox1 SelCount\n"
                             "print ListBox1 ItemIndex\n"
                             "print Label7 Caption\n"
                             "print Label8 Caption\n"
                             "print ListBox1 Hint\n"
                             "print Button1 Enabled\n"
                             // The choice of the first opening shows again.
                             "click Button21\n"
                             "print RadioButton7 Checked\n"
                             "print RadioButton8 Checked\n"
                             "click RadioButton9\n"
                             "click Button59\n"
                             "items ListBox1\n"
                             "print ListBox1 ItemIndex\n"
                             "print Label7 Caption\n"
                             "print Label8 Caption\n"
                             "print Button1 Enabled\n"
                             "focus ListBox1 2\n"
                             "click Button21\n"
                             "print RadioButton9 Checked\n"
                             "click RadioButton10\n"
                             "click Button59\n"
                             "print ListBox1 SelCount\n"
                             "print ListBox1 ItemIndex\n"
                             "print Label7 Caption\n"
                             "print Label8 Caption\n"
                             "print ListBox1 Hint\n"
                             // Cancel keeps the selection; the choice checked stays.
                             "select ListBox1 1\n"
                             "click Button21\n"
                             "print RadioButton10 Checked\n"
                             "click RadioButton8\n"
                             "click Button60\n"
                             "print Panel45 Visible\n"
                             "print ListBox1 SelCount\n"
                             "print ListBox1 ItemIndex\n"
                             "print Button21 Enabled\n"
                             "click Button21\n"
                             "print RadioButton8 Checked\n"
                             "click Button60\n"
                             "errors\n";
  const DriverResult result = RunDriver(script);
  EXPECT_EQ(result.ExitCode, 0) << result.Err;
  EXPECT_EQ(result.Out,
            "Panel45.Visible=true\n"
            "RadioButton8.Checked=true\n"
            "ListBox1.Enabled=false\n"
            "Button21.Enabled=false\n"
            "Panel48.Visible=false\n"
            "Panel45.Visible=false\n"
            "ListBox1.SelCount=1\n"
            "ListBox1.ItemIndex=1\n"
            "Label7.Caption=1\n"
            "Label8.Caption=0.00 G\n"
            "ListBox1.Hint=The imcomplete game cannot be recovered, delete and reinstall.\n"
            "Button1.Enabled=false\n"
            "RadioButton7.Checked=true\n"
            "RadioButton8.Checked=false\n"
            "ListBox1.Count=3\n"
            "ListBox1[0]*=First Game                        OK   DVD 0.50 SLUS_200.62   "
            "ul.A17D5358.SLUS_200.62.00\n"
            "ListBox1[1]=Broken Game                       BAD  DVD 0.00 [1.]          "
            "ul.4E4E519F.SLES_500.01.00\n"
            "ListBox1[2]*=Third Game                        OK   CD  0.50 SCES_111.11   "
            "ul.4DE6F2FA.SCES_111.11.00\n"
            "ListBox1.ItemIndex=0\n"
            "Label7.Caption=2\n"
            "Label8.Caption=1.00 G\n"
            "Button1.Enabled=true\n"
            "RadioButton9.Checked=true\n"
            "ListBox1.SelCount=3\n"
            "ListBox1.ItemIndex=2\n"
            "Label7.Caption=3\n"
            "Label8.Caption=1.00 G\n"
            "ListBox1.Hint=\n"
            "RadioButton10.Checked=true\n"
            "Panel45.Visible=false\n"
            "ListBox1.SelCount=1\n"
            "ListBox1.ItemIndex=1\n"
            "Button21.Enabled=true\n"
            "RadioButton8.Checked=true\n")
      << result.Err;
  EXPECT_NE(result.Err.find("ignored: ctrl+g"), std::string::npos) << result.Err;
}

}  // namespace
