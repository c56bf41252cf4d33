// Lines, selection apart from the focused line, sorted mode and zero characters of list boxes.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/rtl/failure.h"
#include "platform/rtl/text.h"
#include "platform/ui/list_box.h"

namespace {

// Exercises the list box alone, without a form or owner. In a multi-select list the focused line
// and the selection flags are separate states; in a single-select list ItemIndex is the selection
// itself, and the tests follow both through inserting, deleting and replacing lines. The sorted
// tests show that Add finds a line's place while Insert and SetItem do not. The last tests cover
// zero characters, indexes out of bounds and the revision counter.
std::vector<int> SelectedLines(const ui::ListBox& list) {
  std::vector<int> lines;
  for (int i = 0; i < list.Count(); ++i) {
    if (list.Selected(i)) lines.push_back(i);
  }
  return lines;
}

// Goes through Add, so a sorted list puts each line in its place as it comes; the order given
// matters only between equal lines.
ui::ListBox& Fill(ui::ListBox& list, const std::vector<std::string>& lines) {
  for (const std::string& line : lines) list.Add(line);
  return list;
}

TEST(ListBoxSelection, FocusAndSelectionFlagsAreIndependent) {
  ui::ListBox list("List", nullptr);
  // Set before the lines are added: a multi-select list focuses its first line by itself, a
  // single-select list chooses none.
  list.MultiSelect = true;
  EXPECT_EQ(list.ItemIndex(), -1) << "an empty list has no focused line";
  Fill(list, {"a", "b", "c", "d", "e"});
  EXPECT_EQ(list.ItemIndex(), 0) << "the first line carries the focus until it is moved";

  list.SetItemIndex(3);
  EXPECT_EQ(list.SelCount(), 0) << "moving the focus selects nothing";
  list.SetSelected(1, true);
  list.SetSelected(4, true);
  EXPECT_EQ(list.ItemIndex(), 3) << "selecting does not move the focus";
  EXPECT_EQ(SelectedLines(list), (std::vector<int>{1, 4}));
  list.SetItemIndex(0);
  EXPECT_EQ(SelectedLines(list), (std::vector<int>{1, 4}));
  list.SetSelected(4, false);
  EXPECT_EQ(list.SelCount(), 1);

  list.SelectAll();
  EXPECT_EQ(list.SelCount(), 5);
  list.ClearSelection();
  EXPECT_EQ(list.SelCount(), 0);
  // Clearing the selection leaves the focus where it was; in a single-select list the same call
  // also resets ItemIndex to -1.
  EXPECT_EQ(list.ItemIndex(), 0);
}

TEST(ListBoxSelection, FocusStartsAtTheFirstLineAgainAfterClear) {
  ui::ListBox list("List", nullptr);
  list.MultiSelect = true;
  Fill(list, {"a", "b", "c"});
  // Moved off the first line, so that the 0 after refilling cannot be the old position kept.
  list.SetItemIndex(2);
  list.Clear();
  EXPECT_EQ(list.ItemIndex(), -1);
  Fill(list, {"x", "y", "z"});
  EXPECT_EQ(list.ItemIndex(), 0);
}

TEST(ListBoxSelection, DeletingKeepsTheOtherFlagsWithTheirLines) {
  ui::ListBox list("List", nullptr);
  list.MultiSelect = true;
  Fill(list, {"a", "b", "c", "d", "e"});
  list.SetSelected(1, true);
  list.SetSelected(3, true);
  list.SetItemIndex(4);
  // The flags on "b" and "d" move from 1 and 3 to 0 and 2. Four lines remain, so 3 is the last
  // index, and that line is still "e".
  list.Delete(0);
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"b", "c", "d", "e"}));
  EXPECT_EQ(SelectedLines(list), (std::vector<int>{0, 2}));
  EXPECT_EQ(list.ItemIndex(), 3) << "the focus keeps its place while it still exists";
  list.Delete(3);
  EXPECT_EQ(list.ItemIndex(), 2) << "the focus falls back to the last line";
  // The lines are now "new", "b", "c", "d", so the flags are found one further down, at 1 and 3.
  list.Insert(0, "new");
  EXPECT_EQ(SelectedLines(list), (std::vector<int>{1, 3}));
  EXPECT_FALSE(list.Selected(0)) << "an inserted line comes unselected";
}

