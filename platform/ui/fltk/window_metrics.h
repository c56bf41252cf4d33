// Sizes of the real window that its tests check; free of any toolkit type.
#pragma once

namespace ui::fltk {

// The menu bar lies above the form's client area, so the window is this much taller.
constexpr int kMenuBarHeight = 24;

}  // namespace ui::fltk
