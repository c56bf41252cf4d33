// The user's tested-games file is never lost or damaged: a rewrite that fails leaves it as it
// was, and a file that could not be read whole is shown but never written over.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "platform/rtl/attributes.h"
#include "tests/tested/tested_fixture.h"

namespace {

const std::string kReadFailed = "The file could not be read, it is empty or in use.";
const std::string kWriteFailed = "It was impossible to write to disc,verify copy protection.";

// "Zelda", "*Ico" with CR LF, saved as UTF-16 (little end first, with its mark).
std::string Utf16File() {
  std::string bytes = "\xff\xfe";
  for (char c : std::string("Zelda\r\n*Ico\r\n")) {
    bytes += c;
    bytes += '\0';
  }
  return bytes;
}

TEST_F(TestedPanelTest, FileWithZeroBytesIsShownButNeverWrittenOver) {
  const std::string utf16 = Utf16File();
  WriteFile(utf16);
  Open();
  // Each zero shows as a space; the lines of a lone zero are blank and skipped.
  ASSERT_EQ(Lines().size(), 2u);
  EXPECT_EQ(Lines()[0].substr(0, 8), " I c o  ");
  EXPECT_EQ(Lines()[1].substr(2, 10), "Z e l d a ");
  // Add, modify and delete change nothing and say why.
  Click(*Form1->Button44);
  EXPECT_FALSE(Form1->Panel38->Visible);
  Focus(1);
  Click(*Form1->Button45);
  EXPECT_FALSE(Form1->Panel38->Visible);
  Click(*Form1->Button50);
  EXPECT_FALSE(Form1->Panel19->Visible);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{kReadFailed, kReadFailed, kReadFailed}));
  EXPECT_EQ(FileBytes(), utf16);
  EXPECT_EQ(Lines().size(), 2u);
  // The panel is still open, usable and over locked main controls.
  EXPECT_TRUE(Form1->Panel16->IsUsable());
  EXPECT_TRUE(Form1->Edit5->Focused());
  EXPECT_FALSE(Form1->Help1->Enabled);
}

TEST_F(TestedPanelTest, FileThatFailsPartWayShowsWhatWasReadAndIsKept) {
  const std::string bytes = "Ico\r\nRez\r\nZelda\r\n";
  WriteFile(bytes);
  rtl::SimulateReadErrorAfter(5);
  Open();
  rtl::SimulateReadErrorAfter(-1);
  ASSERT_EQ(Lines().size(), 1u);
  EXPECT_EQ(Form1->Label78->Caption, "1");
  Click(*Form1->Button44);
  EXPECT_FALSE(Form1->Panel38->Visible);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{kReadFailed});
  EXPECT_EQ(FileBytes(), bytes);
  // Read whole at the next opening, it can be changed again.
  Click(*Form1->Button28);
  Open();
  EXPECT_EQ(Lines().size(), 3u);
  Add("Alpha", RunsButton());
  EXPECT_EQ(FileBytes(), "Alpha\r\n" + bytes);
  EXPECT_TRUE(TakeNotices().empty());
}

// A Ctrl-Z ends the file; what follows it is only kept safe when it holds an entry.
struct EndMarkCase {
  const char* Name;
  std::string Bytes;
  bool Kept;  // never written over
};

void PrintTo(const EndMarkCase& c, std::ostream* os) {
  *os << c.Name;
}

class TestedEndMarkTest : public TestedPanelTest,
                          public ::testing::WithParamInterface<EndMarkCase> {};

