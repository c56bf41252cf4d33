/*
 * Keeps the entries, the picked index and the text of a combo box, and builds the filter combo box
 * on them with a list of masks that runs parallel to the entries. SetFilter splits one string into
 * both lists and picks the first filter, and picking hands the mask to the linked file list.
 * Changes to entries or pick go through Changed, so a backend can see them.
 */
#include "platform/ui/combo_box.h"

#include "platform/rtl/failure.h"
#include "platform/ui/directory_list.h"

namespace ui {

namespace {

constexpr int kNoEntry = -1;
constexpr char kAllFiles[] = "*.*";
constexpr char kFilterSeparator = '|';

}  // namespace

ComboBoxEx::ComboBoxEx(Kind kind, std::string name, Control* parent)
    : Control(kind, std::move(name), parent) {}

const std::string& ComboBoxEx::Entry(int index) const {
  if (index < 0 || index >= Count()) {
    throw rtl::Failure("List index out of bounds (" + std::to_string(index) + ")");
  }
  return entries_[index];
}

int ComboBoxEx::Add(const std::string& entry) {
  entries_.push_back(entry);
  Changed();
  return Count() - 1;
}

void ComboBoxEx::Clear() {
  entries_.clear();
  itemIndex_ = kNoEntry;
  Changed();
}

// An index outside the entries drops the pick but leaves Text as it was.
void ComboBoxEx::SetItemIndex(int index) {
  if (index >= 0 && index < Count()) {
    itemIndex_ = index;
    Text = entries_[index];
  } else {
    itemIndex_ = kNoEntry;
  }
  Changed();
}

FilterComboBox::FilterComboBox(std::string name, Control* parent)
    : ComboBoxEx(Kind::FilterComboBox, std::move(name), parent) {}

void FilterComboBox::SetFilter(const std::string& filter) {
  filter_ = filter;
  Clear();
  masks_.clear();
  // "Description|mask|Description|mask"; a description without its mask shows every file.
  std::size_t start = 0;
  // "Text|*.txt|All" gives "Text" with "*.txt" and moves start to 11; the second round finds no
  // bar and gives "All" with "*.*".
  while (start < filter.size()) {
    std::size_t bar = filter.find(kFilterSeparator, start);
    std::string description = filter.substr(start, bar - start);
    std::string mask;
    if (bar != std::string::npos) {
      std::size_t next = filter.find(kFilterSeparator, bar + 1);
      mask = filter.substr(bar + 1, next == std::string::npos ? next : next - bar - 1);
      start = next == std::string::npos ? filter.size() : next + 1;
    } else {
      start = filter.size();
    }
    Add(description);
    masks_.push_back(mask.empty() ? kAllFiles : mask);
  }
  // An empty filter gives no entries, and the file list then keeps its mask.
  if (Count() > 0) PickFilter(0);
}

std::string FilterComboBox::Mask() const {
  int index = ItemIndex();
  if (index < 0 || index >= static_cast<int>(masks_.size())) return kAllFiles;
  return masks_[index];
}

void FilterComboBox::PickFilter(int index) {
  SetItemIndex(index);
  if (FileList) FileList->SetMask(Mask());
}

}  // namespace ui
