// Creates a form's controls from its description and hooks up their handlers.
#pragma once

#include <functional>
#include <string>

#include "platform/ui/control.h"
#include "platform/ui/form.h"
#include "resources/form_description.h"

namespace resources {

// Handler gives the event for a handler name, or an empty event for a name it does not know.
void BuildForm(ui::Form& form, const FormDescription& description,
               const std::function<ui::Event(const std::string&)>& handler);

}  // namespace resources
