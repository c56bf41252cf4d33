/*
 * Owns a window's controls in one list kept in creation order and answers lookups by scanning it.
 * CreateControl turns a kind into a call of Create, which hands the new control to Adopt, where a
 * duplicate name is refused. Names and shortcuts are searched through the whole list, while the
 * main menu is taken from the form's direct children.
 */
#include "platform/ui/form.h"

#include <stdexcept>

#include "platform/rtl/failure.h"
#include "platform/rtl/text.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/directory_list.h"
#include "platform/ui/list_box.h"

namespace ui {

Form::Form(std::string name) : Control(Kind::Form, std::move(name), nullptr) {}

Form::~Form() {
  // Cleared first so that it never points at a control already destroyed below.
  ActiveControl = nullptr;
  // Children before their parents: each control takes itself off its parent's list.
  while (!components_.empty()) components_.pop_back();
}

Control* Form::CreateControl(Kind kind, const std::string& name, Control* parent) {
  switch (kind) {
    case Kind::MenuItem:
      return Create<MenuItem>(name, parent);
    case Kind::Panel:
      return Create<Panel>(name, parent);
    case Kind::Button:
      return Create<Button>(name, parent);
    case Kind::Label:
      return Create<Label>(name, parent);
    case Kind::Edit:
      return Create<Edit>(name, parent);
    case Kind::CheckBox:
      return Create<CheckBox>(name, parent);
    case Kind::RadioButton:
      return Create<RadioButton>(name, parent);
    case Kind::ListBox:
      return Create<ListBox>(name, parent);
    case Kind::ComboBoxEx:
      return Create<ComboBoxEx>(name, parent);
    case Kind::DirectoryListBox:
      return Create<DirectoryListBox>(name, parent);
    case Kind::FileListBox:
      return Create<FileListBox>(name, parent);
    case Kind::FilterComboBox:
      return Create<FilterComboBox>(name, parent);
    case Kind::ProgressBar:
      return Create<ProgressBar>(name, parent);
    case Kind::Image:
      return Create<Image>(name, parent);
    case Kind::Form:
      break;
  }
  // Reached for Kind::Form and for a value outside the enumeration.
  throw std::invalid_argument(std::string("A form cannot create a control of kind ") +
                              KindName(kind));
}

Control* Form::FindComponent(const std::string& name) const {
  // Unnamed controls can be many, so an empty name matches none of them; this also lets Adopt take
  // any number.
  if (name.empty()) return nullptr;
  for (const auto& control : components_) {
    if (rtl::SameText(control->Name, name)) return control.get();
  }
  return nullptr;
}

std::vector<MenuItem*> Form::MainMenu() const {
  std::vector<MenuItem*> menus;
  for (Control* child : Children) {
    // Items nested deeper in a menu are not direct children and stay out.
    if (child->Type == Kind::MenuItem) menus.push_back(static_cast<MenuItem*>(child));
  }
  return menus;
}

MenuItem* Form::FindShortCut(const std::string& keys) const {
  // Several items may share a shortcut: the first usable one in creation order wins, so a disabled
  // item does not block a later one.
  for (MenuItem* item : ItemsWithShortCut(keys)) {
    if (item->IsUsable()) return item;
  }
  return nullptr;
}

bool Form::HasShortCut(const std::string& keys) const {
  return !ItemsWithShortCut(keys).empty();
}

std::vector<MenuItem*> Form::ItemsWithShortCut(const std::string& keys) const {
  std::vector<MenuItem*> items;
  // Without this, empty keys would match the items that have no shortcut.
  if (keys.empty()) return items;
  for (const auto& control : components_) {
    if (control->Type != Kind::MenuItem) continue;
    auto* item = static_cast<MenuItem*>(control.get());
    if (rtl::SameText(item->ShortCut, keys)) items.push_back(item);
  }
  return items;
}

void Form::Adopt(std::unique_ptr<Control> control) {
  // Unnamed controls are allowed, as in a designer; only names must be unique.
  if (FindComponent(control->Name)) {
    // The control is not in the list yet, so it is destroyed as the exception leaves.
    throw rtl::Failure("A component named " + control->Name + " already exists");
  }
  components_.push_back(std::move(control));
}

Control* FocusFirstButton(Control& panel) {
  // Read before SetFocus, which may change it; it is returned even when no button takes the focus.
  Control* focused = panel.OwnerForm().ActiveControl;
  for (Control* child : panel.Children) {
    if (child->Type == Kind::Button && child->IsUsable()) {
      child->SetFocus();
      break;
    }
  }
  return focused;
}

void ReturnFocus(Control* control) {
  if (control) control->TakeFocusBack();
}

}  // namespace ui