TEST_P(TestedEndMarkTest, EntriesAfterTheMarkAreNeverDropped) {
  const EndMarkCase& c = GetParam();
  WriteFile(c.Bytes);
  Open();
  ASSERT_EQ(Lines().size(), 1u);
  Click(*Form1->Button44);
  if (c.Kept) {
    EXPECT_EQ(TakeNotices(), std::vector<std::string>{kReadFailed});
    EXPECT_EQ(FileBytes(), c.Bytes);
  } else {
    Enter("Alpha", RunsButton());
    EXPECT_EQ(FileBytes(), "Alpha\r\nZelda\r\n");
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TestedEndMarkTest,
    ::testing::Values(EndMarkCase{"MarkAtTheEnd", "Zelda\r\n\x1a", false},
                      EndMarkCase{"BlanksAfterTheMark", "Zelda\x1a\r\n \x1a\n", false},
                      EndMarkCase{"EntryAfterTheMark", "Zelda\r\n\x1a*Ico\r\n", true},
                      EndMarkCase{"MarkInsideALine",
                                  "Zelda\x1a"
                                  "Ico\r\n",
                                  true}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TestedPanelTest, EmptyFileIsAnEmptyListWrittenAsUsual) {
  WriteFile("");
  Open();
  EXPECT_TRUE(Lines().empty());
  Add("Ico", RunsButton());
  EXPECT_EQ(FileBytes(), "Ico\r\n");
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(TestedPanelTest, ControlCharactersOfALoadedLineBecomeSpaces) {
  WriteFile(std::string("Tab\there\r\nCut\0here\r\n", 20));
  Open();
  ASSERT_EQ(Lines().size(), 2u);
  EXPECT_EQ(Lines()[0].substr(0, 8), "Cut here");
  EXPECT_EQ(Lines()[1].substr(0, 8), "Tab here");
}

TEST_F(TestedPanelTest, ReadOnlyFileStaysAsItWas) {
  WriteFile("Zelda\r\n");
  ASSERT_EQ(rtl::FileSetAttr(drive_.Win("start/kelvane.ljs"), rtl::faReadOnly), 0);
  Open();
  Add("Alpha", RunsButton());
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{kWriteFailed});
  EXPECT_EQ(FileBytes(), "Zelda\r\n");
  EXPECT_EQ(Lines().size(), 1u);
}

TEST_F(TestedPanelTest, DirectoryInTheFilesPlaceIsLeftAlone) {
  drive_.MakeDir("start/kelvane.ljs/");
  WriteBytes(drive_.Host("start/kelvane.ljs/inside"), "kept");
  Open();
  EXPECT_TRUE(Lines().empty());
  Add("Alpha", RunsButton());
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{kWriteFailed});
  EXPECT_EQ(ReadBytes(drive_.Host("start/kelvane.ljs/inside")), "kept");
  EXPECT_TRUE(Lines().empty());
}

// The rewrite after adding "Alpha" to "Zelda" and "*Ico" (20 bytes) fails after Bytes bytes.
struct FailedWriteCase {
  const char* Name;
  int Bytes;
};

void PrintTo(const FailedWriteCase& c, std::ostream* os) {
  *os << c.Name;
}

class TestedFailedWriteTest : public TestedPanelTest,
                              public ::testing::WithParamInterface<FailedWriteCase> {
 protected:
  // No temporary file is left behind.
  std::vector<std::string> FilesBesideTheFile() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(drive_.Host("start"))) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_P(TestedFailedWriteTest, LeavesTheFileAsItWas) {
  const std::string bytes = "*Ico\nZelda\n";
  WriteFile(bytes);
  Open();
  ASSERT_TRUE(ui::TypeAsUser(*Form1->Edit5, "zel"));
  rtl::SimulateDiskFullAfter(GetParam().Bytes);
  Add("Alpha", RunsButton());
  rtl::SimulateDiskFullAfter(-1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{kWriteFailed});
  EXPECT_EQ(FileBytes(), bytes);
  EXPECT_EQ(FilesBesideTheFile(), std::vector<std::string>{"kelvane.ljs"});
  // The list shows the file, without the entry; the search puts the focus.
  ASSERT_EQ(Lines().size(), 2u);
  EXPECT_EQ(Form1->ListBox3->ItemIndex(), 1);
  EXPECT_EQ(Form1->Label78->Caption, "2");
  EXPECT_TRUE(Form1->Panel16->IsUsable());
}

INSTANTIATE_TEST_SUITE_P(Cases, TestedFailedWriteTest,
                         ::testing::Values(FailedWriteCase{"NothingWritten", 0},
                                           FailedWriteCase{"FirstLineCut", 3},
                                           FailedWriteCase{"AllButTheLastLineEnd", 19}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(TestedPanelTest, FailedDeleteKeepsTheEntry) {
  WriteFile("Ico\r\nZelda\r\n");
  Open();
  rtl::SimulateDiskFullAfter(0);
  Delete(0);
  rtl::SimulateDiskFullAfter(-1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{kWriteFailed});
  EXPECT_EQ(FileBytes(), "Ico\r\nZelda\r\n");
  EXPECT_EQ(Lines().size(), 2u);
}

// Clicks that wait while a change is written: a line and then "Add", "Modify " or "Delete".
struct QueuedClickCase {
  const char* Name;
  ui::Button* TForm1::*Button;
};

void PrintTo(const QueuedClickCase& c, std::ostream* os) {
  *os << c.Name;
}

class TestedQueuedClickTest : public TestedPanelTest,
                              public ::testing::WithParamInterface<QueuedClickCase> {};

TEST_P(TestedQueuedClickTest, ClicksWaitingDuringARewriteOpenNoDialog) {
  WriteFile("Bravo\r\nCharlie\r\nDelta\r\n");
  Open();
  Click(*Form1->Button44);
  ASSERT_TRUE(ui::TypeAsUser(*Form1->Edit6, "Alpha"));
  // A dialog opened on a line that the reload then replaces would act on another line.
  backend_->Later(1, [&] {
    ui::SelectLinesAsUser(*Form1->ListBox3, {2});
    ui::ClickAsUser(*(Form1->*GetParam().Button));
  });
  Click(*Form1->Button47);
  EXPECT_TRUE(backend_->TakeErrors().empty());
  EXPECT_FALSE(Form1->Panel38->Visible);
  EXPECT_FALSE(Form1->Panel19->Visible);
  EXPECT_TRUE(Form1->Panel16->IsUsable());
  EXPECT_EQ(FileBytes(), "Alpha\r\nBravo\r\nCharlie\r\nDelta\r\n");
  EXPECT_EQ(Form1->ListBox3->ItemIndex(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, TestedQueuedClickTest,
                         ::testing::Values(QueuedClickCase{"Add", &TForm1::Button44},
                                           QueuedClickCase{"Modify", &TForm1::Button45},
                                           QueuedClickCase{"Delete", &TForm1::Button50}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
