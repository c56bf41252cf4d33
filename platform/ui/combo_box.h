// Combo boxes: the extended combo box of the drive lists and the regions list, and the filter
// combo box linked to a file list.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace ui {

class FileListBox;

// Entries and an editable text. OnClick is the pick handler: it runs when the user picks an
// entry, after the entry has become the text.
class ComboBoxEx : public Control {
 public:
  ComboBoxEx(std::string name, Control* parent)
      : ComboBoxEx(Kind::ComboBoxEx, std::move(name), parent) {}

  std::string Text;
  int DropDownCount = 8;

  int Count() const { return static_cast<int>(entries_.size()); }
  const std::vector<std::string>& Entries() const { return entries_; }
  // Raises "List index out of bounds (N)" outside the entries.
  const std::string& Entry(int index) const;
  int Add(const std::string& entry);
  // Removes the entries; the text stays.
  void Clear();
  // The picked entry, -1 when none is.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);

 protected:
  ComboBoxEx(Kind kind, std::string name, Control* parent);

 private:
  std::vector<std::string> entries_;
  int itemIndex_ = -1;
};

// Filters "Description|mask|Description|mask"; the entries are the descriptions, and the picked
// filter's mask goes to the linked file list.
class FilterComboBox : public ComboBoxEx {
 public:
  FilterComboBox(std::string name, Control* parent);
  FileListBox* FileList = nullptr;
  const std::string& Filter() const { return filter_; }
  // Rebuilds the entries and picks the first filter.
  void SetFilter(const std::string& filter);
  // The mask of the picked filter, "*.*" without one.
  std::string Mask() const;
  // Picks filter Index and hands its mask to the file list.
  void PickFilter(int index);

 private:
  std::string filter_;
  std::vector<std::string> masks_;
};

}  // namespace ui