TEST(ListBoxSelection, ReplacingALineDropsItsFlagAndKeepsTheFocus) {
  ui::ListBox list("List", nullptr);
  list.MultiSelect = true;
  Fill(list, {"a", "b", "c"});
  list.SetSelected(1, true);
  list.SetSelected(2, true);
  list.SetItemIndex(1);
  list.SetItem(1, "renamed");
  EXPECT_EQ(list.Item(1), "renamed");
  EXPECT_EQ(SelectedLines(list), (std::vector<int>{2}));
  EXPECT_EQ(list.ItemIndex(), 1);
}

TEST(ListBoxSelection, ASingleSelectListChoosesOneLineAtATime) {
  ui::ListBox list("List", nullptr);
  Fill(list, {"a", "b", "c", "d"});
  EXPECT_EQ(list.ItemIndex(), -1) << "nothing is chosen in a fresh single-select list";
  EXPECT_EQ(list.SelCount(), 0);

  // With a single choice, selecting a line and setting ItemIndex are the same act, and each
  // replaces the earlier choice.
  list.SetSelected(2, true);
  EXPECT_EQ(list.ItemIndex(), 2);
  list.SetItemIndex(1);
  EXPECT_EQ(SelectedLines(list), (std::vector<int>{1}));
  EXPECT_EQ(list.SelCount(), 1);

  list.Insert(0, "first");
  EXPECT_EQ(list.ItemIndex(), 2) << "the chosen line moves with its line";
  EXPECT_EQ(list.Item(list.ItemIndex()), "b");
  list.Delete(0);
  EXPECT_EQ(list.Item(list.ItemIndex()), "b");
  // A multi-select list would move its focus to a remaining line here; a single choice is dropped
  // instead of passing to a neighbour.
  list.Delete(1);
  EXPECT_EQ(list.ItemIndex(), -1) << "deleting the chosen line chooses none";

  // Unlike Item or SetSelected, this raises no failure for an index that does not exist.
  list.SetItemIndex(7);
  EXPECT_EQ(list.ItemIndex(), -1) << "an index outside the lines chooses none";
  list.SetItemIndex(0);
  list.ClearSelection();
  EXPECT_EQ(list.ItemIndex(), -1);
}

struct SortedAddCase {
  std::vector<std::string> Lines;
  std::string Added;
  // Zero-based place in the sorted list, which is also what Add returns.
  int Position;
};

void PrintTo(const SortedAddCase& c, std::ostream* os) {
  *os << '"' << c.Added << "\" into " << c.Lines.size() << " lines";
}

class ListBoxSortedAdd : public ::testing::TestWithParam<SortedAddCase> {};

TEST_P(ListBoxSortedAdd, GoesToItsPlaceAndReturnsIt) {
  const SortedAddCase& c = GetParam();
  ui::ListBox list("List", nullptr);
  // Switched on before filling, so the starting lines are placed by the same rule as the added
  // one.
  list.SetSorted(true);
  Fill(list, c.Lines);
  EXPECT_EQ(list.Add(c.Added), c.Position);
  EXPECT_EQ(list.Item(c.Position), c.Added);
  // Comparing neighbours is enough to prove the whole order. Zero is allowed because lines may be
  // equal but for letter case.
  for (int i = 1; i < list.Count(); ++i) {
    EXPECT_LE(rtl::CompareText(list.Item(i - 1), list.Item(i)), 0)
        << list.Item(i - 1) << " before " << list.Item(i);
  }
}

