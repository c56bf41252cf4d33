// The real program under a private X server: its window comes up as described, closing it
// ends the program with exit code 0, and its shortcuts and keys work through FLTK.
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ui/fltk/window_metrics.h"
#include "tests/gui/child_process.h"
#include "tests/gui/virtual_display.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int kScreenWidth = 1024;
constexpr int kScreenHeight = 768;
constexpr int kClientWidth = 500;
constexpr int kClientHeight = 324;
constexpr int kWindowHeight = kClientHeight + ui::fltk::kMenuBarHeight;
// The caption as a pattern for xdotool: the whole name, its dot and brackets taken literally.
constexpr char kCaptionPattern[] = "^Kelvane ver 1\\.02 \\(English\\)$";
constexpr auto kWindowLimit = 30s;
constexpr auto kToolLimit = 20s;
constexpr auto kExitLimit = 10s;
constexpr auto kPaintLimit = 10s;
// Time for the program to act on a key that must not end it.
constexpr auto kSettleTime = 500ms;
// Rows of the client area above the header buttons show nothing but the background picture.
constexpr int kPictureOnlyRows = 60;
// A picture has many shades; a blank area has one.
constexpr int kMinPictureColours = 20;
// The right end of the menu bar, where no menu lies.
constexpr int kEmptyMenuWidth = 100;
constexpr int kMenuBarInset = 2;

constexpr const char* kTools[] = {"Xvfb", "xdotool", "xwininfo", "xprop", "import", "convert"};

struct Geometry {
  int X = -1;
  int Y = -1;
  int Width = -1;
  int Height = -1;
};

// The number after Label on its line of xwininfo's report, -1 when missing.
int ReadField(const std::string& report, const std::string& label) {
  std::size_t at = report.find(label);
  if (at == std::string::npos) return -1;
  return std::atoi(report.c_str() + at + label.size());
}

class RealWindowTest : public testing::Test {
 protected:
  void SetUp() override {
    for (const char* tool : kTools) {
      if (!HasProgram(tool)) {
        GTEST_SKIP() << "The real window needs " << tool
                     << " (packages xvfb, xauth, xdotool, x11-utils, imagemagick)";
      }
    }
    display_ = std::make_unique<VirtualDisplay>(kScreenWidth, kScreenHeight);
    if (!display_->Started()) GTEST_SKIP() << "Xvfb did not start: " << display_->Failure();
    char pattern[] = "/tmp/kelvane-gui-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
  }

  void TearDown() override {
    program_.reset();
    display_.reset();
    if (!root_.empty()) fs::remove_all(root_);
  }

  Environment DisplayEnv() const { return {{"DISPLAY", display_->Name()}}; }

  void StartProgram() {
    Environment env = DisplayEnv();
    env["KELVANE_DRIVES"] = "C=" + root_.string();
    program_ = std::make_unique<ChildProcess>(std::vector<std::string>{KELVANE_PROGRAM_PATH}, env,
                                              root_.string());
    ASSERT_TRUE(program_->Started());
  }

  // The id of the main window, found by its caption; empty when it does not come up.
  std::string FindMainWindow() {
    ToolResult found =
        RunTool({"xdotool", "search", "--sync", "--onlyvisible", "--name", kCaptionPattern},
                DisplayEnv(), kWindowLimit);
    std::istringstream lines(found.Out);
    std::string id;
    std::getline(lines, id);
    return id;
  }

  std::string Tool(const std::vector<std::string>& argv) {
    ToolResult result = RunTool(argv, DisplayEnv(), kToolLimit);
    EXPECT_EQ(result.ExitCode, 0) << argv[0] << " failed";
    return result.Out;
  }

  Geometry GeometryOf(const std::string& window) {
    std::string report = Tool({"xwininfo", "-id", window});
    return {ReadField(report, "Absolute upper-left X:"),
            ReadField(report, "Absolute upper-left Y:"), ReadField(report, "Width:"),
            ReadField(report, "Height:")};
  }

  // The number of distinct colours in a part of the picture.
  int ColoursIn(const fs::path& picture, int x, int y, int width, int height) {
    std::string crop = std::to_string(width) + "x" + std::to_string(height) + "+" +
                       std::to_string(x) + "+" + std::to_string(y);
    return std::atoi(
        Tool({"convert", picture.string(), "-crop", crop, "+repage", "-format", "%k", "info:"})
            .c_str());
  }

