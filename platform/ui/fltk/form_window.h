// A form shown as a top-level FLTK window: a menu bar over the client area, one widget for
// each control, kept in step with the model by Sync.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <FL/Fl_Double_Window.H>

#include "platform/ui/fltk/binding.h"
#include "platform/ui/fltk/menu_bar.h"
#include "platform/ui/fltk/stacked_group.h"
#include "platform/ui/form.h"

namespace ui::fltk {

class FormWindow {
 public:
  // Builds the window and shows it, centred on the screen.
  explicit FormWindow(Form& form);
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  Form& Model() const { return form_; }
  Fl_Window& Window() const { return window_; }
  // Brings every widget up to date with the model; cheap when little has changed.
  void Sync();
  // Marks the control's widget to be drawn again.
  void Redraw(const Control& control);

 private:
  void BuildNewControls();
  void SyncWindow();
  void SyncFocus();
  void SyncBelowMouse();
  Fl_Group& GroupFor(const Control& control);

  Form& form_;
  Fl_Double_Window& window_;
  StackedGroup& client_;
  std::unique_ptr<MenuBar> menu_;
  std::vector<std::unique_ptr<Binding>> bindings_;
  std::unordered_map<const Control*, Binding*> byControl_;
  std::size_t built_ = 0;
  std::string caption_;
  std::string title_;
  int clientWidth_ = 0;
  int clientHeight_ = 0;
  const Control* shownFocus_ = nullptr;
  // The widget at a still mouse for which the widget under it was last looked up again.
  const Fl_Widget* movedFor_ = nullptr;
};

}  // namespace ui::fltk
