// The real window driven with the mouse and the keys as a user drives it: clicks, keys and
// hints reach the controls they are meant for, and what a control draws stays beneath the
// dialogs that lie above it.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/ui/fltk/window_metrics.h"
#include "storage/name_hash.h"
#include "tests/gui/real_window.h"
#include "tests/support/record_bytes.h"
#include "tests/support/storage_fixture.h"

namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

constexpr auto kShowLimit = 10s;
constexpr auto kExitLimit = 10s;
constexpr auto kHintLimit = 5s;
constexpr int kPartBytes = 700 << 20;
constexpr int kDirectoryLineHeight = 13;
// Inside a panel or strip, clear of its border and its text.
constexpr int kInset = 4;
// The games list's lines end in spaces there; the drop-down arrow of a combo box.
constexpr int kRightEndInset = 6;
constexpr int kArrowInset = 8;
// Shift+Tab presses from the general information's "Close" to a header button beneath it.
constexpr int kPressesToHeader = 3;
// The "File" menu's title in the menu bar (window pixels).
constexpr int kFileMenuX = 15;

const std::vector<RecordFields> kGames = {
    {.Name = "Alpha Racing", .GameId = "SLES_123.45", .MediaType = 0x12},
    {.Name = "Beta Quest", .GameId = "SLUS_201.99", .MediaType = 0x12},
    {.Name = "Gamma Flight", .GameId = "SCES_500.01", .MediaType = 0x12},
};

ClientPoint InsetOf(const std::string& name) {
  ClientRect rect = RectOf(name);
  return {rect.X + kInset, rect.Y + kInset};
}

// The right end of a line of the games list, where no text lies.
ClientPoint GamesLine(int line) {
  ClientRect list = RectOf("ListBox1");
  return {list.X + list.Width - kRightEndInset,
          list.Y + line * kGamesLineHeight + kGamesLineHeight / 2};
}

ClientPoint FirstLineOf(const std::string& list) {
  return InsetOf(list);
}

ClientPoint DropArrowOf(const std::string& combo) {
  ClientRect rect = RectOf(combo);
  return {rect.X + rect.Width - kArrowInset, rect.Y + rect.Height / 2};
}

class WindowInputTest : public RealWindowTest {
 protected:
  // A ul.cfg of complete games in the root of drive C, where the open dialog starts, and after
  // them the games whose parts are missing.
  void WriteGamesList(const std::vector<RecordFields>& missing = {}) {
    std::vector<RecordFields> listed = kGames;
    listed.insert(listed.end(), missing.begin(), missing.end());
    WriteBytes((root_ / "ul.cfg").string(), MakeGamesList(listed));
    BuildCrcTable();
    for (const RecordFields& game : kGames) {
      std::string part = BuildPartFileName(BuildPartBaseName(RecordOf(game)), 0);
      WriteSparseFile((root_ / part).string(), kPartBytes);
    }
  }

  void StartWithGames() {
    WriteGamesList();
    StartProgram();
    window_ = FindMainWindow();
    ASSERT_FALSE(window_.empty());
    LoadGamesList();
  }

  fs::path Shot(const std::string& name = "window.png") { return TakeScreenshot(window_, name); }

  bool Shows(ClientPoint at, const std::string& hex) { return ColourAt(Shot(), at) == hex; }

  // Through the open dialog, as a user opens it; done when the games list shows its first
  // line selected, enabled.
  void LoadGamesList() {
    ChooseGamesListAndLoad();
    ASSERT_TRUE(WaitUntil([&] { return Shows(GamesLine(0), kNavy); }, kShowLimit));
  }

  void ChooseGamesListAndLoad() {
    PressKeys(window_, "ctrl+a");
    ASSERT_TRUE(WaitUntil([&] { return Shows(InsetOf("Panel1"), kCaptionBlue); }, kShowLimit));
    ClickAt(window_, FirstLineOf("FileListBox1"));
    ClickAt(window_, CentreOf("Button19"));
  }

  // The names in the ul.cfg, as the loaders read them.
  std::string FirstListedName() {
    std::string list = ReadBytes((root_ / "ul.cfg").string());
    return list.substr(0, list.find('\0'));
  }

  std::string window_;
};

TEST_F(WindowInputTest, APressOnADisabledMenuLosesNoLaterClick) {
  StartProgram();
  window_ = FindMainWindow();
  ASSERT_FALSE(window_.empty());
  // The help locks the menus.
  PressKeys(window_, "F1");
  ASSERT_TRUE(WaitUntil([&] { return Shows(InsetOf("Panel26"), kNavy); }, kShowLimit));

  ClickAtWindow(window_, kFileMenuX, ui::fltk::kMenuBarHeight / 2);
  ClickAt(window_, CentreOf("Button30"));
  // Only a window that the help's "Close" has unlocked ends on Ctrl+S.
  PressKeys(window_, "ctrl+s");
  EXPECT_EQ(program_->WaitFor(kExitLimit), std::optional<int>(1));
}

