/*
 * Brings one FLTK widget into line with its control, touching only what differs. State goes first,
 * then geometry, then the contents a subclass supplies. Copies of the look, caption and hint last
 * applied serve for the comparison, while place, visibility and activity are read back from the
 * widget itself; the first pass applies look, caption and hint regardless.
 */
#include "platform/ui/fltk/binding.h"

#include <algorithm>

#include "platform/ui/fltk/label_text.h"
#include "platform/ui/fltk/look.h"
#include "platform/ui/fltk/user_events.h"
#include "platform/ui/user_input.h"

namespace ui::fltk {

Binding::Binding(Control& control, Fl_Widget& widget, Fl_Group& parent)
    : control_(control), widget_(widget) {
  parent.add(widget_);
}

void Binding::Sync(int originX, int originY) {
  // The caption first: a label's box follows its text.
  SyncState();
  SyncGeometry(originX, originY);
  SyncContents();
  fresh_ = false;
}

void Binding::SyncGeometry(int originX, int originY) {
  int x = originX + control_.Left;
  int y = originY + control_.Top;
  // FLTK places widgets relative to the window, not to their group, so the offsets of the
  // ancestors below the form are added up: Left 5 in a panel at Left 10, with originX 0, gives x
  // 15.
  for (const Control* above = control_.Parent; above && above->Type != Kind::Form;
       above = above->Parent) {
    x += above->Left;
    y += above->Top;
  }
  int w = std::max(0, control_.Width);
  int h = std::max(0, control_.Height);
  FitBox(x, w);
  if (x == widget_.x() && y == widget_.y() && w == widget_.w() && h == widget_.h()) return;
  // Marked at the old place and again at the new one, or the vacated area would keep its old
  // pixels.
  Damage();
  widget_.resize(x, y, w, h);
  Damage();
}

void Binding::SyncState() {
  if (fresh_ || !SameLook(control_.Style, look_)) {
    look_ = control_.Style;
    ApplyLook(look_);
    Damage();
  }
  if (fresh_ || control_.Caption != caption_) {
    // The old label's extent has to be measured before the text is replaced.
    Damage();
    caption_ = control_.Caption;
    ApplyCaption(caption_);
    Damage();
  }
  if (fresh_ || control_.Hint != hint_) {
    hint_ = control_.Hint;
    // The hint on its way or up would go on showing the text given away below.
    if (widget_.contains(Fl_Tooltip::current())) Fl_Tooltip::exit(nullptr);
    widget_.copy_tooltip(hint_.empty() ? nullptr : LabelOf(hint_).c_str());
  }
  if (control_.Visible != (widget_.visible() != 0)) {
    if (control_.Visible) {
      widget_.show();
    } else {
      widget_.hide();
    }
  }
  if (control_.Enabled != (widget_.active() != 0)) {
    if (control_.Enabled) {
      widget_.activate();
    } else {
      widget_.deactivate();
    }
    Damage();
  }
}

void Binding::ApplyCaption(const std::string& caption) {
  widget_.copy_label(LabelOf(caption).c_str());
}

void Binding::Damage() {
  Fl_Window* window = widget_.window();
  if (!window) return;
  // A label may reach beyond its box (the model's labels size themselves to their text).
  int labelWidth = 0;
  int labelHeight = 0;
  if (widget_.label()) widget_.measure_label(labelWidth, labelHeight);
  // A label 100 pixels wide on a 60 pixel box gives over = 40: the area starts 41 pixels to the
  // left and is 142 wide, covering an overhang on either side.
  int over = std::max(0, labelWidth - widget_.w());
  int taller = std::max(0, labelHeight - widget_.h());
  window->damage(FL_DAMAGE_ALL, widget_.x() - over - 1, widget_.y() - taller - 1,
                 widget_.w() + 2 * over + 2, widget_.h() + 2 * taller + 2);
}

void PostFocusAsUser(Control& control) {
  PostUserAction([&control] { FocusAsUser(control); });
}

}  // namespace ui::fltk
