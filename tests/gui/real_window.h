// The fixture of the tests that run the real program under a private X server: it starts the
// program with drive C mapped to a fresh directory, finds its window, drives it with xdotool
// and looks at screenshots of it.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/gui/child_process.h"
#include "tests/gui/virtual_display.h"

// The private X server's screen.
constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
// Colours of the program's look as screenshots read them, and the games list's line height.
constexpr char kNavy[] = "000080";
constexpr char kWhite[] = "FFFFFF";
constexpr char kCaptionBlue[] = "2F5FB3";
constexpr int kGamesLineHeight = 15;

struct Geometry {
  int X = -1;
  int Y = -1;
  int Width = -1;
  int Height = -1;
};

// A point of the form's client area, in pixels.
struct ClientPoint {
  int X = 0;
  int Y = 0;
};

struct ClientRect {
  int X = 0;
  int Y = 0;
  int Width = 0;
  int Height = 0;
};

// Where a control of the window's description lies, in client pixels.
ClientRect RectOf(const std::string& name);
ClientPoint CentreOf(const std::string& name);

class RealWindowTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  Environment DisplayEnv() const;
  void StartProgram();
  // The id of the main window, found by its caption; empty when it does not come up.
  std::string FindMainWindow();
  std::string Tool(const std::vector<std::string>& argv);
  Geometry GeometryOf(const std::string& window);
  // The number of distinct colours in a part of the picture (picture pixels).
  int ColoursIn(const std::filesystem::path& picture, int x, int y, int width, int height);
  // Into the build tree, for a look at the window; replaced whole, never seen half written.
  static void KeepScreenshot(const std::filesystem::path& taken);

  // The keys go to the window as events of their own (xdotool's XSendEvent). Xdotool fails
  // when the program ends on the press and the window is gone before the release.
  void PressKeys(const std::string& window, const std::string& keys);
  // Text typed into the window, the same way.
  void TypeText(const std::string& window, const std::string& text);
  // A click of the left button at a client point; Modifier ("shift", "ctrl") held meanwhile.
  void ClickAt(const std::string& window, ClientPoint at, const std::string& modifier = "");
  void DoubleClickAt(const std::string& window, ClientPoint at);
  void ClickAtWindow(const std::string& window, int x, int y);
  void MoveMouseTo(const std::string& window, ClientPoint at);
  // A screenshot of the window, menu bar included, under Name in the test's directory.
  std::filesystem::path TakeScreenshot(const std::string& window, const std::string& name);
  // Whether the client rectangle shows nothing but the colour ("000080").
  bool IsFilledWith(const std::filesystem::path& picture, ClientPoint corner, int width, int height,
                    const std::string& hex);
  // The colour of one client pixel, as "RRGGBB".
  std::string ColourAt(const std::filesystem::path& picture, ClientPoint at);
  // Visible top-level windows other than the main window: menus, hints, message boxes.
  int CountOtherWindows(const std::string& window);
  // Polls Condition until it holds or Limit has passed; its last answer.
  static bool WaitUntil(const std::function<bool()>& condition, std::chrono::milliseconds limit);

  std::unique_ptr<VirtualDisplay> display_;
  std::unique_ptr<ChildProcess> program_;
  std::filesystem::path root_;
};
