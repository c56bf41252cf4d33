// The program's window without a display, as the benchmarks drive it: a notice that a job shows
// is closed at once, so nothing waits for an answer.
#pragma once

#include <memory>

#include "platform/ui/application.h"
#include "platform/ui/headless/headless_backend.h"
#include "window/main_window.h"

namespace bench {

class HeadlessWindow {
 public:
  HeadlessWindow() {
    ui::headless::HeadlessBackend& backend = ui::headless::InstallHeadlessBackend();
    ui::Application.Initialize();
    window_ = std::make_unique<TForm1>();
    Form1 = window_.get();
    ui::Application.FormCreated(*Form1);
    backend.Respond("Panel18", "Button27");
    // As the first opening of a list leaves it: a notice's "Close" gives it the focus.
    Form1->ListBox1->Visible = true;
  }
  ~HeadlessWindow() { Form1 = nullptr; }
  HeadlessWindow(const HeadlessWindow&) = delete;
  HeadlessWindow& operator=(const HeadlessWindow&) = delete;

 private:
  std::unique_ptr<TForm1> window_;
};

}  // namespace bench
