// The platform's error box: a modal message with one OK button.
#pragma once

#include <string>

namespace ui::fltk {

// Returns when the user has dismissed it.
void ShowErrorMessage(const std::string& caption, const std::string& text);

}  // namespace ui::fltk
