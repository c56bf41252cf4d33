// Adding, modifying and deleting tested-games entries, with the file checked byte for byte.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/tested/tested_fixture.h"

namespace {

// Walks one list through every kind of change and compares the whole file after each. In the file
// "*" marks a game that doesn't run, "+" one that runs with DNAS, and no mark one that runs. The
// marks do not take part in the alphabetical order.
TEST_F(TestedPanelTest, AddModifyDeleteRewriteTheFileInTheListsOrder) {
  WriteFile("Zelda\n*Broken\n");
  Open();

  Add("Alpha", RunsButton());
  EXPECT_FALSE(Form1->Panel38->Visible);
  EXPECT_TRUE(Form1->Panel16->Enabled);
  // The rewrite also turns the bare LF line ends of the loaded file into CR LF.
  EXPECT_EQ(FileBytes(), "Alpha\r\n*Broken\r\nZelda\r\n");
  EXPECT_EQ(Form1->ListBox3->ItemIndex(), 0);
  EXPECT_EQ(Form1->Label78->Caption, "3");
  // Alpha and Zelda count as running and Broken does not: 2 of 3 is 66.67, cut to 66.
  EXPECT_EQ(Form1->Label100->Caption, "2 = 66%");

  Focus(1);
  Click(*Form1->Button45);
  // Adding and modifying share Panel38, so the captions, the text and the status choice have to be
  // set anew for the focused entry.
  EXPECT_EQ(Form1->Panel39->Caption, "Modify game");
  EXPECT_EQ(Form1->Button47->Caption, "Modify");
  EXPECT_EQ(Form1->Edit6->Text(), "Broken");
  EXPECT_TRUE(NoButton().Checked());
  EXPECT_FALSE(Form1->Panel16->Enabled);
  Enter("Broken 2", DnasButton());
  EXPECT_EQ(FileBytes(), "Alpha\r\n+Broken 2\r\nZelda\r\n");
  EXPECT_EQ(Form1->ListBox3->ItemIndex(), 1);
  // The "+" status counts as running too, so all three entries now do.
  EXPECT_EQ(Form1->Label100->Caption, "3 = 100%");

  // A change of status alone moves the entry, which stays focused.
  Modify(0, "Alpha", NoButton());
  EXPECT_EQ(FileBytes(), "*Alpha\r\n+Broken 2\r\nZelda\r\n");
  EXPECT_EQ(Form1->ListBox3->ItemIndex(), 0);

  Focus(2);
  Click(*Form1->Button50);
  EXPECT_EQ(Form1->Panel19->Caption, "Zelda");
  EXPECT_FALSE(Form1->Panel16->Enabled);
  Click(*Form1->Button54);
  EXPECT_FALSE(Form1->Panel19->Visible);
  EXPECT_EQ(FileBytes(), "*Alpha\r\n+Broken 2\r\n");
  EXPECT_EQ(Form1->Label78->Caption, "2");

  Delete(0);
  // The first deletion moves "Broken 2" up to index 0, so the same index removes the last entry.
  Delete(0);
  // Deleting the last entry leaves an empty file behind instead of removing it, and the percentage
  // of an empty list is 0.
  EXPECT_TRUE(HostFileExists(FileHost()));
  EXPECT_EQ(FileBytes(), "");
  EXPECT_TRUE(Lines().empty());
  EXPECT_EQ(Form1->Label100->Caption, "0 = 0%");
  EXPECT_TRUE(TakeNotices().empty());
}

// Entries that differ only in letter case are equal in the order, so a new one lands behind those
// already there, here at index 2.
TEST_F(TestedPanelTest, EqualEntriesKeepTheFilesOrderAndANewOneGoesAfterThem) {
  WriteFile("zelda\nZELDA\n");
  Open();
  Add("Zelda", RunsButton());
  EXPECT_EQ(FileBytes(), "zelda\r\nZELDA\r\nZelda\r\n");
  EXPECT_EQ(Form1->ListBox3->ItemIndex(), 2);
  // Entries of the same text stand in the order of their status letters, D, N, Y.
  Add("zelda", NoButton());
  Add("ZELDA", DnasButton());
  EXPECT_EQ(FileBytes(), "+ZELDA\r\n*zelda\r\nzelda\r\nZELDA\r\nZelda\r\n");
}

// Each dialog disables Panel16 while it is open, so a cancel must enable it again as well as leave
// the file and list alone.
TEST_F(TestedPanelTest, CancelsChangeNothing) {
  WriteFile("Zelda\r\n");
  Open();
  Click(*Form1->Button44);
  EXPECT_EQ(Form1->Panel39->Caption, "Add game to list");
  EXPECT_EQ(Form1->Button47->Caption, "Add");
  ASSERT_TRUE(ui::TypeAsUser(*Form1->Edit6, "Ico"));
  Click(*Form1->Button48);
  EXPECT_FALSE(Form1->Panel38->Visible);
  EXPECT_TRUE(Form1->Panel16->Enabled);
  Focus(0);
  Click(*Form1->Button50);
  Click(*Form1->Button55);
  EXPECT_FALSE(Form1->Panel19->Visible);
  EXPECT_TRUE(Form1->Panel16->Enabled);
  EXPECT_EQ(FileBytes(), "Zelda\r\n");
  EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(TestedPanelTest, ModifyAndDeleteWaitForAFocusedLine) {
  WriteFile("Zelda\r\n");
  Open();
  // Opening the list focuses no line, which is the state that both buttons must ignore.
  EXPECT_EQ(Form1->ListBox3->ItemIndex(), -1);
  Click(*Form1->Button45);
  Click(*Form1->Button50);
  EXPECT_FALSE(Form1->Panel38->Visible);
  EXPECT_FALSE(Form1->Panel19->Visible);
  EXPECT_TRUE(Form1->Panel16->Enabled);
}

// Three spaces trim to nothing, so no entry is stored and the dialog waits for other text.
TEST_F(TestedPanelTest, EmptyTextLeavesTheDialogOpen) {
  WriteFile("Zelda\r\n");
  Open();
  Add("   ", RunsButton());
  EXPECT_TRUE(Form1->Panel38->Visible);
  EXPECT_EQ(FileBytes(), "Zelda\r\n");
}

// Only the status carries over to the next addition; the text box starts empty again.
TEST_F(TestedPanelTest, StatusChoiceStaysForTheNextAdd) {
  Open();
  Add("Ico", DnasButton());
  Click(*Form1->Button44);
  EXPECT_TRUE(DnasButton().Checked());
  EXPECT_EQ(Form1->Edit6->Text(), "");
}

// One entry typed into the dialog and the file it leaves.
struct EntryCase {
  const char* Name;
  std::string Typed;
  int Status;  // 0 "Runs", 1 "Runs/DNAS", 2 "Doesn't run"
  std::string File;
};

// GoogleTest finds this by argument lookup and prints the case name instead of the raw bytes of
// the struct.
void PrintTo(const EntryCase& c, std::ostream* os) {
  *os << c.Name;
}

// TestedPanelTest already brings in the test base class, so only the parameter interface is added.
class TestedEntryTest : public TestedPanelTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(TestedEntryTest, StoresWhatTheFileCanHold) {
  const EntryCase& c = GetParam();
  Open();
  // The order must match the numbers in EntryCase::Status, which index this array.
  ui::RadioButton* buttons[] = {&RunsButton(), &DnasButton(), &NoButton()};
  Add(c.Typed, *buttons[c.Status]);
  EXPECT_EQ(FileBytes(), c.File);
  EXPECT_EQ(Lines().size(), c.File.empty() ? 0u : 1u);
}

const std::string kFifty = "Fifty characters fill the entry to its very limit.";

// A stored line holds at most 49 characters including its mark, so 50 typed ones keep 49 when the
// game runs and 48 behind "+" or "*". A typed star with "Runs" ends up as the mark itself, while
// behind "+" it stays text. The control-character case passes its length, 13, because the zero
// inside would otherwise end the string; the CR and LF become two spaces. A lone CR LF turns into
// blanks, which trim to nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, TestedEntryTest,
    ::testing::Values(
        EntryCase{"FiftyRunsKeeps49", kFifty, 0, kFifty.substr(0, 49) + "\r\n"},
        EntryCase{"FiftyDnasKeeps48", kFifty, 1, "+" + kFifty.substr(0, 48) + "\r\n"},
        EntryCase{"FiftyDoesNotRunKeeps48", kFifty, 2, "*" + kFifty.substr(0, 48) + "\r\n"},
        EntryCase{"TypedBeyondTheLimitIsCut", kFifty + "!!!", 0, kFifty.substr(0, 49) + "\r\n"},
        EntryCase{"StarWithRunsDoesNotRun", "*Ico", 0, "*Ico\r\n"},
        EntryCase{"StarWithDnasIsText", "*Ico", 1, "+*Ico\r\n"},
        EntryCase{"SpacesAroundTrimmed", "  Ico  ", 2, "*Ico\r\n"},
        // Pasted line ends, a Ctrl-Z or a zero would split, end or cut the file's lines.
        EntryCase{"ControlCharactersBecomeSpaces",
                  std::string("Ico\r\nDNAS\x1a"
                              "1\0"
                              "2",
                              13),
                  0, "Ico  DNAS 1 2\r\n"},
        EntryCase{"OnlyControlCharactersIsEmpty", "\r\n", 0, ""}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
