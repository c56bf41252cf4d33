// A group whose children lie on one another as windows do: the mouse goes to the topmost
// visible child under it and never falls through to what lies beneath, also when that child
// is disabled or has no use for it.
#pragma once

#include <FL/Fl_Group.H>

namespace ui::fltk {

class StackedGroup : public Fl_Group {
 public:
  StackedGroup(int x, int y, int w, int h);
  int handle(int event) override;
  void draw() override;

 protected:
  // A press or wheel turn on the group itself, where no child lies.
  virtual int HandleOwnMouse(int event);

 private:
  Fl_Widget* TopChildAtMouse() const;
};

}  // namespace ui::fltk
