#include "platform/ui/application.h"

#include <iostream>
#include <stdexcept>

#include "platform/rtl/failure.h"

namespace ui {

ApplicationObject Application;

namespace {

// Counts a running handler for as long as it runs, also when it ends by an exception.
class HandlerScope {
 public:
  explicit HandlerScope(int& depth) : depth_(depth) { ++depth_; }
  ~HandlerScope() { --depth_; }
  HandlerScope(const HandlerScope&) = delete;
  HandlerScope& operator=(const HandlerScope&) = delete;

 private:
  int& depth_;
};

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
  struct Running {
    bool& flag;
    explicit Running(bool& f) : flag(f) { flag = true; }
    ~Running() { flag = false; }
  } running(running_);
  while (!Terminated()) HandleMessage();
}

void ApplicationObject::Dispatch(const Event& handler) {
  if (!handler) return;
  HandlerScope scope(depth_);
  try {
    handler();
  } catch (const rtl::Failure& failure) {
    ShowErrorBox(failure.what());
  }
}

void ApplicationObject::ShowErrorBox(const std::string& text) {
  if (backend_) {
    backend_->ShowErrorBox(Title, text);
  } else {
    std::cerr << "error: " << Title << ": " << text << '\n';
  }
}

}  // namespace ui