// "BETA" equals both "beta" and "Beta" and goes behind them, to 2. "a c" comes after "a b" but
// before "ab", since a space sorts before a letter, which gives 1. "game 1" is the beginning of
// "game 10" and so precedes it.
INSTANTIATE_TEST_SUITE_P(Cases, ListBoxSortedAdd,
                         ::testing::Values(SortedAddCase{{}, "only", 0},
                                           SortedAddCase{{"beta", "delta"}, "alpha", 0},
                                           SortedAddCase{{"beta", "delta"}, "Charlie", 1},
                                           SortedAddCase{{"beta", "delta"}, "zulu", 2},
                                           // After the lines that are equal but for letter case.
                                           SortedAddCase{{"beta", "Beta", "delta"}, "BETA", 2},
                                           // The whole line counts, not a first column.
                                           SortedAddCase{{"game 10", "game 2"}, "game 1", 0},
                                           SortedAddCase{{"ab", "abc"}, "ABCD", 2},
                                           SortedAddCase{{"a b", "ab"}, "a c", 1},
                                           SortedAddCase{{"x"}, "", 0}));

TEST(ListBoxSorted, SwitchingItOnSortsAtOnceAndKeepsEqualLinesInOrder) {
  ui::ListBox list("List", nullptr);
  list.MultiSelect = true;
  Fill(list, {"b", "C", "a", "B", "A"});
  list.SetSelected(0, true);
  list.SetSorted(true);
  // The sort is stable: "a" was added before "A" and "b" before "B", and each pair keeps that
  // order.
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"a", "A", "b", "B", "C"}));
  EXPECT_EQ(list.SelCount(), 0) << "switching the mode drops the selection";
  // Equal to "C" but for case, so it goes after it, to the end.
  EXPECT_EQ(list.Add("c"), 5);
}

TEST(ListBoxSorted, InsertAndReplaceKeepTheirPlaceEvenWhenSorted) {
  ui::ListBox list("List", nullptr);
  list.SetSorted(true);
  Fill(list, {"a", "c"});
  // Only Add looks for the sorted place. Here "z" stays in front of "a", so code that needs the
  // order must not insert by index.
  list.Insert(0, "z");
  list.SetItem(2, "b");
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"z", "a", "b"}));
}

TEST(ListBoxLines, ALineIsKeptUpToItsFirstZeroCharacter) {
  ui::ListBox list("List", nullptr);
  // The length is given because a string built from the bare literal would already end at the
  // zero, and the list would have nothing to cut.
  const std::string withZero("abc\0def", 7);
  list.Add(withZero);
  list.Insert(0, std::string("\0gone", 5));
  list.Add("plain");
  // Index 2 is "plain": the insertion at 0 moved "abc" to 1 before "plain" was added.
  list.SetItem(2, std::string("pl\0ain", 6));
  EXPECT_EQ(list.Lines(), (std::vector<std::string>{"", "abc", "pl"}));

  ui::ListBox sorted("Sorted", nullptr);
  sorted.SetSorted(true);
  Fill(sorted, {"b", "c"});
  EXPECT_EQ(sorted.Add(std::string("c\0a", 3)), 2) << "sorted by what is kept";
}

// The lines with their data, "line=data".
std::vector<std::string> LinesWithData(const ui::ListBox& list) {
  std::vector<std::string> lines;
  for (int i = 0; i < list.Count(); ++i) lines.push_back(list.Item(i) + "=" + list.Data(i));
  return lines;
}

