// Texts given to FLTK labels and tooltips, which read '@' as the start of a symbol.
#pragma once

#include <string>

namespace ui::fltk {

// The model's caption as an FLTK label: '@' doubled, '&' kept (it marks an access key on both
// sides).
std::string LabelOf(const std::string& caption);

}  // namespace ui::fltk
