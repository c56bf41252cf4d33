// The status line, the header, the pending notice and the hint of the focused game.
#include <gtest/gtest.h>

#include "storage/sizes.h"
#include "tests/support/game_lines.h"
#include "tests/support/window_fixture.h"
#include "window/status_line.h"

namespace {

class StatusLineTest : public WindowTest {
 protected:
  // The list is made visible by hand, since these tests add lines directly and do not go through
  // the menu item that shows it.
  void SetUp() override {
    WindowTest::SetUp();
    Form1->ListBox1->Visible = true;
  }
  void AddLine(const std::string& line) { Form1->ListBox1->Add(line); }
};

TEST_F(StatusLineTest, AnEmptyTableChangesNothingAndShowsNoNotice) {
  // Each value is one that a refresh would overwrite, so finding it unchanged proves that the
  // refresh left early.
  Form1->Label5->Caption = "7";
  Form1->ListBox1->Hint = "old hint";
  ui::Application.Title = "Copying.50% (1/2)";
  NoticeCode = NoticeWriteFailed;
  RefreshStatusLine();
  EXPECT_EQ(Form1->Label5->Caption, "7");
  EXPECT_EQ(Form1->Button4->Caption, "Games dir.    ");
  EXPECT_EQ(Form1->ListBox1->Hint, "old hint");
  EXPECT_EQ(ui::Application.Title, "Copying.50% (1/2)");
  // The notice is not dropped: its code stays pending for a refresh that finds lines in the table.
  EXPECT_EQ(NoticeCode, NoticeWriteFailed);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(StatusLineTest, CountsSizesHeaderAndTitle) {
  AddLine(MakeGameLine("One", true, "1.37", "SLUS_200.62"));
  AddLine(MakeGameLine("Two", true, "4.00", "SLES_500.01"));
  AddLine(MakeGameLine("Three", true, "2.50", "SLES_500.02"));
  // Only the first two games are selected: 1.37 + 4.00 gives the "5.37 G" below, and the 2.50 of
  // the third counts only in the total of 3 games.
  Form1->ListBox1->SetSelected(0, true);
  Form1->ListBox1->SetSelected(1, true);
  GamesDir = "T:\\" + std::string(47, 'd') + "\\";  // 50 characters
  // A title left by a job, which the refresh must replace with the plain program name.
  ui::Application.Title = "ISO.10% (1/3)";
  RefreshStatusLine();
  EXPECT_EQ(Form1->Label5->Caption, "3");
  EXPECT_EQ(Form1->Label7->Caption, "2");
  EXPECT_EQ(Form1->Label8->Caption, "5.37 G");
  // The header has room for the first 29 characters of the directory after the 9 of "Games in ";
  // the button's hint carries the whole path.
  EXPECT_EQ(Form1->Button4->Caption, "Games in " + GamesDir.substr(0, 29));
  EXPECT_EQ(Form1->Button4->Hint, GamesDir);
  EXPECT_EQ(Form1->Label9->Caption, FormatGigabytes(kGigabytesOfDrive, "T", 0));
  EXPECT_EQ(ui::Application.Title, "Kelvane");

  // With nothing selected the size reads a bare "0", not "0.00 G".
  Form1->ListBox1->ClearSelection();
  RefreshStatusLine();
  EXPECT_EQ(Form1->Label8->Caption, "0");
  EXPECT_EQ(Form1->Label7->Caption, "0");
}

TEST_F(StatusLineTest, ShowsAPendingNoticeWhenTheTableHasLines) {
  AddLine(MakeGameLine("One", true, "1.00", "SLUS_200.62"));
  NoticeCode = NoticeWriteFailed;
  RefreshStatusLine();
  EXPECT_EQ(TakeNotices(),
            std::vector<std::string>{"It was impossible to write to disc,verify copy protection."});
  // Showing the notice uses up its code, so the next refresh does not repeat it.
  EXPECT_EQ(NoticeCode, kNoticeNone);
}

TEST_F(StatusLineTest, ATableEmptiedWhileItsNoticeIsUpEndsTheRefreshQuietly) {
  AddLine(MakeGameLine("One", true, "1.00", "SLUS_200.62"));
  Form1->ListBox1->Hint = "old hint";
  NoticeCode = NoticeWriteFailed;
  // Whatever stays usable beneath the notice may empty the table meanwhile.
  backend_->Later(1, [] { Form1->ListBox1->Clear(); });
  // The refresh waits inside the notice while the callback clears the table. It must look at the
  // table again afterwards: the focused line is gone, so the old hint stays and no error may come
  // up.
  InHandler([] { RefreshStatusLine(); });
  EXPECT_EQ(TakeNotices().size(), 1u);
  EXPECT_EQ(Form1->ListBox1->Hint, "old hint");
  EXPECT_EQ(ui::Application.Title, "Kelvane");
}

struct HintCase {
  const char* Name;
  bool Ok;
  // For an OK game this is its id. For a BAD one it is the map of its parts, with a dot for each
  // missing part: "12.45" lacks the third of five, "12345" has them all.
  const char* IdOrMap;
  const char* Hint;
  bool ButtonsEnabled;
};

void PrintTo(const HintCase& c, std::ostream* os) {
  *os << c.Name;
}

class GameHintTest : public StatusLineTest, public ::testing::WithParamInterface<HintCase> {};

TEST_P(GameHintTest, FollowsTheFocusedGame) {
  const HintCase& c = GetParam();
  AddLine(MakeGameLine("Other", true, "1.00", "SLUS_200.62"));
  AddLine(MakeGameLine("Focused", c.Ok, "1.00", c.IdOrMap));
  Form1->ListBox1->SetItemIndex(1);
  // The buttons start at the opposite of the expected state, so the check passes only if the
  // update really sets them.
  Form1->Button1->Enabled = !c.ButtonsEnabled;
  Form1->Button35->Enabled = !c.ButtonsEnabled;
  Form1->Button36->Enabled = !c.ButtonsEnabled;
  UpdateGameHint();
  EXPECT_EQ(Form1->ListBox1->Hint, c.Hint);
  EXPECT_EQ(Form1->Button1->Enabled, c.ButtonsEnabled);
  EXPECT_EQ(Form1->Button35->Enabled, c.ButtonsEnabled);
  EXPECT_EQ(Form1->Button36->Enabled, c.ButtonsEnabled);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, GameHintTest,
    ::testing::Values(
        HintCase{"BadWithMissingPart", false, "12.45",
                 "The imcomplete game cannot be recovered, delete and reinstall.", false},
        HintCase{"BadWithAllParts", false, "12345",
                 "In this game, the field ul.cfg has been changed, select Recover in the Menu.",
                 false},
        HintCase{"OkWithoutId", true, "",
                 "Apparently in OK status, it does not run without Region and Code.", true},
        HintCase{"OkWithId", true, "SLUS_200.62", "Game in OK status.", true}),
    [](const auto& info) { return std::string(info.param.Name); });

// The second game has a part missing and would disable the buttons on its own. With two selected
// no single status applies, so the hint is emptied and the buttons are enabled.
TEST_F(StatusLineTest, TwoSelectedGamesEnableTheButtonsWhateverTheirStatus) {
  AddLine(MakeGameLine("Good", true, "1.00", "SLUS_200.62"));
  AddLine(MakeGameLine("Broken", false, "", "1."));
  Form1->ListBox1->SetSelected(0, true);
  Form1->ListBox1->SetSelected(1, true);
  Form1->ListBox1->Hint = "old hint";
  UpdateGameHint();
  EXPECT_EQ(Form1->ListBox1->Hint, "");
  EXPECT_TRUE(Form1->Button1->Enabled);
  EXPECT_TRUE(Form1->Button35->Enabled);
  EXPECT_TRUE(Form1->Button36->Enabled);
}

// A dialog or a job that holds the games list also holds these three, however many games are
// selected: "Copy/Move" would open its dialog beside the progress panel.
TEST_F(StatusLineTest, OkGamesLeaveTheButtonsAloneWhileTheListIsDisabled) {
  AddLine(MakeGameLine("Good", true, "1.00", "SLUS_200.62"));
  AddLine(MakeGameLine("Fine", true, "1.00", "SLUS_200.63"));
  // Disabling the list is how a dialog or a job holds it, and here it has to outweigh the OK
  // status of the games.
  Form1->ListBox1->Enabled = false;
  for (int selected : {1, 2}) {
    SCOPED_TRACE(std::to_string(selected) + " selected");
    for (int i = 0; i < selected; ++i) Form1->ListBox1->SetSelected(i, true);
    UpdateGameHint();
    EXPECT_FALSE(Form1->Button1->Enabled);
    EXPECT_FALSE(Form1->Button35->Enabled);
    EXPECT_FALSE(Form1->Button36->Enabled);
  }
  EXPECT_EQ(Form1->ListBox1->Hint, "");
}

}  // namespace
