// A window: it owns its controls, finds them by component name and holds the main menu.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace ui {

class MenuItem;

class Form : public Control {
 public:
  explicit Form(std::string name);
  ~Form() override;

  // Creates a control owned by the form; later controls lie above earlier ones; a null parent is
  // the form itself. Raises when the name is taken (letter case ignored).
  template <class T>
  T* Create(const std::string& name, Control* parent) {
    auto control = std::make_unique<T>(name, parent ? parent : this);
    T* raw = control.get();
    Adopt(std::move(control));
    return raw;
  }
  // The same by kind, for a description read as data.
  Control* CreateControl(Kind kind, const std::string& name, Control* parent);

  // Null when no component has the name (letter case ignored, as component names are).
  Control* FindComponent(const std::string& name) const;
  // Every control in the order of creation.
  const std::vector<std::unique_ptr<Control>>& Components() const { return components_; }
  // The menus of the main menu, in order.
  std::vector<MenuItem*> MainMenu() const;
  // The usable menu item with this shortcut ("ctrl+a", "Ctrl+A", "F1": letter case ignored),
  // null when none.
  MenuItem* FindShortCut(const std::string& keys) const;
  // Whether any menu item has this shortcut, usable or not.
  bool HasShortCut(const std::string& keys) const;

  Control* ActiveControl = nullptr;

 private:
  void Adopt(std::unique_ptr<Control> control);
  std::vector<MenuItem*> ItemsWithShortCut(const std::string& keys) const;
  std::vector<std::unique_ptr<Control>> components_;
};

// A panel that waits for an answer offers it to the keyboard: its first button that the user
// can reach takes the focus (none: the focus stays). Returns the control that had the focus, to
// hand to ReturnFocus when the panel closes; null for none.
Control* FocusFirstButton(Control& panel);
// The focus goes back to the control that had it before a wait panel took it, if the user can
// reach that control again; otherwise (or for null) it stays where it is.
void ReturnFocus(Control* control);

}  // namespace ui
