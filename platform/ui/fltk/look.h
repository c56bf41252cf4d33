// The model's look (colours, font, alignment) in FLTK's terms.
#pragma once

#include <FL/Enumerations.H>

#include "platform/ui/control.h"

class Fl_Widget;

namespace ui::fltk {

// The window's default font, 8 points on the platform. Our sans font is wider than the
// platform's, so its points are drawn a little smaller than 96 dpi would make them, which
// keeps the texts inside the boxes laid out for the platform's font.
constexpr int kDefaultFontPoints = 8;
constexpr int kDefaultFontPixels = 10;

// The colour, or Fallback for kDefaultColor.
Fl_Color ColorOf(int rgb, Fl_Color fallback);
Fl_Font FontOf(const Look& look);
int FontPixelsOf(const Look& look);
Fl_Align HorizontalAlignOf(const Look& look);
// Font, size and colour of the widget's label.
void ApplyLabelLook(Fl_Widget& widget, const Look& look);
bool SameLook(const Look& a, const Look& b);

}  // namespace ui::fltk
