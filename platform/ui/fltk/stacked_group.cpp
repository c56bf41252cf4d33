#include "platform/ui/fltk/stacked_group.h"

#include <FL/Fl.H>

namespace ui::fltk {

StackedGroup::StackedGroup(int x, int y, int w, int h) : Fl_Group(x, y, w, h) {
  end();
  // Moving a panel moves its controls; nothing in the window ever stretches.
  resizable(nullptr);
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
