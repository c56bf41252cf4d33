// A list box: lines, one selection flag per line apart from the focused line (ItemIndex), and a
// sorted mode that orders by the whole line without regard to letter case. Each line may carry
// data of its own, which the list never shows and which moves with its line.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace ui {

class ListBox : public Control {
 public:
  ListBox(std::string name, Control* parent) : ListBox(Kind::ListBox, std::move(name), parent) {}

  bool MultiSelect = false;

  int Count() const { return static_cast<int>(lines_.size()); }
  const std::vector<std::string>& Lines() const { return lines_; }
  // Item, SetItem, Insert, Delete, Selected, SetSelected, Data and SetData raise "List index out
  // of bounds (N)" for an index outside the lines (Insert also takes Count).
  const std::string& Item(int index) const;
  // Replaces the line in place, also in sorted mode; the line loses its selection flag and keeps
  // its data, the focused (in a single-select list the chosen) line stays.
  void SetItem(int index, const std::string& line);
  // A line is kept only up to its first zero character, its data whole. In sorted mode the line
  // goes to its sorted position (after equal lines); returns the position it got.
  int Add(const std::string& line, const std::string& data = "");
  // At Index whatever the mode, as the platform's insert does.
  void Insert(int index, const std::string& line, const std::string& data = "");
  // The line's own data, empty when it was given none.
  const std::string& Data(int index) const;
  void SetData(int index, const std::string& data);
  // The other lines keep their flags; a multi-select list keeps the focus at its number (the last
  // line when that is gone), a single-select one keeps its chosen line (none when it is deleted).
  void Delete(int index);
  // Removes every line and the selection.
  void Clear();

  bool Selected(int index) const;
  void SetSelected(int index, bool selected);
  int SelCount() const;
  void SelectAll();
  void ClearSelection();

  // The focused line; -1 when the list is empty or, in a single-select list, when nothing is
  // chosen. In a single-select list the focused line is the chosen one. A multi-select list with
  // lines always has a focused line, the first until another is focused.
  int ItemIndex() const;
  // Moves the focus only; in a single-select list it chooses the line (-1 or any index outside
  // the lines chooses none). A multi-select list ignores an index outside its lines.
  void SetItemIndex(int index);

  bool Sorted() const { return sorted_; }
  // Switching sorted mode on sorts the lines at once; either switch drops the selection.
  void SetSorted(bool sorted);

 protected:
  ListBox(Kind kind, std::string name, Control* parent);

 private:
  void CheckIndex(int index) const;
  void SortLines();
  void InsertLine(int index, const std::string& line, const std::string& data);
  std::vector<std::string> lines_;
  std::vector<std::string> data_;
  std::vector<bool> selected_;
  int itemIndex_ = -1;
  bool sorted_ = false;
};

}  // namespace ui
