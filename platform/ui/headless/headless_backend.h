// A backend without a display: input comes from a queue that tests and the script driver fill,
// waits are answered by standing responders, and error boxes are recorded.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/ui/application.h"

namespace ui::headless {

// A wait found nothing that could ever answer it.
class UnansweredWait : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct ErrorBox {
  std::string Caption;
  std::string Text;
};

class HeadlessBackend : public Backend {
 public:
  // Runs Input at the N-th message processing from now (1: the next).
  void Later(int n, std::function<void()> input);
  // From now on, whenever a wait finds the panel visible, the control is clicked as a user would.
  void Respond(const std::string& panel, const std::string& control);
  void ClearResponders();
  // Where the message loop takes its input while no handler runs: returns false when there is
  // no more, which terminates the application. Without one the loop terminates at once.
  std::function<bool()> TopLevelInput;

  // The error boxes shown since the last call.
  std::vector<ErrorBox> TakeErrors();
  Form* MainForm() const { return form_; }

  void FormCreated(Form& form) override;
  void ProcessMessages() override;
  void WaitForMessage() override;
  void ShowErrorBox(const std::string& caption, const std::string& text) override;
  void Repaint(Control&) override {}

 private:
  struct Pending {
    int Countdown;
    std::function<void()> Input;
  };
  struct Responder {
    std::string Panel;
    std::string Control;
  };
  bool RunDueInput();
  bool Answer();

  Form* form_ = nullptr;
  std::vector<Pending> pending_;
  std::vector<Responder> responders_;
  std::vector<ErrorBox> errors_;
};

// Installs a fresh headless backend as the application's and returns it.
HeadlessBackend& InstallHeadlessBackend();

}  // namespace ui::headless
