// Bindings of the simple controls: panels, labels, buttons, check and radio buttons, progress
// bars.
#pragma once

#include <memory>

#include <FL/Fl_Group.H>

#include "platform/ui/controls.h"
#include "platform/ui/fltk/binding.h"

namespace ui::fltk {

std::unique_ptr<Binding> BindPanel(Panel& panel, Fl_Group& parent);
std::unique_ptr<Binding> BindLabel(Label& label, Fl_Group& parent);
std::unique_ptr<Binding> BindButton(Button& button, Fl_Group& parent);
std::unique_ptr<Binding> BindCheckBox(CheckBox& box, Fl_Group& parent);
std::unique_ptr<Binding> BindRadioButton(RadioButton& button, Fl_Group& parent);
std::unique_ptr<Binding> BindProgressBar(ProgressBar& bar, Fl_Group& parent);

}  // namespace ui::fltk