  // The keys go to the window as events of their own (xdotool's XSendEvent). Xdotool fails
  // when the program ends on the press and the window is gone before the release.
  // Into the build tree, for a look at the window; replaced whole, never seen half written.
  static void KeepScreenshot(const fs::path& taken) {
    fs::path kept = fs::path(KELVANE_BINARY_DIR) / "screenshots" / taken.filename();
    fs::create_directories(kept.parent_path());
    fs::path part = kept;
    part += "." + std::to_string(getpid());
    fs::copy_file(taken, part, fs::copy_options::overwrite_existing);
    fs::rename(part, kept);
  }

  void PressKeys(const std::string& window, const std::string& keys) {
    RunTool({"xdotool", "key", "--window", window, keys}, DisplayEnv(), kToolLimit);
  }

  std::unique_ptr<VirtualDisplay> display_;
  std::unique_ptr<ChildProcess> program_;
  fs::path root_;
};

TEST_F(RealWindowTest, ShowsItsFixedCentredWindowAndEndsWithZeroWhenClosed) {
  StartProgram();
  std::string window = FindMainWindow();
  ASSERT_FALSE(window.empty()) << "no window named \"Kelvane ver 1.02 (English)\" came up";

  // No window manager: the X window is the client area under the menu bar.
  Geometry geometry = GeometryOf(window);
  EXPECT_EQ(geometry.Width, kClientWidth);
  EXPECT_EQ(geometry.Height, kWindowHeight);
  EXPECT_EQ(geometry.X, (kScreenWidth - kClientWidth) / 2);
  EXPECT_EQ(geometry.Y, (kScreenHeight - kWindowHeight) / 2);
  std::string size = std::to_string(kClientWidth) + " by " + std::to_string(kWindowHeight);
  std::string hints = Tool({"xprop", "-id", window, "WM_NORMAL_HINTS"});
  EXPECT_NE(hints.find("minimum size: " + size), std::string::npos) << hints;
  EXPECT_NE(hints.find("maximum size: " + size), std::string::npos) << hints;
  // The task bar's text is the application's title.
  EXPECT_NE(Tool({"xprop", "-id", window, "WM_ICON_NAME"}).find("\"Kelvane\""), std::string::npos);

  // The background picture is decoded and drawn (the first paint may follow the mapping by
  // a moment), and it stays below the menu bar, which shows its own plain colour right of the
  // menus.
  fs::path screenshot = root_ / "main_window.png";
  int pictureColours = 0;
  auto deadline = std::chrono::steady_clock::now() + kPaintLimit;
  do {
    fs::remove(screenshot);
    Tool({"import", "-window", window, screenshot.string()});
    ASSERT_TRUE(fs::exists(screenshot));
    pictureColours =
        ColoursIn(screenshot, 0, ui::fltk::kMenuBarHeight, kClientWidth, kPictureOnlyRows);
  } while (pictureColours < kMinPictureColours && std::chrono::steady_clock::now() < deadline);
  KeepScreenshot(screenshot);
  EXPECT_GE(pictureColours, kMinPictureColours);
  EXPECT_EQ(ColoursIn(screenshot, kClientWidth - kEmptyMenuWidth, kMenuBarInset, kEmptyMenuWidth,
                      ui::fltk::kMenuBarHeight - 2 * kMenuBarInset),
            1);

  std::string error;
  ASSERT_TRUE(RequestWindowClose(display_->Name(), std::stoul(window), error)) << error;
  EXPECT_EQ(program_->WaitFor(kExitLimit), std::optional<int>(0));
}

TEST_F(RealWindowTest, EscapeLeavesTheWindowOpenAndCtrlSEndsWithOne) {
  StartProgram();
  std::string window = FindMainWindow();
  ASSERT_FALSE(window.empty());

  PressKeys(window, "Escape");
  EXPECT_FALSE(program_->WaitFor(kSettleTime).has_value()) << "Escape ended the program";

  PressKeys(window, "ctrl+s");
  EXPECT_EQ(program_->WaitFor(kExitLimit), std::optional<int>(1));
}

}  // namespace
