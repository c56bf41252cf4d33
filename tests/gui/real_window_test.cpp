// The real program under a private X server: its window comes up as described, closing it
// ends the program with exit code 0, and its shortcuts and keys work through FLTK.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/ui/fltk/window_metrics.h"
#include "tests/gui/real_window.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr int kClientWidth = 500;
constexpr int kClientHeight = 324;
constexpr int kWindowHeight = kClientHeight + ui::fltk::kMenuBarHeight;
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
