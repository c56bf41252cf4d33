// A backend without a display: input comes from a queue that tests and the script driver fill,
// waits are answered by standing responders, and error boxes are recorded.
#pragma once

#include <functional>
#include <iosfwd>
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

// Message processing is ProcessMessages, and each round of a wait inside a handler
// (WaitForMessage while a handler runs); both run the Later input that has come due, through the
// dispatcher as input (DispatchInput), so that the user's actions in it meet the handler that
// runs as a user's would. A wait round that runs none lets the first responder whose panel shows
// (and whose control can be clicked) answer; with nothing to run, no answer and no Later input
// pending it throws UnansweredWait, as it does when responders have answered 1000 rounds in a row
// with nothing else running (their clicks do not end the wait). The message loop itself (no handler
// running) takes TopLevelInput.
class HeadlessBackend : public Backend {
 public:
  // Runs Input at the N-th message processing from now (1, or anything less: the next).
  void Later(int n, std::function<void()> input);
  // From now on, whenever a wait finds the panel visible, the control is clicked as a user would.
  void Respond(const std::string& panel, const std::string& control);
  void ClearResponders();
  // Drops the Later input not run yet.
  void ClearLater() { pending_.clear(); }
  // Where the message loop takes its input while no handler runs: returns false when there is
  // no more, which terminates the application. Without one the loop terminates at once.
  std::function<bool()> TopLevelInput;
  // Where error boxes are also written, as "error: CAPTION: TEXT"; null for standard error.
  std::ostream* ErrorLog = nullptr;

  // The error boxes shown since the last call.
  std::vector<ErrorBox> TakeErrors();
  // Later input not run yet.
  bool HasPendingInput() const { return !pending_.empty(); }
  // The form last created; it must live while this backend answers waits.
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
  std::string DescribeShowingPanels() const;

  Form* form_ = nullptr;
  std::vector<Pending> pending_;
  std::vector<Responder> responders_;
  std::vector<ErrorBox> errors_;
  // Responder answers since anything else ran: a wait they never end is stuck.
  int answersInARow_ = 0;
};

// Installs a fresh headless backend as the application's and returns it.
HeadlessBackend& InstallHeadlessBackend();

}  // namespace ui::headless
