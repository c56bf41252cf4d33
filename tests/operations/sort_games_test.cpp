// Sort through kelvane-driver: the table and both lists in the list's order, letter case
// ignored, read back with the first line selected; records the lines cannot show written back
// as they were read; and a list that cannot be written.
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

// Records whose bytes the games table cannot show, one of each kind, named so that they sort in
// the table's order.
struct OddRecord {
  const char* Label;
  std::string Read;
  bool HasPart = true;
  std::string Written = "";  // when not as read
};

std::vector<OddRecord> OddRecords() {
  std::vector<OddRecord> odd = {
      {"ABadGameWithoutPartsKeepsItsId", MakeRecordBytes({"A lost game", "SLUS_300.01"}), false},
      {"AnUnknPartCountKeepsItAndTheMediaByte",
       MakeRecordBytes({"B six parts", "SLUS_300.02", 6, 0x12}), false},
      {"AMediaByteNeitherCdNorDvd", MakeRecordBytes({"C media", "SLUS_300.03", 1, 0x13})},
      {"ReservedBytes", MakeRecordBytes({"D reserved", "SLUS_300.04"})},
      // The console reads the name up to its zero and plays the game; the load finds no part.
      {"ANameWithAByteAfterItsZero",
       MakeRecordBytes({"E Tekken 4" + std::string(21, '\0') + "x", "SLUS_300.05"}), false},
      {"AnIdBeginningWithAPoint", MakeRecordBytes({"F point", ".LUS_300.06"})},
      {"ASpaceInsideTheId", MakeRecordBytes({"G space", "SLUS 300.07"})},
      {"AStateByteStaysAsRead", MakeRecordBytes({"H state", "SLUS_300.08", 1, 0x14, 9})},
      // The one change: blanks that end the name are written as zero bytes.
      {"BlanksEndingTheNameBecomeZeros", MakeRecordBytes({"I a  b" + std::string(26, ' ')}), true,
       MakeRecordBytes({"I a  b"})},
  };
  for (size_t b = 49; b < 64; ++b) odd[3].Read[b] = static_cast<char>(b);
  return odd;
}

TEST_F(SortGamesTest, WritesBackEveryRecordAsItWasRead) {
  const std::vector<OddRecord> odd = OddRecords();
  std::string list;
  std::string sorted;
  std::vector<std::string> parts;
  for (auto c = odd.rbegin(); c != odd.rend(); ++c) {
    list += c->Read;
    if (c->HasPart) parts.push_back(LoadedPartName(c->Read));
  }
  // The console's own name for the game whose name goes on after its zero.
  parts.push_back(LoadedPartName(MakeRecordBytes({"E Tekken 4", "SLUS_300.05"})));
  for (const OddRecord& c : odd) sorted += c.Written.empty() ? c.Read : c.Written;
  BuildBytes(list, parts);
  const std::string out = Run(kSortScript);
  for (size_t i = 0; i < odd.size(); ++i) {
    EXPECT_EQ(ListFile().substr(i * 64, 64), sorted.substr(i * 64, 64)) << odd[i].Label;
  }
  EXPECT_EQ(ListFile(), sorted) << out;
  EXPECT_EQ(SafetyCopy(), sorted);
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
