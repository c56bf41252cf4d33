// The copy history: its marks, the selection that shows them, opening the panel, and "Clean",
// which must never take a file that a later entry still names.
#include <gtest/gtest.h>

#include <filesystem>

#include "operations/copy_history.h"
#include "platform/rtl/fault_seam.h"
#include "tests/support/window_fixture.h"

namespace {

// The rule that closes an entry. Entries are compared line by line, so its length of 255 counts as
// much as its character.
const std::string kSeparator(255, '-');

// A history line and what one toggle must make of it. Toggled equals Line where the toggle has to
// leave the line alone.
struct ToggleCase {
  const char* Name;
  const char* Line;
  const char* Toggled;
};

// gtest finds this by argument-dependent lookup and prints the case's name in a failure instead of
// the struct's raw bytes.
void PrintTo(const ToggleCase& c, std::ostream* os) {
  *os << c.Name;
}

class ToggleHistoryMarkTest : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(ToggleHistoryMarkTest, MarksAndUnmarksHeadsOnly) {
  EXPECT_EQ(ToggleHistoryMark(GetParam().Line), GetParam().Toggled);
}

// The last row holds "GAME:" too, but behind "[Deleted] ", so only the start of a line makes it a
// head. The lambda's result becomes part of the test's name, so each Name must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Lines, ToggleHistoryMarkTest,
    ::testing::Values(
        ToggleCase{"GameHead", "GAME:  A [option: Copy] ", "<MARKED>GAME:  A [option: Copy] "},
        ToggleCase{"IsoHead", "ISO: D:\\a.iso [option: Create ISO]",
                   "<MARKED>ISO: D:\\a.iso [option: Create ISO]"},
        ToggleCase{"MarkedHead", "<MARKED>GAME:  A [option: Copy] ", "GAME:  A [option: Copy] "},
        ToggleCase{"PartLine", "part: D:\\ul.1.A.00", "part: D:\\ul.1.A.00"},
        ToggleCase{"Status", "Status: Completed", "Status: Completed"},
        ToggleCase{"DeletedHead", "[Deleted] GAME:  A [option: Copy] ",
                   "[Deleted] GAME:  A [option: Copy] "}),
    [](const auto& info) { return std::string(info.param.Name); });

// Builds entries through the same calls a job uses and reads them back from ListBox5, where the
// history lives.
class CopyHistoryTest : public WindowTest {
 protected:
  void TearDown() override {
    // The switch outlives a single test, and the tests that turn it on leave it on, so it is
    // cleared here even after a failed assertion.
    rtl::SimulateDeleteFailure(false);
    WindowTest::TearDown();
  }

  // A file in T:\d\ and its Windows-style path.
  std::string MakeFile(const std::string& name) {
    // Runs again for each file of a test, so the directory may already exist.
    drive_.MakeDir("d/");
    WriteBytes(drive_.Host("d/" + name), "data");
    return drive_.Win("d/" + name);
  }
  bool Exists(const std::string& name) const { return HostFileExists(drive_.Host("d/" + name)); }

  // The entry of a copy: head, parts, status; marked when it did not complete.
  void AddCopyEntry(const std::string& name, const std::vector<std::string>& parts,
                    bool completed) {
    // A new head starts out marked, and only completion takes the mark off; a job that stops
    // anywhere in between is thus left marked. The index stays valid because later lines go below
    // the head.
    int head = AddHistoryHead(CopyHistoryHead(name));
    for (const std::string& part : parts) AddHistoryPart(part);
    if (completed) UnmarkHistoryHead(head);
    AddHistoryStatus(completed ? kHistoryCompleted : kHistoryNotCompleted);
  }

  // An entry takes its part count plus three lines: head, status and separator. After a first
  // entry with one part, the next head is therefore at 4.
  std::string Line(int i) const { return Form1->ListBox5->Item(i); }
};

TEST_F(CopyHistoryTest, AnEntryOfACompletedCopyHasItsHeadPartsStatusAndSeparator) {
  AddCopyEntry("Beta", {"T:\\d\\p.00", "T:\\d\\p.01"}, true);
  EXPECT_EQ(Form1->ListBox5->Lines(),
            (std::vector<std::string>{"GAME:  Beta [option: Copy] ", "part: T:\\d\\p.00",
                                      "part: T:\\d\\p.01", "Status: Completed", kSeparator}));
}

