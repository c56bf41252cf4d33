/*
 * Plays the part of the user for a program without a display. Inside a handler, a wait round first
 * runs queued input that has come due, then lets a responder click, and throws when neither is
 * possible and nothing is queued. Outside handlers the message loop draws on TopLevelInput
 * instead. The count of answers in a row ties these paths together: anything other than a
 * responder's click resets it.
 */
#include "platform/ui/headless/headless_backend.h"

#include <iostream>
#include <memory>
#include <utility>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/user_input.h"

namespace ui::headless {

namespace {

// A wait whose responders have answered this often with nothing else running will never end.
constexpr int kMaxAnswersInARow = 1000;

// Owns the backend that the application points to.
std::unique_ptr<HeadlessBackend> installed;

}  // namespace

void HeadlessBackend::Later(int n, std::function<void()> input) {
  // Each pass lowers the countdown before testing it, so 1 runs at the next pass and 3 at the
  // third.
  pending_.push_back({n < 1 ? 1 : n, std::move(input)});
}

void HeadlessBackend::Respond(const std::string& panel, const std::string& control) {
  responders_.push_back({panel, control});
}

void HeadlessBackend::ClearResponders() {
  responders_.clear();
}

std::vector<ErrorBox> HeadlessBackend::TakeErrors() {
  return std::exchange(errors_, {});
}

void HeadlessBackend::FormCreated(Form& form) {
  form_ = &form;
}

void HeadlessBackend::ProcessMessages() {
  // The program processing its messages means the last wait has ended.
  answersInARow_ = 0;
  RunDueInput();
}

void HeadlessBackend::WaitForMessage() {
  // A handler called straight from a test waits like one dispatched by the loop.
  if (Application.WaitsInMessageLoop()) {
    answersInARow_ = 0;
    // No source and an exhausted source both end the application; Later input is not counted down
    // on this branch.
    if (!TopLevelInput || !TopLevelInput()) Application.Terminate();
    return;
  }
  if (RunDueInput()) return;
  if (Answer()) {
    // The 1000th answer in a row still passes; the 1001st click is made and then throws.
    if (++answersInARow_ > kMaxAnswersInARow) {
      throw UnansweredWait("a wait goes on although responders answered it " +
                           std::to_string(kMaxAnswersInARow) +
                           " times; showing panels: " + DescribeShowingPanels());
    }
    return;
  }
  // This round has already lowered the countdowns, so further rounds will bring the queued input
  // due.
  if (!pending_.empty()) return;
  throw UnansweredWait(
      "nothing answers a wait (no later input pending, no responder's panel showing); showing "
      "panels: " +
      DescribeShowingPanels());
}

void HeadlessBackend::ShowErrorBox(const std::string& caption, const std::string& text) {
  errors_.push_back({caption, text});
  std::ostream& log = ErrorLog ? *ErrorLog : std::cerr;
  log << "error: " << caption << ": " << text << std::endl;
}

bool HeadlessBackend::RunDueInput() {
  // Due input leaves the queue before any of it runs, because it may call Later or process
  // messages itself, which changes pending_ and would invalidate the iterator.
  std::vector<std::function<void()>> due;
  for (auto it = pending_.begin(); it != pending_.end();) {
    if (--it->Countdown <= 0) {
      due.push_back(std::move(it->Input));
      it = pending_.erase(it);
    } else {
      ++it;
    }
  }
  if (!due.empty()) answersInARow_ = 0;
  for (const auto& input : due) Application.DispatchInput(input);
  return !due.empty();
}

bool HeadlessBackend::Answer() {
  if (!form_) return false;
  for (const Responder& responder : responders_) {
    Control* panel = form_->FindComponent(responder.Panel);
    // A panel that does not exist or is hidden is passed over, so responders may be set up before
    // the form has it.
    if (!panel || !panel->IsShowing()) continue;
    Control* control = form_->FindComponent(responder.Control);
    if (control && ClickAsUser(*control)) return true;
  }
  return false;
}

std::string HeadlessBackend::DescribeShowingPanels() const {
  std::string text;
  if (form_) {
    for (const auto& control : form_->Components()) {
      if (control->Type != Kind::Panel || !control->IsShowing()) continue;
      if (!text.empty()) text += ", ";
      text += control->Name;
      if (!control->Caption.empty()) text += " \"" + control->Caption + "\"";
    }
  }
  return text.empty() ? "none" : text;
}

HeadlessBackend& InstallHeadlessBackend() {
  auto fresh = std::make_unique<HeadlessBackend>();
  // The application is switched to the new backend before the assignment below destroys the
  // previous one; references to that one end here.
  Application.SetBackend(fresh.get());
  installed = std::move(fresh);
  return *installed;
}

}  // namespace ui::headless
