// Makes the binding that suits a control's kind.
#pragma once

#include <memory>

#include <FL/Fl_Group.H>

#include "platform/ui/control.h"
#include "platform/ui/fltk/binding.h"

namespace ui::fltk {

// Null for a kind that has no widget of its own (menu items, forms).
std::unique_ptr<Binding> CreateBinding(Control& control, Fl_Group& parent);

}  // namespace ui::fltk