TEST(ListBoxData, EachLineKeepsItsDataThroughEveryChange) {
  ui::ListBox list("List", nullptr);
  list.MultiSelect = true;
  list.Add("b", "2");
  list.Add("c", std::string("3\0three", 7));
  list.Insert(0, "a", "1");
  list.Add("plain");
  EXPECT_EQ(LinesWithData(list),
            (std::vector<std::string>{"a=1", "b=2", std::string("c=3\0three", 9), "plain="}))
      << "data is kept whole, a line without any has none";

  list.SetItem(1, "renamed");
  list.SetData(3, "4");
  list.SetSorted(true);
  EXPECT_EQ(LinesWithData(list), (std::vector<std::string>{"a=1", std::string("c=3\0three", 9),
                                                           "plain=4", "renamed=2"}));
  EXPECT_EQ(list.Add("B", "5"), 1);
  list.Delete(0);
  list.SetSorted(false);
  list.Add("0", "6");
  EXPECT_EQ(LinesWithData(list), (std::vector<std::string>{"B=5", std::string("c=3\0three", 9),
                                                           "plain=4", "renamed=2", "0=6"}));
  list.Clear();
  list.Add("new");
  EXPECT_EQ(LinesWithData(list), std::vector<std::string>{"new="}) << "Clear drops the data";
}

struct OutOfBoundsCase {
  const char* What;
  std::function<void(ui::ListBox&)> Call;
  // The index the failure's text must name, which has to match the one passed inside Call.
  int Index;
};

void PrintTo(const OutOfBoundsCase& c, std::ostream* os) {
  *os << c.What << ' ' << c.Index;
}

class ListBoxOutOfBounds : public ::testing::TestWithParam<OutOfBoundsCase> {};

TEST_P(ListBoxOutOfBounds, RaisesTheListIndexFailure) {
  ui::ListBox list("List", nullptr);
  list.MultiSelect = true;
  Fill(list, {"a", "b", "c"});
  // Caught by hand and not with EXPECT_THROW, because the message with its index is checked as
  // well.
  try {
    GetParam().Call(list);
    FAIL() << GetParam().What << " did not raise";
  } catch (const rtl::Failure& failure) {
    EXPECT_EQ(std::string(failure.what()),
              "List index out of bounds (" + std::to_string(GetParam().Index) + ")");
  }
  EXPECT_EQ(list.Count(), 3) << "nothing changed";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ListBoxOutOfBounds,
    ::testing::Values(OutOfBoundsCase{"Item", [](ui::ListBox& l) { l.Item(3); }, 3},
                      OutOfBoundsCase{"Item -1", [](ui::ListBox& l) { l.Item(-1); }, -1},
                      OutOfBoundsCase{"SetItem", [](ui::ListBox& l) { l.SetItem(5, "x"); }, 5},
                      OutOfBoundsCase{"Insert", [](ui::ListBox& l) { l.Insert(4, "x"); }, 4},
                      OutOfBoundsCase{"Delete", [](ui::ListBox& l) { l.Delete(3); }, 3},
                      OutOfBoundsCase{"Selected", [](ui::ListBox& l) { l.Selected(3); }, 3},
                      OutOfBoundsCase{"SetSelected",
                                      [](ui::ListBox& l) { l.SetSelected(-2, true); }, -2},
                      OutOfBoundsCase{"Data", [](ui::ListBox& l) { l.Data(3); }, 3},
                      OutOfBoundsCase{"SetData", [](ui::ListBox& l) { l.SetData(-1, "x"); }, -1}));

TEST(ListBoxLines, EveryChangeIsSeenInTheRevision) {
  ui::ListBox list("List", nullptr);
  list.MultiSelect = true;
  std::vector<std::function<void()>> changes = {
      [&] { list.Add("a"); },
      [&] { list.Add("b"); },
      [&] { list.SetSelected(1, true); },
      [&] { list.SetItemIndex(1); },
      [&] { list.SetItem(0, "c"); },
      [&] { list.Delete(0); },
      [&] { list.Clear(); },
  };
  for (std::size_t i = 0; i < changes.size(); ++i) {
    unsigned long before = list.Revision();
    changes[i]();
    // Only growth is required, not a step of one, so a change may raise the revision more than
    // once.
    EXPECT_GT(list.Revision(), before) << "change " << i;
  }
}

}  // namespace
