// The binding of an image control: its JPEG bytes decoded when first drawn.
#pragma once

#include <memory>

#include <FL/Fl_Group.H>

#include "platform/ui/controls.h"
#include "platform/ui/fltk/binding.h"

namespace ui::fltk {

std::unique_ptr<Binding> BindImage(Image& image, Fl_Group& parent);

}  // namespace ui::fltk
