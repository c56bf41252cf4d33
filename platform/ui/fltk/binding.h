// One control of the model and the FLTK widget that shows it, kept in step by Sync.
#pragma once

#include <string>
#include <utility>

#include <FL/Fl.H>
#include <FL/Fl_Group.H>
#include <FL/Fl_Tooltip.H>
#include <FL/Fl_Widget.H>
#include <FL/Fl_Window.H>

#include "platform/ui/control.h"

namespace ui::fltk {

class Binding {
 public:
  // The binding adds the widget to Parent; FLTK owns it from then on.
  Binding(Control& control, Fl_Widget& widget, Fl_Group& parent);
  virtual ~Binding() = default;
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;

  Control& Model() const { return control_; }
  Fl_Widget& Widget() const { return widget_; }
  // The group that the control's children go into; null for a control that holds none.
  virtual Fl_Group* ChildGroup() { return nullptr; }

  // Brings the widget in step with the model. The client area of the form lies at OriginX,
  // OriginY of the window. Parents are synced before their children.
  void Sync(int originX, int originY);
  // Marks what the widget covers, its label included, to be drawn again.
  void Damage();
  // The program has moved the focus to the control; the user's click or Tab did not.
  virtual void FocusedByProgram() {}

 protected:
  virtual void ApplyCaption(const std::string& caption);
  virtual void ApplyLook(const Look& look) = 0;
  // What only this kind of control has: lines, text, a position.
  virtual void SyncContents() {}
  // Left and Width of the widget (window pixels) for the control's place; a label widens it.
  virtual void FitBox(int& /*left*/, int& /*width*/) {}

 private:
  void SyncGeometry(int originX, int originY);
  void SyncState();

  Control& control_;
  Fl_Widget& widget_;
  bool fresh_ = true;
  std::string caption_;
  std::string hint_;
  Look look_;
};

// Queues the user's giving the control the focus.
void PostFocusAsUser(Control& control);

// A widget of a control: the focus that FLTK gives it goes to the model, the control's hand
// cursor shows while the mouse is over it, and its hint comes back after a click.
template <class Base>
class ModelWidget : public Base {
 public:
  template <class... Args>
  explicit ModelWidget(Control& control, Args&&... args)
      : Base(std::forward<Args>(args)...), control_(control) {}

  Control& Model() const { return control_; }

  int handle(int event) override {
    int used = Base::handle(event);
    switch (event) {
      case FL_FOCUS:
        if (used) PostFocusAsUser(control_);
        break;
      case FL_ENTER:
        if (control_.Style.HandCursor && this->active_r() && this->window()) {
          this->window()->cursor(FL_CURSOR_HAND);
          used = 1;
        }
        break;
      case FL_LEAVE:
        if (control_.Style.HandCursor && this->window()) this->window()->cursor(FL_CURSOR_DEFAULT);
        break;
      case FL_MOVE:
        // A click or a key puts the hint away and FLTK shows one again only in another
        // widget; the platform shows it, as the click left it, when the mouse moves on.
        if (!Fl_Tooltip::current()) Fl_Tooltip::enter(this);
        break;
      default:
        break;
    }
    return used;
  }

 private:
  Control& control_;
};

}  // namespace ui::fltk
