// Sort through kelvane-driver: the table and both lists in the list's order, letter case
// ignored, read back with the first line selected; and a list that cannot be written.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "tests/operations/collection.h"

namespace {

const RecordFields kDelta{"delta", "SLUS_210.04", 1, 0x14};
const RecordFields kAlpha{"Alpha", "SLUS_210.01", 2, 0x14};
const RecordFields kCharlie{"charlie", "SLES_510.03", 1, 0x12};
const RecordFields kBravo{"Bravo", "SCES_520.02", 1, 0x14};

const std::string kSortScript =
    "select ListBox1 2 3\n"
    "click Button7\n"
    "items ListBox1\n"
    "print Label7 Caption\n"
    "print Label5 Caption\n"
    "print Button7 Enabled\n"
    "print Panel18 Caption\n";

// The names of the printed lines, in order, a '*' after a selected one.
std::string PrintedNames(const std::string& out) {
  std::string names;
  size_t at = 0;
  while ((at = out.find("\nListBox1[", at)) != std::string::npos) {
    const size_t close = out.find(']', at);
    const bool selected = out[close + 1] == '*';
    const size_t start = out.find('=', close) + 1;
    names += out.substr(start, out.find(' ', start) - start) + (selected ? "* " : " ");
    at = close;
  }
  return names;
}

class SortGamesTest : public CollectionTest {};

TEST_F(SortGamesTest, OrdersTheTableAndBothListsAndSelectsTheFirstLine) {
  Build({kDelta, kAlpha, kCharlie, kBravo});
  const std::string out = Run(kSortScript);
  EXPECT_EQ(PrintedNames(out), "Alpha* Bravo charlie delta ") << out;
  EXPECT_TRUE(Printed(out, "Label7.Caption=1")) << out;
  EXPECT_TRUE(Printed(out, "Label5.Caption=4")) << out;
  EXPECT_TRUE(Printed(out, "Button7.Enabled=true")) << out;
  EXPECT_TRUE(Printed(out, "Panel18.Caption=")) << out;
  const std::string sorted = MakeGamesList({kAlpha, kBravo, kCharlie, kDelta});
  EXPECT_EQ(ListFile(), sorted);
  EXPECT_EQ(SafetyCopy(), sorted);
  EXPECT_EQ(PartFiles(), PartsOf({kAlpha, kBravo, kCharlie, kDelta}));
}

TEST_F(SortGamesTest, AListThatCannotBeWrittenKeepsItsOrderWhileTheTableShowsTheSort) {
  const std::vector<RecordFields> games = {kDelta, kAlpha, kCharlie, kBravo};
  Build(games);
  ASSERT_EQ(::chmod(drive_.Host("g/ul.cfg").c_str(), 0444), 0);
  const std::string out = Run(kSortScript);
  EXPECT_TRUE(
      Printed(out, "Panel18.Caption=It was impossible to write to disc,verify copy protection."))
      << out;
  EXPECT_EQ(PrintedNames(out), "Alpha* Bravo charlie delta ") << out;
  EXPECT_EQ(ListFile(), MakeGamesList(games));
  // As the load wrote it, in file order: no safety copy follows a failed rewrite.
  EXPECT_EQ(SafetyCopy(), MakeGamesList(games));
}

}  // namespace
