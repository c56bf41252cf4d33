#include "platform/ui/user_input.h"

#include "platform/rtl/text.h"
#include "platform/ui/application.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/directory_list.h"
#include "platform/ui/form.h"
#include "platform/ui/list_box.h"

namespace ui {

namespace {

// Controls that a mouse press gives the keyboard focus; labels, panels, images and menu items
// take none.
bool TakesFocus(const Control& control) {
  switch (control.Type) {
    case Kind::Button:
    case Kind::Edit:
    case Kind::CheckBox:
    case Kind::RadioButton:
    case Kind::ListBox:
    case Kind::ComboBoxEx:
    case Kind::DirectoryListBox:
    case Kind::FileListBox:
    case Kind::FilterComboBox:
      return true;
    default:
      return false;
  }
}

// A press on a control first moves the focus there, which runs its OnEnter; that handler may
// leave the control out of reach, and then the press does nothing more. True when the action
// may go on.
bool PressOn(Control& control) {
  if (TakesFocus(control) && !control.Focused()) control.SetFocus();
  return control.IsUsable();
}

enum class Reach { Keyboard, Mouse };

// Runs a user's action through the dispatcher, only while the control can be reached: by the
// mouse only where no later control covers it, and while a handler runs only when it answers it.
template <class Action>
bool ActAsUser(Control& control, Action action, Reach reach = Reach::Mouse) {
  if (!control.IsUsable() || (reach == Reach::Mouse && control.IsCovered())) return false;
  if (!Application.AcceptsInput(control)) return false;
  Application.Dispatch([&] {
    if (PressOn(control)) action();
  });
  return true;
}

// The platform's keys on the focused control: Enter presses a button, Space a button, check
// box or radio button.
bool PressesFocused(const Control& focused, const std::string& keys) {
  if (rtl::SameText(keys, kEnterKey)) return focused.Type == Kind::Button;
  if (!rtl::SameText(keys, kSpaceKey)) return false;
  return focused.Type == Kind::Button || focused.Type == Kind::CheckBox ||
         focused.Type == Kind::RadioButton;
}

}  // namespace

bool ClickAsUser(Control& control) {
  return ActAsUser(control, [&] {
    if (control.Type == Kind::CheckBox) {
      auto& box = static_cast<CheckBox&>(control);
      box.Checked = !box.Checked;
    } else if (control.Type == Kind::RadioButton) {
      static_cast<RadioButton&>(control).SetChecked(true);
    }
    if (control.OnClick) control.OnClick();
  });
}

bool DblClickAsUser(Control& control) {
  return ActAsUser(control, [&] {
    if (control.OnDblClick) control.OnDblClick();
  });
}

bool PressKeysAsUser(Form& form, const std::string& keys) {
  if (MenuItem* item = form.FindShortCut(keys)) return ClickAsUser(*item);
  Control* focused = form.ActiveControl;
  return focused && PressesFocused(*focused, keys) && ClickAsUser(*focused);
}

bool FocusAsUser(Control& control) {
  if (!control.IsUsable() || !Application.AcceptsInput(control)) return false;
  Application.Dispatch([&] { control.SetFocus(); });
  return true;
}

bool SelectLinesAsUser(ListBox& list, const std::vector<int>& lines) {
  return ActAsUser(list, [&] {
    list.ClearSelection();
    for (int line : lines) {
      list.SetSelected(line, true);
      if (!list.MultiSelect) break;
    }
    if (!lines.empty()) list.SetItemIndex(lines.front());
    if (list.OnClick) list.OnClick();
  });
}

bool PickAsUser(ComboBoxEx& combo, int entry) {
  return ActAsUser(combo, [&] {
    if (combo.Type == Kind::FilterComboBox) {
      static_cast<FilterComboBox&>(combo).PickFilter(entry);
    } else {
      combo.SetItemIndex(entry);
    }
    if (combo.OnClick) combo.OnClick();
  });
}

bool TypeAsUser(Edit& edit, const std::string& text) {
  if (edit.ReadOnly) return false;
  return ActAsUser(
      edit,
      [&] {
        bool limited = edit.MaxLength > 0 && static_cast<int>(text.size()) > edit.MaxLength;
        edit.SetText(limited ? text.substr(0, edit.MaxLength) : text);
      },
      Reach::Keyboard);
}

bool MoveDirectoryAsUser(DirectoryListBox& list, const std::string& path) {
  return ActAsUser(list, [&] { list.SetDirectory(path); });
}

}  // namespace ui