TEST_F(CopyHistoryTest, ADoubleClickTogglesTheFocusedHeadAndTheSelectionFollowsTheMarks) {
  AddCopyEntry("Alpha", {"T:\\d\\a.00"}, true);
  AddCopyEntry("Beta", {"T:\\d\\b.00"}, false);
  ui::ListBox& history = *Form1->ListBox5;
  // The handler acts on the focused item, so the focus is set before each double click.
  history.SetItemIndex(0);
  InHandler([] { Form1->ListBox5DblClick(); });
  EXPECT_EQ(Line(0), "<MARKED>GAME:  Alpha [option: Copy] ");
  EXPECT_EQ(history.SelCount(), 2);
  EXPECT_TRUE(history.Selected(0) && history.Selected(4));
  history.SetItemIndex(1);
  InHandler([] { Form1->ListBox5DblClick(); });
  EXPECT_EQ(Line(1), "part: T:\\d\\a.00");
  EXPECT_EQ(history.ItemIndex(), 1);
  history.SetItemIndex(0);
  InHandler([] { Form1->ListBox5DblClick(); });
  EXPECT_EQ(Line(0), "GAME:  Alpha [option: Copy] ");
  EXPECT_EQ(history.SelCount(), 1);
}

TEST_F(CopyHistoryTest, AnEmptyHistoryOpensWithItsNoteAndNoClean) {
  InHandler([] { Form1->Historialdecopiado1Click(); });
  EXPECT_TRUE(Form1->Panel10->Visible);
  EXPECT_TRUE(Form1->Panel42->Visible);
  EXPECT_FALSE(Form1->Button22->Enabled);
  EXPECT_FALSE(Form1->File1->Enabled);
  // With no lines there is no item to toggle; the handler must cope with that.
  InHandler([] { Form1->ListBox5DblClick(); });
  InHandler([] { Form1->Button33Click(); });
  EXPECT_FALSE(Form1->Panel10->Visible);
  EXPECT_FALSE(Form1->Panel42->Visible);
  EXPECT_TRUE(Form1->File1->Enabled);
}

// The entry that the Cancel has just marked is the newest, at the end.
TEST_F(CopyHistoryTest, ACancelOpensTheHistoryOnItsLastLine) {
  AddCopyEntry("Alpha", {"T:\\d\\a.00"}, true);
  AddCopyEntry("Beta", {"T:\\d\\b.00", "T:\\d\\b.01"}, false);
  Form1->Panel13->Visible = true;
  // The button serves both "Cancel" and "Close", so the test sets up the caption and panel of a
  // running job first.
  Form1->Button25->Caption = "Cancel";
  InHandler([] { Form1->Button25Click(); });
  ASSERT_TRUE(Form1->Panel10->Visible);
  // Four lines of Alpha and five of Beta make nine, so the focus lands on 8, Beta's separator.
  EXPECT_EQ(Form1->ListBox5->ItemIndex(), Form1->ListBox5->Count() - 1);
  EXPECT_EQ(Form1->ListBox5->SelCount(), 0) << "the opening selects nothing";
}

TEST_F(CopyHistoryTest, CleanDeletesTheFilesOfMarkedEntriesOnly) {
  const std::string kept = MakeFile("kept.00");
  const std::string left = MakeFile("left.00");
  const std::string image = MakeFile("Game [EU].iso");
  AddCopyEntry("Kept", {kept}, true);
  AddCopyEntry("Left", {left}, false);
  // This entry has no part line, so the file's path has to come out of the head itself. The name
  // holds a bracket of its own: cutting the head at the first '[' would lose "[EU].iso".
  AddHistoryHead(GameToIsoHistoryHead(image));
  AddHistoryStatus(kHistoryNotCompleted);
  // A head without part lines, last in the history: nothing to delete.
  AddHistoryHead(CopyHistoryHead("Bare"));
  InHandler([] { Form1->Button22Click(); });
  EXPECT_TRUE(Exists("kept.00"));
  EXPECT_FALSE(Exists("left.00"));
  EXPECT_FALSE(Exists("Game [EU].iso"));
  EXPECT_EQ(Line(0), "GAME:  Kept [option: Copy] ");
  EXPECT_EQ(Line(4), "[Deleted] GAME:  Left [option: Copy] ");
  EXPECT_EQ(Line(8), "[Deleted] ISO: " + image + " [option: Create ISO]");
  // With nothing deleted for it, the head keeps its mark instead of turning into "[Deleted]".
  EXPECT_EQ(Line(11), "<MARKED>GAME:  Bare [option: Copy] ");
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_FALSE(Form1->Panel10->Visible);
}

