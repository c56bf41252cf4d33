// Texts given to FLTK labels and tooltips, which read '@' as the start of a symbol and, in
// menus, '&' as the mark of an access key.
#pragma once

#include <string>

namespace ui::fltk {

// The model's caption as an FLTK label: '@' doubled, '&' kept (it marks an access key on both
// sides).
std::string LabelOf(const std::string& caption);
// Data shown as it stands, also in a menu: '@' and '&' doubled.
std::string LiteralLabelOf(const std::string& text);

}  // namespace ui::fltk
