/*
 * Builds the window and ties the component names to typed members. The constructor creates the
 * components from the description first, because the binding that follows looks each one up by
 * name. Handler turns an event name into a call on this window.
 */
#include "window/main_window.h"

#include <map>

#include "platform/rtl/failure.h"
#include "resources/form_builder.h"
#include "resources/form_description.h"

TForm1* Form1 = nullptr;

namespace {

// Points a field at the component of its name; the description and the class must agree.
template <class T>
void BindField(ui::Form& form, T*& field, const char* name) {
  // The cast also gives null for a component of another type, so a wrong kind fails like a missing
  // name.
  field = dynamic_cast<T*>(form.FindComponent(name));
  if (field == nullptr) rtl::RaiseFailure(std::string("The window has no component ") + name);
}

}  // namespace

TForm1::TForm1() : ui::Form("Form1") {
  resources::BuildForm(*this, resources::MainFormDescription(),
                       [this](const std::string& name) { return Handler(name); });
#define COMPONENT(kind, name, role) BindField(*this, name, #name);
#include "window/components.inc"
#undef COMPONENT
}

ui::Event TForm1::Handler(const std::string& name) {
  using Method = void (TForm1::*)();
  static const std::map<std::string, Method> kHandlers = {
#define HANDLER(method, file) {#method, &TForm1::method},
#include "window/handlers.inc"
#undef HANDLER
  };
  auto found = kHandlers.find(name);
  if (found == kHandlers.end()) return {};
  Method method = found->second;
  // The event keeps a raw pointer to the window and must not be called after its destruction.
  return [this, method] { (this->*method)(); };
}
