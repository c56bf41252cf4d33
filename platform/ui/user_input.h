// What a user does to the controls. Each action runs through the dispatcher and does nothing
// (returning false) when the control cannot be reached: it or a panel above it hidden or disabled,
// or its menu disabled; for all but typing, also when a later control covers it; and while a
// handler runs, when it does not answer that handler (ApplicationObject::BeginAnswer).
//
// A press on a control that takes the keyboard focus (a button, edit, check or radio button, list
// or combo box) first moves the focus there, running its OnEnter when the focus moves; when that
// handler leaves the control out of reach, the press does nothing more (still returning true).
#pragma once

#include <string>
#include <vector>

namespace ui {

class Control;
class Form;
class ListBox;
class ComboBoxEx;
class Edit;
class DirectoryListBox;

// A button, menu item, label, panel or list runs OnClick; a check box toggles first, a radio
// button is checked first.
bool ClickAsUser(Control& control);
bool DblClickAsUser(Control& control);
// The keys that press the focused control.
inline constexpr char kEnterKey[] = "Enter";
inline constexpr char kSpaceKey[] = "Space";

// Keys pressed in the window: a shortcut ("ctrl+a", "F1") clicks its usable menu item; failing
// that, Enter presses the focused button and Space the focused button, check box or radio
// button, as a click does.
bool PressKeysAsUser(Form& form, const std::string& keys);
// The control gets the focus; its OnEnter runs.
bool FocusAsUser(Control& control);
// Exactly these lines selected, the focus on the first (none: selection cleared), then OnClick.
bool SelectLinesAsUser(ListBox& list, const std::vector<int>& lines);
// The entry becomes the text and the pick handler (OnClick) runs; a filter list also hands its
// mask to its file list.
bool PickAsUser(ComboBoxEx& combo, int entry);
// The edit's text becomes Text, cut to its MaxLength; refused on a read-only edit.
bool TypeAsUser(Edit& edit, const std::string& text);
// The user moves the directory list to Path.
bool MoveDirectoryAsUser(DirectoryListBox& list, const std::string& path);

}  // namespace ui
