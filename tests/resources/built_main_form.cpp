/*
 * Builds the form once and gives it, for each handler name asked for, an event that only records
 * that name, so HandlerName can raise an event and tell which handler it stands for.
 */
#include "tests/resources/built_main_form.h"

#include "resources/form_builder.h"
#include "resources/form_description.h"

BuiltMainForm& BuiltMainForm::Get() {
  static BuiltMainForm built;
  return built;
}

BuiltMainForm::BuiltMainForm() {
  resources::BuildForm(form_, resources::MainFormDescription(), [this](const std::string& name) {
    asked_.insert(name);
    return ui::Event([this, name] { ran_.push_back(name); });
  });
}

ui::Control& BuiltMainForm::Find(const std::string& name) {
  ui::Control* control = form_.FindComponent(name);
  if (control == nullptr) throw std::runtime_error("no component " + name);
  return *control;
}

std::string BuiltMainForm::HandlerName(const ui::Event& event) {
  if (!event) return "";
  // Cleared first, so a name left by an earlier event is not returned.
  ran_.clear();
  event();
  return ran_.empty() ? "" : ran_.back();
}
