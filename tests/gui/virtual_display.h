// A private X server (Xvfb) for the tests that open the real window, on a display number that
// the server picks itself, so that tests running side by side never meet.
#pragma once

#include <sys/types.h>
#include <string>

class VirtualDisplay {
 public:
  VirtualDisplay(int width, int height);
  ~VirtualDisplay();
  VirtualDisplay(const VirtualDisplay&) = delete;
  VirtualDisplay& operator=(const VirtualDisplay&) = delete;

  bool Started() const { return !name_.empty(); }
  // Why it did not start.
  const std::string& Failure() const { return failure_; }
  // ":N", the value for DISPLAY.
  const std::string& Name() const { return name_; }

 private:
  pid_t pid_ = -1;
  std::string name_;
  std::string failure_;
};

// Asks the window to close as a window manager does, with a WM_DELETE_WINDOW message (there is
// no window manager under Xvfb). False, with the reason in Error, when it cannot be sent.
bool RequestWindowClose(const std::string& display, unsigned long window, std::string& error);
