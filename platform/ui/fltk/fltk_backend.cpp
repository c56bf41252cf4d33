#include "platform/ui/fltk/fltk_backend.h"

#include <memory>
#include <string>
#include <vector>

#include <FL/Fl.H>
#include <FL/Fl_Tooltip.H>
#include <FL/Fl_Window.H>

#include "platform/ui/application.h"
#include "platform/ui/fltk/error_box.h"
#include "platform/ui/fltk/form_window.h"
#include "platform/ui/fltk/shortcut_keys.h"
#include "platform/ui/fltk/user_events.h"
#include "platform/ui/form.h"
#include "platform/ui/user_input.h"

namespace ui::fltk {

namespace {

constexpr double kHintDelaySeconds = 0.5;
constexpr int kHintPixels = 11;
constexpr int kCloseKey = FL_F + 4;

class FltkBackend;
// The one backend, for the event hook, which FLTK calls without context.
FltkBackend* installed = nullptr;

class FltkBackend : public Backend {
 public:
  FltkBackend() {
    Fl_Tooltip::delay(kHintDelaySeconds);
    Fl_Tooltip::size(kHintPixels);
    Fl::event_dispatch(DispatchEvent);
  }

  void FormCreated(Form& form) override {
    windows_.push_back(std::make_unique<FormWindow>(form));
    Fl::check();
  }

  void ProcessMessages() override {
    SyncAll();
    Fl::check();
    RunPending();
  }

  void WaitForMessage() override {
    SyncAll();
    // Sleeps until the next event; Fl::wait returns at once when there is no window at all.
    if (!HasUserActions()) Fl::wait();
    RunPending();
    SyncAll();
  }

  void ShowErrorBox(const std::string& caption, const std::string& text) override {
    SyncAll();
    ShowErrorMessage(caption, text);
  }

  void Repaint(Control& control) override {
    SyncAll();
    for (const auto& window : windows_) window->Redraw(control);
    Fl::flush();
  }

 private:
  void SyncAll() {
    for (const auto& window : windows_) window->Sync();
  }

  void RunPending() {
    RunUserActions([this] { SyncAll(); });
  }

  FormWindow* WindowOf(const Fl_Window* shown) const {
    for (const auto& window : windows_) {
      if (&window->Window() == shown) return window.get();
    }
    return nullptr;
  }

  // Keys reach the menu's shortcuts before the focused widget, as on the platform, where an
  // edit never sees a Ctrl+C that closes the games list. Alt+F4 closes the window also where
  // no window manager takes it. An Enter that no widget wanted stays where it is: FLTK would
  // move the focus on with it (out of the directory list that it has just opened).
  //
  // While input that came before the key still waits to run (a click on the "Close" that
  // unlocks the menus, read in the same round), the controls do not yet show what that input
  // will make of them: a shortcut of any menu item then waits its turn too, and finds its item
  // usable or not when it runs.
  static int DispatchEvent(int event, Fl_Window* target) {
    if (event == FL_SHORTCUT && installed && installed->WindowOf(target) && IsEnterEvent()) {
      return 1;
    }
    if (event == FL_KEYBOARD && installed && !Fl::modal() && !Fl::grab()) {
      if (FormWindow* window = installed->WindowOf(target)) {
        if (Fl::event_key() == kCloseKey && Fl::event_state(FL_ALT)) {
          Application.Terminate();
          return 1;
        }
        std::string keys = KeysOfEvent();
        Form& form = window->Model();
        bool shortCut =
            HasUserActions() ? form.HasShortCut(keys) : form.FindShortCut(keys) != nullptr;
        if (shortCut) {
          PostUserAction([&form, keys] { PressKeysAsUser(form, keys); });
          return 1;
        }
      }
    }
    return Fl::handle_(event, target);
  }

  std::vector<std::unique_ptr<FormWindow>> windows_;
};

}  // namespace

void InstallFltkBackend() {
  // Lives to the end of the process: the windows are never torn down before exit.
  if (!installed) installed = new FltkBackend();
  Application.SetBackend(installed);
}

}  // namespace ui::fltk
