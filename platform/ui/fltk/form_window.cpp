#include "platform/ui/fltk/form_window.h"

#include <FL/Fl.H>

#include "platform/ui/application.h"
#include "platform/ui/fltk/look.h"
#include "platform/ui/fltk/user_events.h"
#include "platform/ui/fltk/widget_factory.h"
#include "platform/ui/fltk/window_metrics.h"

namespace ui::fltk {

namespace {

constexpr char kWindowClass[] = "kelvane";

// The close box, the window menu and Alt+F4 ask the application to end, once the running
// handler returns; the window stays as it is meanwhile. Escape, which FLTK takes for a close,
// is no close here.
void CloseWindow(Fl_Widget*, void*) {
  if (Fl::event() == FL_SHORTCUT && Fl::event_key() == FL_Escape) return;
  Application.Terminate();
}

// The topmost widget at the mouse inside Group, as a move of the mouse would find it.
Fl_Widget* WidgetAtMouse(Fl_Group& group) {
  for (int i = group.children(); i-- > 0;) {
    Fl_Widget* child = group.child(i);
    if (!child->visible() || !Fl::event_inside(child)) continue;
    Fl_Group* inner = child->as_group();
    Fl_Widget* deeper = inner ? WidgetAtMouse(*inner) : nullptr;
    return deeper ? deeper : child;
  }
  return nullptr;
}

Fl_Double_Window& CreateWindow(const Form& form) {
  Fl_Group::current(nullptr);
  auto* window = new Fl_Double_Window(form.Width, form.Height + kMenuBarHeight);
  window->end();
  return *window;
}

StackedGroup& CreateClientArea(Fl_Double_Window& window, const Form& form) {
  auto* client = new StackedGroup(0, kMenuBarHeight, form.Width, form.Height);
  client->box(FL_FLAT_BOX);
  client->color(ColorOf(form.Style.Color, FL_BACKGROUND_COLOR));
  window.add(client);
  return *client;
}

}  // namespace

FormWindow::FormWindow(Form& form)
    : form_(form), window_(CreateWindow(form)), client_(CreateClientArea(window_, form)) {
  // Added after the client area, so that it lies above a picture reaching up into it.
  menu_ = std::make_unique<MenuBar>(form_, window_, form_.Width, kMenuBarHeight);
  window_.resizable(nullptr);
  window_.callback(CloseWindow);
  window_.xclass(kWindowClass);
  Sync();
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
  Fl::screen_work_area(x, y, w, h);
  window_.position(x + (w - window_.w()) / 2, y + (h - window_.h()) / 2);
  window_.show();
}

void FormWindow::Sync() {
  ModelSyncScope quiet;
  if (form_.Components().size() != built_) BuildNewControls();
  SyncWindow();
  for (const auto& binding : bindings_) binding->Sync(0, kMenuBarHeight);
  menu_->Sync();
  SyncFocus();
  SyncBelowMouse();
}

void FormWindow::Redraw(const Control& control) {
  if (control.Type == Kind::MenuItem) {
    menu_->Widget().redraw();
  } else if (auto found = byControl_.find(&control); found != byControl_.end()) {
    found->second->Damage();
  } else if (&control == &form_) {
    window_.redraw();
  }
}

Fl_Group& FormWindow::GroupFor(const Control& control) {
  auto found = byControl_.find(control.Parent);
  if (found != byControl_.end()) {
    if (Fl_Group* group = found->second->ChildGroup()) return *group;
  }
  // On the form, or on a control that holds no widgets: placed by its position all the same.
  return client_;
}

void FormWindow::BuildNewControls() {
  Fl_Group* current = Fl_Group::current();
  Fl_Group::current(nullptr);
  bool menusChanged = false;
  const auto& components = form_.Components();
  for (; built_ < components.size(); ++built_) {
    Control& control = *components[built_];
    if (control.Type == Kind::MenuItem) {
      menusChanged = true;
      continue;
    }
    std::unique_ptr<Binding> binding = CreateBinding(control, GroupFor(control));
    if (!binding) continue;
    byControl_[&control] = binding.get();
    bindings_.push_back(std::move(binding));
  }
  if (menusChanged && menu_) menu_->Rebuild();
  Fl_Group::current(current);
}

void FormWindow::SyncWindow() {
  if (form_.Caption != caption_ || Application.Title != title_) {
    caption_ = form_.Caption;
    // A task bar would show the application's title, as the platform's does.
    title_ = Application.Title;
    window_.label(caption_.c_str(), title_.c_str());
  }
  if (form_.Width != clientWidth_ || form_.Height != clientHeight_) {
    clientWidth_ = form_.Width;
    clientHeight_ = form_.Height;
    int height = clientHeight_ + kMenuBarHeight;
    window_.size_range(clientWidth_, height, clientWidth_, height);
    window_.size(clientWidth_, height);
    client_.resize(0, kMenuBarHeight, clientWidth_, clientHeight_);
    menu_->Widget().resize(0, 0, clientWidth_, kMenuBarHeight);
  }
}

void FormWindow::SyncFocus() {
  const Control* wanted = form_.ActiveControl;
  auto found = byControl_.find(wanted);
  if (!wanted || found == byControl_.end()) {
    shownFocus_ = wanted;
    return;
  }
  if (wanted == shownFocus_) {
    // FLTK hands the focus on by itself, to the next widget that takes it, when the focused
    // one is hidden or disabled for a moment; it comes back to the control that has it.
    Fl_Widget* focus = Fl::focus();
    if (!focus || !window_.contains(focus) || found->second->Widget().contains(focus)) return;
  }
  // A control that cannot take the focus yet (its panel still hidden) gets it when it can.
  Binding& binding = *found->second;
  Fl_Widget* before = Fl::focus();
  if (!window_.shown() || !binding.Widget().take_focus()) return;
  shownFocus_ = wanted;
  if (!before || !binding.Widget().contains(before)) binding.FocusedByProgram();
}

// A dialog that opens under a still mouse covers the control the mouse was on; FLTK would
// go on taking that control for the one under the mouse and show its hint above the dialog.
// The mouse is moved on the spot, as a user's nudge would, to find what lies there now.
void FormWindow::SyncBelowMouse() {
  Fl_Widget* below = Fl::belowmouse();
  if (!below || below->window() != &window_ || Fl::pushed() || Fl::grab() || Fl::modal()) {
    return;
  }
  Fl_Widget* top = WidgetAtMouse(window_);
  if (!top || top->contains(below) || below->contains(top)) {
    movedFor_ = nullptr;
    return;
  }
  // Once for each widget: one that FLTK would not take for the one under the mouse must not
  // make every update move the mouse again.
  if (top == movedFor_) return;
  movedFor_ = top;
  Fl::handle(FL_MOVE, &window_);
}

}  // namespace ui::fltk
