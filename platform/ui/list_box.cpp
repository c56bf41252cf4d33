/*
 * Keeps the lines of a list, their data and their selection marks in three parallel vectors, which
 * must stay equally long and change together. The index itemIndex_ has two meanings: the chosen
 * line of a single-select list, or the focus frame of a multi-select one, whose selection lives in
 * selected_. Insertion, deletion and sorting adjust whichever applies, and changes to lines or
 * selection end with Changed.
 */
#include "platform/ui/list_box.h"

#include <algorithm>
#include <numeric>

#include "platform/rtl/failure.h"
#include "platform/rtl/text.h"

namespace ui {

namespace {

constexpr int kNoLine = -1;

// Lines are 8-bit text ending at a zero character, as the platform's own lists keep them.
std::string CutAtZero(const std::string& line) {
  // With no zero character find returns npos and the whole line is kept.
  return line.substr(0, line.find('\0'));
}

bool SortsBefore(const std::string& a, const std::string& b) {
  return rtl::CompareText(a, b) < 0;
}

}  // namespace

ListBox::ListBox(Kind kind, std::string name, Control* parent)
    : Control(kind, std::move(name), parent) {}

// Each line's data goes with it to its sorted place.
void ListBox::SortLines() {
  // Sorts positions, not lines, so that lines and data can be rearranged alike: "c", "a", "b" give
  // the order 1, 2, 0. Equal lines keep their order. The selection marks are not moved; SetSorted
  // clears them.
  std::vector<size_t> order(lines_.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(),
                   [this](size_t a, size_t b) { return SortsBefore(lines_[a], lines_[b]); });
  std::vector<std::string> lines;
  std::vector<std::string> data;
  for (size_t i : order) {
    lines.push_back(std::move(lines_[i]));
    data.push_back(std::move(data_[i]));
  }
  lines_ = std::move(lines);
  data_ = std::move(data);
}

void ListBox::CheckIndex(int index) const {
  if (index < 0 || index >= Count()) {
    throw rtl::Failure("List index out of bounds (" + std::to_string(index) + ")");
  }
}

const std::string& ListBox::Item(int index) const {
  CheckIndex(index);
  return lines_[index];
}

void ListBox::SetItem(int index, const std::string& line) {
  CheckIndex(index);
  lines_[index] = CutAtZero(line);
  // Replacing a line drops its mark in a multi-select list; itemIndex_ stays, so a single-select
  // list keeps its choice.
  selected_[index] = false;
  Changed();
}

int ListBox::Add(const std::string& line, const std::string& data) {
  std::string kept = CutAtZero(line);
  int index = Count();
  if (sorted_) {
    // Goes behind equal lines: adding "b" to "a", "b", "c" gives index 2. The search relies on the
    // lines being in SortsBefore order.
    index = static_cast<int>(std::upper_bound(lines_.begin(), lines_.end(), kept, SortsBefore) -
                             lines_.begin());
  }
  InsertLine(index, kept, data);
  return index;
}

void ListBox::Insert(int index, const std::string& line, const std::string& data) {
  // An index equal to the count appends, which CheckIndex alone would refuse.
  if (index != Count()) CheckIndex(index);
  InsertLine(index, CutAtZero(line), data);
}

void ListBox::InsertLine(int index, const std::string& line, const std::string& data) {
  lines_.insert(lines_.begin() + index, line);
  data_.insert(data_.begin() + index, data);
  selected_.insert(selected_.begin() + index, false);
  // The chosen line of a single-select list moves with its line; a focus frame keeps its place.
  if (!MultiSelect && itemIndex_ >= index) ++itemIndex_;
  Changed();
}

void ListBox::Delete(int index) {
  CheckIndex(index);
  lines_.erase(lines_.begin() + index);
  data_.erase(data_.begin() + index);
  selected_.erase(selected_.begin() + index);
  if (MultiSelect) {
    // The frame keeps its place unless that was the last line; when the list becomes empty this
    // gives -1, which is kNoLine.
    itemIndex_ = std::min(itemIndex_, Count() - 1);
  } else if (itemIndex_ == index) {
    itemIndex_ = kNoLine;
  } else if (itemIndex_ > index) {
    --itemIndex_;
  }
  Changed();
}

void ListBox::Clear() {
  lines_.clear();
  data_.clear();
  selected_.clear();
  itemIndex_ = kNoLine;
  Changed();
}

const std::string& ListBox::Data(int index) const {
  CheckIndex(index);
  return data_[index];
}

void ListBox::SetData(int index, const std::string& data) {
  CheckIndex(index);
  // Unlike the setters of lines and selection, this does not call Changed.
  data_[index] = data;
}

bool ListBox::Selected(int index) const {
  CheckIndex(index);
  return MultiSelect ? selected_[index] : itemIndex_ == index;
}

void ListBox::SetSelected(int index, bool selected) {
  CheckIndex(index);
  if (MultiSelect) {
    selected_[index] = selected;
  } else if (selected) {
    itemIndex_ = index;
  } else if (itemIndex_ == index) {
    // Deselecting a line other than the chosen one leaves the choice alone.
    itemIndex_ = kNoLine;
  }
  Changed();
}

int ListBox::SelCount() const {
  if (!MultiSelect) return itemIndex_ == kNoLine ? 0 : 1;
  return static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
}

void ListBox::SelectAll() {
  if (!MultiSelect) return;
  std::fill(selected_.begin(), selected_.end(), true);
  Changed();
}

void ListBox::ClearSelection() {
  std::fill(selected_.begin(), selected_.end(), false);
  // A multi-select list keeps its focus frame when the marks go.
  if (!MultiSelect) itemIndex_ = kNoLine;
  Changed();
}

int ListBox::ItemIndex() const {
  // Must come before the clamp, whose upper bound would be -1 for an empty list.
  if (lines_.empty()) return kNoLine;
  // A multi-select list always has a focus frame: on the first line until it is moved.
  if (MultiSelect) return std::clamp(itemIndex_, 0, Count() - 1);
  return itemIndex_;
}

void ListBox::SetItemIndex(int index) {
  bool inside = index >= 0 && index < Count();
  if (inside) {
    itemIndex_ = index;
  } else if (!MultiSelect) {
    // An index outside the list clears a single choice, while a multi-select list ignores it and
    // reports no change.
    itemIndex_ = kNoLine;
  } else {
    return;
  }
  Changed();
}

void ListBox::SetSorted(bool sorted) {
  if (sorted == sorted_) return;
  sorted_ = sorted;
  if (sorted_) SortLines();
  // The marks belong to positions, not lines, so they would be wrong after sorting. Turning
  // sorting off clears them too, but leaves the lines in their sorted order.
  std::fill(selected_.begin(), selected_.end(), false);
  if (!MultiSelect) itemIndex_ = kNoLine;
  Changed();
}

}  // namespace ui
