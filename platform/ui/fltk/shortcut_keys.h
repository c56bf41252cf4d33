// Menu shortcuts between the model's text ("Ctrl+A", "F1") and FLTK's key codes.
#pragma once

#include <string>

namespace ui::fltk {

// FLTK's shortcut value for the text, 0 for an empty or unknown one.
int ParseShortCut(const std::string& text);
// The keys of the FLTK key event being handled, in the model's form ("Ctrl+A", "F1",
// "Shift+Ctrl+A"); empty for keys that no shortcut can name.
std::string KeysOfEvent();
// Whether the key event being handled is Enter, of the main keys or the keypad.
bool IsEnterEvent();

}  // namespace ui::fltk
