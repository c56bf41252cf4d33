// The tested-games list kept through the real window: F2 opens it over the window, and an entry
// typed into its dialog reaches the file.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "tests/gui/real_window.h"
#include "tests/support/storage_fixture.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kShowLimit = 10s;
constexpr auto kWriteLimit = 10s;
// Inside a strip, clear of its border and its text.
constexpr int kInset = 4;

ClientPoint InsetOf(const std::string& name) {
  ClientRect rect = RectOf(name);
  return {rect.X + kInset, rect.Y + kInset};
}

class TestedGamesWindowTest : public RealWindowTest {
 protected:
  bool Shows(const std::string& strip) {
    return ColourAt(TakeScreenshot(window_, "tested.png"), InsetOf(strip)) == kCaptionBlue;
  }
  std::string FileBytes() const { return ReadBytes((root_ / "kelvane.ljs").string()); }

  std::string window_;
};

TEST_F(TestedGamesWindowTest, AnEntryAddedInTheWindowReachesTheFile) {
  WriteBytes((root_ / "kelvane.ljs").string(), "Zelda\r\n");
  StartProgram();
  window_ = FindMainWindow();
  ASSERT_FALSE(window_.empty());
  PressKeys(window_, "F2");
  ASSERT_TRUE(WaitUntil([&] { return Shows("Panel17"); }, kShowLimit));
  ClickAt(window_, CentreOf("Button44"));
  ASSERT_TRUE(WaitUntil([&] { return Shows("Panel39"); }, kShowLimit));
  Tool({"xdotool", "type", "--window", window_, "Alpha"});
  ClickAt(window_, CentreOf("RadioButton6"));
  ClickAt(window_, CentreOf("Button47"));
  EXPECT_TRUE(WaitUntil([&] { return FileBytes() == "*Alpha\r\nZelda\r\n"; }, kWriteLimit))
      << FileBytes();
  KeepScreenshot(TakeScreenshot(window_, "tested_games.png"));
}

}  // namespace
