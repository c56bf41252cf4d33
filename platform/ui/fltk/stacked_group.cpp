#include "platform/ui/fltk/stacked_group.h"

#include <vector>

#include <FL/Fl.H>
#include <FL/fl_draw.H>

namespace ui::fltk {

namespace {

// The box of a child that has drawn itself, and where that child lies among its siblings.
struct DrawnBox {
  int Child;
  int X;
  int Y;
  int W;
  int H;
};

bool Overlap(const DrawnBox& box, const Fl_Widget& widget) {
  return box.X < widget.x() + widget.w() && widget.x() < box.X + box.W &&
         box.Y < widget.y() + widget.h() && widget.y() < box.Y + box.H;
}

}  // namespace

StackedGroup::StackedGroup(int x, int y, int w, int h) : Fl_Group(x, y, w, h) {
  end();
  // Moving a panel moves its controls; nothing in the window ever stretches.
  resizable(nullptr);
  // What reaches out of a panel (a rule of dashes longer than it) is cut at its edge.
  clip_children(1);
}

Fl_Widget* StackedGroup::TopChildAtMouse() const {
  for (int i = children(); i-- > 0;) {
    Fl_Widget* child = this->child(i);
    if (child->visible() && Fl::event_inside(child)) return child;
  }
  return nullptr;
}

int StackedGroup::HandleOwnMouse(int event) {
  return event == FL_PUSH ? 1 : 0;
}

// FLTK lets a child that changed draw itself alone, as if no sibling ever lay on it: a button
// that loses the focus would then paint over an open dialog. Once every changed child has
// drawn itself, what lies above one is drawn again inside its box.
void StackedGroup::draw() {
  if (damage() & ~FL_DAMAGE_CHILD) {
    Fl_Group::draw();
    return;
  }
  fl_push_clip(x() + Fl::box_dx(box()), y() + Fl::box_dy(box()), w() - Fl::box_dw(box()),
               h() - Fl::box_dh(box()));
  std::vector<DrawnBox> drawn;
  for (int i = 0; i < children(); ++i) {
    Fl_Widget& changed = *child(i);
    if (!changed.damage() || !changed.visible()) continue;
    update_child(changed);
    drawn.push_back({i, changed.x(), changed.y(), changed.w(), changed.h()});
  }
  for (const DrawnBox& box : drawn) {
    for (int j = box.Child + 1; j < children(); ++j) {
      Fl_Widget& above = *child(j);
      if (!above.visible() || !Overlap(box, above)) continue;
      fl_push_clip(box.X, box.Y, box.W, box.H);
      draw_child(above);
      fl_pop_clip();
    }
  }
  fl_pop_clip();
}

int StackedGroup::handle(int event) {
  switch (event) {
    case FL_PUSH:
    case FL_MOUSEWHEEL: {
      Fl_Widget* top = TopChildAtMouse();
      if (!top) return HandleOwnMouse(event);
      // A disabled control swallows the press, as a disabled window does.
      if (!top->takesevents()) return 1;
      Fl_Widget_Tracker tracker(top);
      int used = top->handle(event);
      if (event == FL_PUSH && used && tracker.exists() && Fl::pushed() &&
          !top->contains(Fl::pushed())) {
        Fl::pushed(top);
      }
      return 1;
    }
    case FL_ENTER:
    case FL_MOVE: {
      Fl_Widget* top = TopChildAtMouse();
      if (!top) {
        Fl::belowmouse(this);
      } else if (top->contains(Fl::belowmouse())) {
        top->handle(FL_MOVE);
      } else {
        Fl::belowmouse(top);
        top->handle(FL_ENTER);
      }
      return 1;
    }
    default:
      return Fl_Group::handle(event);
  }
}

}  // namespace ui::fltk
