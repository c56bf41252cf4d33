/*
 * Runs Xvfb as a child for the lifetime of a VirtualDisplay. The constructor blocks until the
 * server has written its display number to a pipe, or notes why it did not; the destructor ends
 * the child. RequestWindowClose is independent of that object: it opens its own X connection to
 * the named display.
 */
#include "tests/gui/virtual_display.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <X11/Xlib.h>

#include <string>

namespace {

// Applies to each wait for a byte from the pipe, not to the whole start.
constexpr int kStartMilliseconds = 20000;
constexpr int kExecFailed = 127;
constexpr char kLibX11[] = "libX11.so.6";

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height) {
  int fds[2];
  if (pipe(fds) != 0) {
    failure_ = "no pipe";
    return;
  }
  std::string fd = std::to_string(fds[1]);
  std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  pid_ = fork();
  if (pid_ == 0) {
    close(fds[0]);
    // A process group of its own keeps a Ctrl+C in the terminal from reaching the server before
    // the test has finished with it.
    setpgid(0, 0);
    int null = open("/dev/null", O_RDWR);
    if (null >= 0) {
      dup2(null, STDIN_FILENO);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
    }
    // -displayfd: the server takes a free display number and writes it to the pipe once it
    // accepts clients.
    execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten",
           "tcp", static_cast<char*>(nullptr));
    // Reached only when execlp fails. _exit skips the exit handlers and buffered output copied
    // from the test process; the pipe closes, and the parent reads its end.
    _exit(kExecFailed);
  }
  // While the parent held this end open, read would never report the end of the pipe after Xvfb
  // died.
  close(fds[1]);
  if (pid_ < 0) {
    close(fds[0]);
    failure_ = "cannot fork";
    return;
  }
  std::string number;
  for (;;) {
    pollfd ready{fds[0], POLLIN, 0};
    if (poll(&ready, 1, kStartMilliseconds) <= 0) {
      failure_ = "Xvfb gave no display number in time";
      break;
    }
    char c = 0;
    if (read(fds[0], &c, 1) != 1) {
      failure_ = "Xvfb ended before it accepted clients";
      break;
    }
    if (c == '\n') break;
    // Digits gather until the newline: "99" and a newline become ":99".
    number += c;
  }
  close(fds[0]);
  if (failure_.empty() && !number.empty()) {
    name_ = ":" + number;
  } else if (failure_.empty()) {
    failure_ = "Xvfb gave an empty display number";
  }
}

VirtualDisplay::~VirtualDisplay() {
  // Also guards kill: a pid of -1 would signal every process the user may signal. A server that
  // started but gave no number still has its pid here and is ended too.
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  waitpid(pid_, &status, 0);
}

bool RequestWindowClose(const std::string& display, unsigned long window, std::string& error) {
  // Loaded at run time: the test program is not linked with X11, only the window is.
  void* x11 = dlopen(kLibX11, RTLD_NOW | RTLD_LOCAL);
  if (!x11) {
    error = std::string("cannot load ") + kLibX11;
    return false;
  }
  auto openDisplay = reinterpret_cast<Display* (*)(const char*)>(dlsym(x11, "XOpenDisplay"));
  auto internAtom =
      reinterpret_cast<Atom (*)(Display*, const char*, Bool)>(dlsym(x11, "XInternAtom"));
  auto sendEvent =
      reinterpret_cast<Status (*)(Display*, Window, Bool, long, XEvent*)>(dlsym(x11, "XSendEvent"));
  auto sync = reinterpret_cast<int (*)(Display*, Bool)>(dlsym(x11, "XSync"));
  auto closeDisplay = reinterpret_cast<int (*)(Display*)>(dlsym(x11, "XCloseDisplay"));
  bool sent = false;
  if (!openDisplay || !internAtom || !sendEvent || !sync || !closeDisplay) {
    error = "libX11 lacks a function";
  } else if (Display* connection = openDisplay(display.c_str())) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = internAtom(connection, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(internAtom(connection, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    // With an empty event mask the X server delivers the event to the client that created the
    // window, which is the program under test.
    sent = sendEvent(connection, window, False, NoEventMask, &event) != 0;
    sync(connection, False);
    closeDisplay(connection);
    if (!sent) error = "XSendEvent failed";
  } else {
    error = "cannot open display " + display;
  }
  dlclose(x11);
  return sent;
}
