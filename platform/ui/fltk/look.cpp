/*
 * Turns the model's colour, font and alignment values into FLTK's, with ApplyLabelLook combining
 * the font and colour conversions for a widget's label, and compares two looks field by field.
 */
#include "platform/ui/fltk/look.h"

#include <FL/Fl.H>
#include <FL/Fl_Widget.H>

namespace ui::fltk {

namespace {}  // namespace

Fl_Color ColorOf(int rgb, Fl_Color fallback) {
  if (rgb == kDefaultColor) return fallback;
  // The value is 0xRRGGBB and each cast keeps the lowest eight bits, so 0x06B025 gives 0x06, 0xB0
  // and 0x25.
  return fl_rgb_color(static_cast<uchar>(rgb >> 16), static_cast<uchar>(rgb >> 8),
                      static_cast<uchar>(rgb));
}

Fl_Font FontOf(const Look& look) {
  if (look.FixedFont) return look.Bold ? FL_COURIER_BOLD : FL_COURIER;
  return look.Bold ? FL_HELVETICA_BOLD : FL_HELVETICA;
}

int FontPixelsOf(const Look& look) {
  if (look.FontSize <= 0) return kDefaultFontPixels;
  // Scales by 10/8 and rounds to the nearest pixel, halves upwards: 10 points give (200 + 8) / 16
  // = 13.
  return (look.FontSize * kDefaultFontPixels * 2 + kDefaultFontPoints) / (kDefaultFontPoints * 2);
}

Fl_Align HorizontalAlignOf(const Look& look) {
  switch (look.Alignment) {
    case Align::Center:
      return FL_ALIGN_CENTER;
    case Align::Right:
      return FL_ALIGN_RIGHT;
    case Align::Left:
      break;
  }
  return FL_ALIGN_LEFT;
}

void ApplyLabelLook(Fl_Widget& widget, const Look& look) {
  widget.labelfont(FontOf(look));
  widget.labelsize(FontPixelsOf(look));
  widget.labelcolor(ColorOf(look.FontColor, FL_FOREGROUND_COLOR));
}

bool SameLook(const Look& a, const Look& b) {
  return a.Color == b.Color && a.FontColor == b.FontColor && a.Bold == b.Bold &&
         a.FontSize == b.FontSize && a.Alignment == b.Alignment && a.Border == b.Border &&
         a.FixedFont == b.FixedFont && a.HandCursor == b.HandCursor;
}

}  // namespace ui::fltk
