// Opening a games list with "Load", cancelling, reloading and closing it.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "platform/rtl/attributes.h"
#include "platform/rtl/file_ops.h"
#include "platform/rtl/text.h"
#include "platform/ui/user_input.h"
#include "storage/sizes.h"
#include "tests/support/games_dir.h"
#include "tests/support/window_fixture.h"
#include "window/games_list.h"
#include "window/main_controls_lock.h"

namespace {

// Takes a games list through its life in the main window: opened with Load, cancelled, reloaded,
// closed, and met empty, vanished or hidden. GamesDir and GamesListPath outlive the window, so the
// fixture clears them before a test starts. MakeGamesDir writes a ul.cfg with its part files, and
// OpenAndLoad then works the open dialog in the order it needs: show, move, choose, load. The
// tests read the two paths, the controls and the notices together, because a load or a close
// touches several of them and leaves others alone on purpose.
const RecordFields kGood{"Good Game", "SLUS_200.62", 1, 0x14};
const RecordFields kOther{"Other Game", "SLES_500.01", 2, 0x14};
const RecordFields kThird{"A Third Game", "SCES_500.02", 1, 0x12};

class GamesListTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    GamesDir.clear();
    GamesListPath.clear();
  }

  // A directory with a ul.cfg of these games, all their parts present.
  std::string MakeGamesDir(const std::string& relative, const std::vector<RecordFields>& games) {
    std::vector<std::vector<int64_t>> sizes;
    // The two arguments mean that many copies of PartSize: kOther, with two parts, gets {PartSize,
    // PartSize}.
    for (const RecordFields& game : games) sizes.emplace_back(game.PartCount, PartSize);
    WriteGamesDir(drive_, relative, games, sizes);
    return drive_.Win(relative.empty() ? "" : relative);
  }

  // What the open dialog does: show it, move to Dir, choose ul.cfg, Load.
  void OpenAndLoad(const std::string& dir) {
    Form1->Opendriver1Click();
    Form1->DirectoryListBox2->SetDirectory(dir);
    ui::FileListBox& files = *Form1->FileListBox1;
    // The part files lie in the same directory, so a count of 1 also shows that the file list
    // offers ul.cfg alone. A failed ASSERT leaves this helper but not the test that called it,
    // whose own checks still run.
    ASSERT_EQ(files.Count(), 1);
    // The file list follows the directory list, so the choice has to come after SetDirectory.
    files.SetItemIndex(0);
    Form1->Button19Click();
  }
};

TEST_F(GamesListTest, OpeningLocksAndGivesTheDriveListTheFocus) {
  // Hidden first, as in a new window, so the check below shows that opening the dialog brings the
  // table into view.
  Form1->ListBox1->Visible = false;
  Form1->Opendriver1Click();
  EXPECT_TRUE(Form1->ListBox1->Visible);
  EXPECT_TRUE(Form1->Panel5->Visible);
  EXPECT_TRUE(Form1->ComboBoxEx1->Focused());
  EXPECT_FALSE(Form1->File1->Enabled);
  EXPECT_EQ(Form1->ComboBoxEx1->Text, std::string(1, drive_.Letter()) + ":\\");
}

