// The application object: title, message processing, the message loop, termination, the error
// box, and the one dispatcher through which every user event runs.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace ui {

// What shows the controls and feeds them input: a real window or a script.
class Backend {
 public:
  virtual ~Backend() = default;
  // The form exists; a real window shows it now.
  virtual void FormCreated(Form& form) = 0;
  // Handles the input that is pending and returns; never blocks.
  virtual void ProcessMessages() = 0;
  // Handles input, waiting for some when none is pending (a real window sleeps meanwhile).
  virtual void WaitForMessage() = 0;
  // Shows the error box and returns when it is dismissed.
  virtual void ShowErrorBox(const std::string& caption, const std::string& text) = 0;
  // Paints the control now.
  virtual void Repaint(Control& control) = 0;
};

class ApplicationObject {
 public:
  std::string Title;
  std::string HelpFile;

  void SetBackend(Backend* backend) { backend_ = backend; }
  Backend* GetBackend() const { return backend_; }
  // Ready for a new run: not terminated.
  void Initialize();
  void FormCreated(Form& form);

  void ProcessMessages();
  // One round of a loop that waits for an answer: handles input, waiting for some.
  void HandleMessage();
  // The message loop: handles messages until Terminate; ends when the running handler returns.
  void Run();
  void Terminate() { terminated_ = true; }
  bool Terminated() const { return terminated_; }

  // Runs a user event. A Failure ends only this handler: the error box shows its message with
  // the title as caption, and the program goes on. However it ends, the answers it began end.
  void Dispatch(const Event& handler);
  // Runs input that a backend queued (a scripted action, or a test's own step) as Dispatch
  // does, but as no handler: the user's actions in it reach what they would with none running.
  void DispatchInput(const Event& input);
  // Handlers running now, nested ones counted.
  int HandlerDepth() const { return depth_; }

  // A handler that processes messages as it works is not to be interrupted: while one runs, the
  // user's input reaches only the control of the innermost answer begun and not ended (a wait's
  // panel, a job's "Cancel"), and what it holds; with none, nothing. While no handler runs,
  // input reaches whatever is usable.
  void BeginAnswer(const Control& answer);
  // Ends the innermost answer begun for Answer; none begun, nothing.
  void EndAnswer(const Control& answer);
  // True when the user's input may reach Control now, its own reach aside.
  bool AcceptsInput(const Control& control) const;
  // True while Run's loop itself, not a handler, waits for input.
  bool WaitsInMessageLoop() const { return running_ && depth_ == 0; }
  void ShowErrorBox(const std::string& text);

 private:
  void RunShowingFailure(const Event& event);

  Backend* backend_ = nullptr;
  bool terminated_ = false;
  int depth_ = 0;
  bool running_ = false;
  std::vector<const Control*> answers_;
};

extern ApplicationObject Application;

}  // namespace ui
