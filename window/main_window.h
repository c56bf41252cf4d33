// The one window: its components under their designer names and its event handlers, both made
// from the lists in components.inc and handlers.inc.
#pragma once

#include <string>

#include "platform/ui/combo_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/directory_list.h"
#include "platform/ui/form.h"
#include "platform/ui/list_box.h"

class TForm1 : public ui::Form {
 public:
  // Builds the window from its description, all dialogs hidden.
  TForm1();

  // The handler of that name, empty for a name the window does not handle.
  ui::Event Handler(const std::string& name);

#define COMPONENT(kind, name, role) ui::kind* name = nullptr;
#include "window/components.inc"
#undef COMPONENT

#define HANDLER(method, file) void method();
#include "window/handlers.inc"
#undef HANDLER
};

// The main window, once created.
extern TForm1* Form1;