// A cancelled copy, then the same game copied again to the same place and completed: the
// completed copy stays, and so does the cancelled entry's mark.
TEST_F(CopyHistoryTest, CleanLeavesAFileThatALaterEntryNames) {
  const std::string part0 = MakeFile("ul.1.A.00");
  const std::string part1 = MakeFile("ul.1.A.01");
  const std::string stray = MakeFile("stray.00");
  AddCopyEntry("A", {part0, part1, stray}, false);
  // The second path differs from part1 only in case, yet it must protect the same file. Only
  // stray.00 is named by no later entry.
  AddCopyEntry("A", {part0, "t:\\D\\UL.1.A.01"}, true);
  InHandler([] { Form1->Button22Click(); });
  EXPECT_TRUE(Exists("ul.1.A.00"));
  EXPECT_TRUE(Exists("ul.1.A.01"));
  EXPECT_FALSE(Exists("stray.00"));
  EXPECT_EQ(Line(0), "<MARKED>GAME:  A [option: Copy] ");
  // A file kept for a later entry is no failure, so the user is told nothing.
  EXPECT_TRUE(TakeNotices().empty());
}

// A name is the job's own, exactly: one that ends in a space names another file.
TEST_F(CopyHistoryTest, CleanTellsNamesApartByASpaceAtTheirEnd) {
  const std::string left = MakeFile("ul.1.A.00");
  const std::string kept = MakeFile("ul.1.A.00 ");
  AddCopyEntry("A", {left}, false);
  AddCopyEntry("A", {kept}, true);
  DeleteMarkedHistoryFiles();
  EXPECT_FALSE(Exists("ul.1.A.00"));
  EXPECT_EQ(ReadBytes(drive_.Host("d/ul.1.A.00 ")), "data");
  EXPECT_EQ(Line(0), "[Deleted] GAME:  A [option: Copy] ");
}

// An entry whose files "Clean" deleted protects nothing any more.
TEST_F(CopyHistoryTest, CleanTakesAFileOfWhichTheLaterEntryWasCleaned) {
  const std::string part = MakeFile("ul.1.A.00");
  AddCopyEntry("A", {part}, false);
  AddCopyEntry("A", {part}, false);
  DeleteMarkedHistoryFiles();
  // In the first pass the entry at 4 still names the file when the one at 0 is looked at, so 0
  // keeps its mark; then 4 has no later entry and its file goes.
  EXPECT_EQ(Line(0), "<MARKED>GAME:  A [option: Copy] ");
  EXPECT_EQ(Line(4), "[Deleted] GAME:  A [option: Copy] ");
  EXPECT_FALSE(Exists("ul.1.A.00"));
  // The file is already gone by now, and a missing file counts as deleted.
  DeleteMarkedHistoryFiles();
  EXPECT_EQ(Line(0), "[Deleted] GAME:  A [option: Copy] ");
}

TEST_F(CopyHistoryTest, AFileThatCannotBeDeletedKeepsTheMarkAndTellsTheUser) {
  const std::string part = MakeFile("ul.1.A.00");
  AddCopyEntry("A", {part}, false);
  rtl::SimulateDeleteFailure(true);
  InHandler([] { Form1->Button22Click(); });
  EXPECT_TRUE(Exists("ul.1.A.00"));
  // The mark stays so that a later "Clean" can try again.
  EXPECT_EQ(Line(0), "<MARKED>GAME:  A [option: Copy] ");
  EXPECT_EQ(TakeNotices(),
            std::vector<std::string>{"The files could not be deleted, verify copy protection."});
}

// The job's file replaced since by a link that leads nowhere is as much still there.
TEST_F(CopyHistoryTest, ALinkThatCannotBeDeletedKeepsTheMarkToo) {
  drive_.MakeDir("d/");
  // The target does not exist, so an existence check that follows links would report the file as
  // gone and the entry would wrongly become "[Deleted]".
  std::filesystem::create_symlink(drive_.Host("d/nowhere"), drive_.Host("d/ul.1.A.00"));
  AddCopyEntry("A", {drive_.Win("d/ul.1.A.00")}, false);
  rtl::SimulateDeleteFailure(true);
  InHandler([] { Form1->Button22Click(); });
  // is_symlink looks at the link itself, so it holds although the target is missing.
  EXPECT_TRUE(std::filesystem::is_symlink(drive_.Host("d/ul.1.A.00")));
  EXPECT_EQ(Line(0), "<MARKED>GAME:  A [option: Copy] ");
  EXPECT_EQ(TakeNotices(),
            std::vector<std::string>{"The files could not be deleted, verify copy protection."});
}

}  // namespace
