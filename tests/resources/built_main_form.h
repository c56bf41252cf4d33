// The main window built from its description once per test program, with every handler name
// that the builder asked for and an event that reports which name it stands for.
#pragma once

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/form.h"

class BuiltMainForm {
 public:
  static BuiltMainForm& Get();

  ui::Form& Form() { return form_; }
  // Raises when the description holds no such component, so a test fails with the name.
  ui::Control& Find(const std::string& name);
  template <class T>
  T& Find(const std::string& name) {
    T* control = dynamic_cast<T*>(&Find(name));
    if (control == nullptr) throw std::runtime_error(name + " has another kind");
    return *control;
  }
  // The handler name an event was made for; empty for an empty event.
  std::string HandlerName(const ui::Event& event);
  const std::set<std::string>& AskedNames() const { return asked_; }

 private:
  BuiltMainForm();
  ui::Form form_{"Form1"};
  std::set<std::string> asked_;
  std::vector<std::string> ran_;
};
