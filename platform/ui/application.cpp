/*
 * Runs the application's message loop and event handlers, leaving window work to an optional
 * backend. Dispatch counts nested handlers in depth_, and answers_ stacks the controls a handler
 * waits on; AcceptsInput reads both to decide which control may get input. A rtl::Failure leaving
 * a handler ends in an error box, while other exceptions travel on to the caller.
 */
#include "platform/ui/application.h"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <stdexcept>

#include "platform/rtl/failure.h"

namespace ui {

ApplicationObject Application;

namespace {

// Counts a running handler for as long as it runs, and ends the answers that it began, also
// when it ends by an exception.
class HandlerScope {
 public:
  HandlerScope(int& depth, std::vector<const Control*>& answers)
      : depth_(depth), answers_(answers), begun_(answers.size()) {
    ++depth_;
  }
  ~HandlerScope() {
    --depth_;
    // EndAnswer may already have left the list shorter than begun_; resizing then would add null
    // pointers, which AcceptsInput dereferences.
    if (answers_.size() > begun_) answers_.resize(begun_);
  }
  HandlerScope(const HandlerScope&) = delete;
  HandlerScope& operator=(const HandlerScope&) = delete;

 private:
  int& depth_;
  std::vector<const Control*>& answers_;
  const std::size_t begun_;
};

// Control is Holder or lies on it.
bool LiesOn(const Control* control, const Control& holder) {
  for (; control; control = control->Parent) {
    if (control == &holder) return true;
  }
  return false;
}

}  // namespace

void ApplicationObject::Initialize() {
  terminated_ = false;
}

void ApplicationObject::FormCreated(Form& form) {
  if (backend_) backend_->FormCreated(form);
}

void ApplicationObject::ProcessMessages() {
  if (backend_) backend_->ProcessMessages();
}

void ApplicationObject::HandleMessage() {
  // Without a backend no input can ever come, so a wait would spin for ever.
  if (!backend_) throw std::logic_error("A wait for input without a backend never ends");
  backend_->WaitForMessage();
}

void ApplicationObject::Run() {
  if (!backend_) return;
  // Clears running_ also when an exception leaves the loop.
  struct Running {
    bool& flag;
    explicit Running(bool& f) : flag(f) { flag = true; }
    ~Running() { flag = false; }
  } running(running_);
  while (!Terminated()) HandleMessage();
}

void ApplicationObject::Dispatch(const Event& handler) {
  if (!handler) return;
  HandlerScope scope(depth_, answers_);
  // The scope outlives this call, so the handler still counts as running while its error box
  // shows.
  RunShowingFailure(handler);
}

// Leaves depth_ alone: input by itself does not make AcceptsInput refuse other controls.
void ApplicationObject::DispatchInput(const Event& input) {
  if (input) RunShowingFailure(input);
}

void ApplicationObject::RunShowingFailure(const Event& event) {
  try {
    event();
  } catch (const rtl::Failure& failure) {
    ShowErrorBox(failure.what());
  }
}

void ApplicationObject::BeginAnswer(const Control& answer) {
  answers_.push_back(&answer);
}

void ApplicationObject::EndAnswer(const Control& answer) {
  auto begun = std::find(answers_.rbegin(), answers_.rend(), &answer);
  // base() of a reverse iterator points one past its element, hence the step first. An answer
  // already dropped by HandlerScope is ignored.
  if (begun != answers_.rend()) answers_.erase(std::next(begun).base());
}

// With depth_ 1 and no answer begun, everything is refused; with answers A then B, only B and
// controls on it pass.
bool ApplicationObject::AcceptsInput(const Control& control) const {
  if (depth_ == 0) return true;
  return !answers_.empty() && LiesOn(&control, *answers_.back());
}

void ApplicationObject::ShowErrorBox(const std::string& text) {
  if (backend_) {
    backend_->ShowErrorBox(Title, text);
  } else {
    std::cerr << "error: " << Title << ": " << text << '\n';
  }
}

}  // namespace ui