// The notice that "Load" brings up takes the focus on its "Close", so Enter answers it; the
// rename's edit offers its whole text, so what is typed replaces it; Tab and Enter press
// "Rename".
TEST_F(WindowInputTest, TheKeyboardAnswersAWaitAndPressesTheFocusedButton) {
  WriteGamesList({{.Name = "Delta Lost", .GameId = "SLES_400.04", .MediaType = 0x12}});
  StartProgram();
  window_ = FindMainWindow();
  ASSERT_FALSE(window_.empty());
  ChooseGamesListAndLoad();
  ASSERT_TRUE(WaitUntil([&] { return Shows(InsetOf("Panel18"), kNavy); }, kShowLimit));
  PressKeys(window_, "Return");
  ASSERT_TRUE(WaitUntil([&] { return Shows(GamesLine(0), kNavy); }, kShowLimit));

  ClickAt(window_, CentreOf("Button35"));
  ASSERT_TRUE(WaitUntil([&] { return Shows(InsetOf("Panel33"), kCaptionBlue); }, kShowLimit));
  TypeText(window_, "FFX");
  PressKeys(window_, "Tab");
  PressKeys(window_, "Return");
  EXPECT_TRUE(WaitUntil([&] { return FirstListedName() == "FFX"; }, kShowLimit))
      << FirstListedName();
}

TEST_F(WindowInputTest, EnterInTheGamesListKeepsItsSelection) {
  StartWithGames();
  ClickAt(window_, GamesLine(0));
  ClickAt(window_, GamesLine(1), "shift");
  PressKeys(window_, "Return");
  // The help comes after the Enter; it leaves the lines' right ends in sight.
  PressKeys(window_, "F1");
  fs::path shot;
  ASSERT_TRUE(WaitUntil(
      [&] {
        shot = Shot("enter_in_games_list.png");
        return ColourAt(shot, InsetOf("Panel26")) == kNavy;
      },
      kShowLimit));
  KeepScreenshot(shot);

  // Selected lines look alike (dimmed while the help is up), and unlike the one left out.
  EXPECT_EQ(ColourAt(shot, GamesLine(0)), ColourAt(shot, GamesLine(1)));
  EXPECT_NE(ColourAt(shot, GamesLine(1)), ColourAt(shot, GamesLine(2)));
}

TEST_F(WindowInputTest, AButtonBeneathAnOpenDialogStaysBeneathItWhenItRedraws) {
  StartWithGames();
  PressKeys(window_, "ctrl+g");
  ASSERT_TRUE(WaitUntil([&] { return Shows(InsetOf("Panel49"), kCaptionBlue); }, kShowLimit));
  // The dialog has the focus on its "Close". Shift+Tab takes it back to the regions list, then
  // out of the dialog: to the list kept outside the window, then to the header button beneath
  // the dialog's right end, which draws its focus anew.
  for (int press = 0; press < kPressesToHeader; ++press) PressKeys(window_, "shift+Tab");
  // The regions list drops down after the keys have been handled.
  ClickAt(window_, DropArrowOf("ComboBoxEx7"));
  ASSERT_TRUE(WaitUntil([&] { return CountOtherWindows(window_) > 0; }, kShowLimit));

  // Where the header lies beneath the dialog, on both sides of its title strip, the dialog
  // shows.
  ClientRect dialog = RectOf("Panel48");
  ClientRect header = RectOf("Button4");
  ClientRect strip = RectOf("Panel49");
  ClientPoint left{dialog.X + kInset, header.Y};
  ClientPoint right{strip.X + strip.Width + kInset, header.Y};
  int leftWidth = strip.X - kInset - left.X;
  int rightWidth = dialog.X + dialog.Width - kInset - right.X;
  fs::path shot;
  EXPECT_TRUE(WaitUntil(
      [&] {
        shot = Shot("dialog_above_header.png");
        return IsFilledWith(shot, left, leftWidth, header.Height - 1, kNavy) &&
               IsFilledWith(shot, right, rightWidth, header.Height - 1, kNavy);
      },
      kShowLimit));
  KeepScreenshot(shot);
}

TEST_F(WindowInputTest, TheHintOfAClickedGameShowsWhenTheMouseMovesOn) {
  StartWithGames();
  ClientPoint line = GamesLine(1);
  ClickAt(window_, line);
  MoveMouseTo(window_, {line.X - 2, line.Y});
  EXPECT_TRUE(WaitUntil([&] { return CountOtherWindows(window_) > 0; }, kHintLimit));
}

TEST_F(WindowInputTest, ADialogOpeningUnderTheStillMouseHidesTheHintsBeneathIt) {
  fs::create_directory(root_ / "copy");
  StartWithGames();
  ClickAt(window_, CentreOf("Button1"));
  ASSERT_TRUE(WaitUntil([&] { return Shows(InsetOf("Panel22"), kCaptionBlue); }, kShowLimit));
  // The destination: the directory below the root, the second line of the list.
  ClientPoint root = FirstLineOf("DirectoryListBox3");
  DoubleClickAt(window_, {root.X, root.Y + kDirectoryLineHeight});
  // "Copy" hides the copy dialog and the progress panel comes up where the mouse rests,
  // above the games list.
  ClickAt(window_, CentreOf("Button11"));
  ASSERT_TRUE(WaitUntil([&] { return Shows(InsetOf("Panel14"), kCaptionBlue); }, kShowLimit));
  KeepScreenshot(Shot("progress_under_still_mouse.png"));

  // No hint of the games list shows through the panel.
  EXPECT_FALSE(WaitUntil([&] { return CountOtherWindows(window_) > 0; }, kHintLimit));
}

}  // namespace
