// Bindings of the controls that hold a text the user types: edits and combo boxes.
#pragma once

#include <memory>

#include <FL/Fl_Group.H>

#include "platform/ui/combo_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/fltk/binding.h"

namespace ui::fltk {

std::unique_ptr<Binding> BindEdit(Edit& edit, Fl_Group& parent);
// Also for filter combo boxes.
std::unique_ptr<Binding> BindComboBox(ComboBoxEx& combo, Fl_Group& parent);

}  // namespace ui::fltk