TEST_F(GamesListTest, LoadShowsTheGamesAndUnlocks) {
  std::string dir = MakeGamesDir("g/", {kGood, kOther});
  OpenAndLoad(dir);
  // GamesDir ends in a backslash, and the path of the list is GamesDir with the file name put
  // straight after it.
  EXPECT_EQ(GamesDir, drive_.Win("g\\"));
  EXPECT_EQ(GamesListPath, drive_.Win("g\\ul.cfg"));
  EXPECT_FALSE(Form1->Panel5->Visible);
  EXPECT_TRUE(Form1->ListBox1->Visible);
  EXPECT_EQ(Form1->ListBox1->Count(), 2);
  EXPECT_TRUE(Form1->ListBox1->Focused());
  // With games loaded the whole directory is shown, neither padded nor cut.
  EXPECT_EQ(Form1->Button4->Caption, "Games in " + GamesDir);
  EXPECT_EQ(Form1->Label5->Caption, "2");
  EXPECT_EQ(Form1->Label7->Caption, "1");
  // Describes the first game and not the table: the one part of kGood is 1.00 G, while both games
  // together would give 3.00 G.
  EXPECT_EQ(Form1->Label8->Caption, "1.00 G");
  EXPECT_EQ(Form1->ListBox1->Hint, "Game in OK status.");
  EXPECT_TRUE(Form1->Close1->Enabled);
  EXPECT_TRUE(Form1->Button12->Enabled);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(GamesListTest, AListAtADriveRootHasTheRootAsItsDirectory) {
  std::string dir = MakeGamesDir("", {kGood});
  OpenAndLoad(dir);
  // The root already ends in a backslash and must not get a second one, in GamesDir or in the path
  // below.
  EXPECT_EQ(GamesDir, std::string(1, drive_.Letter()) + ":\\");
  EXPECT_EQ(GamesListPath, std::string(1, drive_.Letter()) + ":\\ul.cfg");
}

TEST_F(GamesListTest, AnEmptyListIsReportedAndLeavesOnlyTheMenus) {
  std::string dir = drive_.MakeDir("g/");
  // The file exists with zero bytes, so the dialog can offer and choose it. The failure comes from
  // the load itself.
  WriteBytes(drive_.Host("g/ul.cfg"), "");
  OpenAndLoad(dir);
  EXPECT_EQ(TakeNotices(),
            std::vector<std::string>{"The file could not be read, it is empty or in use."});
  // The directory is taken over even though nothing was loaded, which is why Close1 is enabled
  // below while the table and its buttons are not.
  EXPECT_EQ(GamesDir, drive_.Win("g\\"));
  // Padded to 32 characters while nothing was loaded.
  EXPECT_EQ(Form1->Button4->Caption, "Games in T:\\g\\                  ");
  EXPECT_TRUE(Form1->Close1->Enabled);
  EXPECT_TRUE(Form1->File1->Enabled);
  EXPECT_FALSE(Form1->Button1->Enabled);
  EXPECT_FALSE(Form1->ListBox1->Enabled);
}

TEST_F(GamesListTest, ALongDirectoryShowsItsFirst23CharactersUntilGamesAreLoaded) {
  std::string dir = drive_.MakeDir("a-directory-with-a-long-name/");
  WriteBytes(drive_.Host("a-directory-with-a-long-name/ul.cfg"), "");
  OpenAndLoad(dir);
  // "Games in " has 9 characters and 23 of the directory follow, which gives the same 32 that a
  // shorter caption is padded to.
  EXPECT_EQ(Form1->Button4->Caption, "Games in " + dir.substr(0, 23));
}

TEST_F(GamesListTest, LoadWithNothingChosenKeepsTheDialogOpen) {
  std::string dir = MakeGamesDir("g/", {kGood});
  Form1->Opendriver1Click();
  Form1->DirectoryListBox2->SetDirectory(dir);
  EXPECT_EQ(Form1->FileListBox1->ItemIndex(), -1);
  // A leftover code from an earlier action. Load has to clear it even when it has nothing to load,
  // or the old notice could be taken for its own.
  NoticeCode = NoticeWriteFailed;
  Form1->Button19Click();
  EXPECT_TRUE(Form1->Panel5->Visible);
  EXPECT_EQ(NoticeCode, kNoticeNone);
  EXPECT_TRUE(GamesDir.empty());
}

TEST_F(GamesListTest, AHiddenReadOnlyListIsOfferedAndLoads) {
  std::string dir = MakeGamesDir("g/", {kGood});
  // FileSetAttr returns 0 on success. That the file is offered is checked inside OpenAndLoad,
  // which expects one entry in the file list.
  ASSERT_EQ(rtl::FileSetAttr(dir + "ul.cfg", rtl::faReadOnly | rtl::faHidden), 0);
  OpenAndLoad(dir);
  EXPECT_EQ(Form1->ListBox1->Count(), 1);
}

TEST_F(GamesListTest, CancelUnlocksAsTheTableAllows) {
  Form1->Opendriver1Click();
  Form1->Button20Click();
  EXPECT_FALSE(Form1->Panel5->Visible);
  EXPECT_TRUE(Form1->File1->Enabled);
  // No game is loaded, so the unlock gives back the menus but not the reload button.
  EXPECT_FALSE(Form1->Button12->Enabled);

  OpenAndLoad(MakeGamesDir("g/", {kGood}));
  // The second cancel happens over a loaded table, so the same handler now enables the reload
  // button and focuses the table.
  Form1->Opendriver1Click();
  Form1->Button20Click();
  EXPECT_TRUE(Form1->Button12->Enabled);
  EXPECT_TRUE(Form1->ListBox1->Focused());
}

TEST_F(GamesListTest, ReloadReadsTheFileAgain) {
  std::string dir = MakeGamesDir("g/", {kGood});
  OpenAndLoad(dir);
  // The file changes behind the open list. Reload must go back to the disk and replace the old
  // line: 2 games, where appending would give 3.
  WriteBytes(drive_.Host("g/ul.cfg"), MakeGamesList({kGood, kOther}));
  Form1->Button12Click();
  EXPECT_EQ(Form1->ListBox1->Count(), 2);
  EXPECT_EQ(Form1->Label5->Caption, "2");
}

TEST_F(GamesListTest, AReloadOfAVanishedFileEmptiesTheTable) {
  std::string dir = MakeGamesDir("g/", {kGood});
  OpenAndLoad(dir);
  // Kept to show that the failed reload leaves the caption alone, unlike a first load that fails,
  // which pads it.
  const std::string header = Form1->Button4->Caption;
  std::filesystem::remove(drive_.Host("g/ul.cfg"));
  Form1->Button12Click();
  EXPECT_EQ(TakeNotices(),
            std::vector<std::string>{"The file could not be read, it is empty or in use."});
  EXPECT_EQ(Form1->ListBox1->Count(), 0);
  // The list still counts as open after the failure: the directory stays, although the table is
  // empty and disabled.
  EXPECT_EQ(GamesDir, dir);
  EXPECT_EQ(Form1->Button4->Caption, header);
  EXPECT_TRUE(Form1->File1->Enabled);
  EXPECT_FALSE(Form1->ListBox1->Enabled);
}

// What a user does while a reload checks the parts of its first game.
struct InputDuringReload {
  const char* Name;
  // Returns whether the input reached its control. The test expects false, since the reload keeps
  // the controls locked.
  std::function<bool()> Input;
};

void PrintTo(const InputDuringReload& c, std::ostream* os) {
  *os << c.Name;
}

class InputDuringReloadTest : public GamesListTest,
                              public ::testing::WithParamInterface<InputDuringReload> {};

TEST_P(InputDuringReloadTest, WaitsUntilTheTableIsWhole) {
  const std::string dir = MakeGamesDir("g/", {kGood, kOther, kThird});
  OpenAndLoad(dir);
  // Starts as true, so an input that was never run fails the test as surely as one that got
  // through.
  bool reached = true;
  // Queued before the reload starts, so that it arrives while the handler is still at work.
  // InHandler then runs the click as an event handler.
  backend_->Later(1, [&] { reached = GetParam().Input(); });
  InHandler([] { Form1->Button12Click(); });
  EXPECT_FALSE(reached);
  // An input that got through would leave its trace here: a second reload could change the count,
  // a close would empty GamesDir, and an open would show Panel5.
  EXPECT_EQ(Form1->ListBox1->Count(), 3);
  EXPECT_EQ(GamesDir, dir);
  EXPECT_FALSE(Form1->Panel5->Visible);
  EXPECT_TRUE(Form1->File1->Enabled);
  EXPECT_TRUE(Form1->Button12->Enabled);
  EXPECT_TRUE(Form1->ListBox1->Focused());
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, InputDuringReloadTest,
    ::testing::Values(
        InputDuringReload{"Reload", [] { return ui::ClickAsUser(*Form1->Button12); }},
        InputDuringReload{"CloseTheList", [] { return ui::PressKeysAsUser(*Form1, "ctrl+c"); }},
        InputDuringReload{"OpenAList", [] { return ui::PressKeysAsUser(*Form1, "ctrl+a"); }},
        InputDuringReload{"ClickAGame", [] { return ui::ClickAsUser(*Form1->ListBox1); }}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(GamesListTest, ALoadKeepsTheFileOrderInAListLeftSorted) {
  const std::string dir = MakeGamesDir("g/", {kOther, kGood});
  // In a sorted list "Good Game" would move ahead of "Other Game". The file order has to survive,
  // because it is the order of the records in ul.cfg.
  Form1->ListBox1->SetSorted(true);
  OpenAndLoad(dir);
  ASSERT_EQ(Form1->ListBox1->Count(), 2);
  // Copy counts characters from 1, and "Other Game" is 10 long. The line goes on after the name,
  // so only its beginning is compared.
  EXPECT_EQ(rtl::Copy(Form1->ListBox1->Item(0), 1, 10), "Other Game");
  EXPECT_EQ(rtl::Copy(Form1->ListBox1->Item(1), 1, 9), "Good Game");
}

TEST_F(GamesListTest, AReloadWithNoListOpenReadsNothing) {
  // A stray ul.cfg in the current directory must not be taken for the list.
  MakeGamesDir("stray/", {kGood});
  ASSERT_TRUE(rtl::SetCurrentDir(drive_.Win("stray")));
  ReloadGamesList();
  EXPECT_EQ(Form1->ListBox1->Count(), 0);
  // Having no list open is not a read error, so the notice about an unreadable file must not
  // appear either.
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(GamesListTest, CloseForgetsTheList) {
  OpenAndLoad(MakeGamesDir("g/", {kGood}));
  // One entry in the history and its menu item enabled, so that the checks below show what the
  // close does to them.
  Form1->ListBox5->Add("GAME:  Good Game [option: Copy] ");
  Form1->Historialdecopiado1->Enabled = true;
  Form1->Close1Click();
  EXPECT_TRUE(GamesDir.empty());
  // The path is left as it was, so GamesDir is what tells whether a list is open. Code that goes
  // by GamesListPath would still see the closed list.
  EXPECT_EQ(GamesListPath, drive_.Win("g\\ul.cfg"));
  EXPECT_EQ(Form1->ListBox1->Count(), 0);
  EXPECT_TRUE(Form1->ListBox1->Visible);
  EXPECT_FALSE(Form1->ListBox1->Enabled);
  EXPECT_EQ(Form1->Button4->Caption, "Games in");
  for (ui::Label* value : {Form1->Label5, Form1->Label7, Form1->Label8, Form1->Label9}) {
    EXPECT_EQ(value->Caption, "0");
  }
  EXPECT_FALSE(Form1->Close1->Enabled);
  // The close locks first, so the history item goes even with entries in the history.
  EXPECT_FALSE(Form1->Historialdecopiado1->Enabled);
  EXPECT_FALSE(Form1->Informegeneral1->Enabled);
  EXPECT_TRUE(Form1->ConvertirISOajuego1->Enabled);
  EXPECT_TRUE(Form1->File1->Enabled);
  EXPECT_FALSE(Form1->Button1->Enabled);
}

TEST_F(GamesListTest, ForgettingTheListKeepsAHistoryItemThatHasEntries) {
  // Both passes use the same window, so the body sets again whatever the previous close changed,
  // and clears the history entry of the first pass.
  for (bool withHistory : {true, false}) {
    GamesDir = drive_.Win("g\\");
    Form1->ListBox1->Add("a game");
    Form1->ListBox5->Clear();
    if (withHistory) Form1->ListBox5->Add("GAME:  Good Game [option: Copy] ");
    Form1->Historialdecopiado1->Enabled = true;
    Form1->Informegeneral1->Enabled = true;
    Form1->Close1->Enabled = true;
    // A stale code, to show that closing clears it.
    NoticeCode = NoticeWriteFailed;
    // Called directly, without the lock that Close1Click takes first, so here the history item
    // follows its entries: one entry keeps it enabled, none disables it.
    CloseGamesList();
    EXPECT_EQ(Form1->Historialdecopiado1->Enabled, withHistory);
    EXPECT_FALSE(Form1->Informegeneral1->Enabled);
    EXPECT_FALSE(Form1->Close1->Enabled);
    EXPECT_EQ(NoticeCode, kNoticeNone);
    EXPECT_TRUE(GamesDir.empty());
    EXPECT_EQ(Form1->ListBox1->Count(), 0);
  }
}

}  // namespace
