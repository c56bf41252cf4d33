// The general information panel, and the help and about panels opened from the menus.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "storage/game_record.h"
#include "storage/name_hash.h"
#include "storage/sizes.h"
#include "tests/support/game_lines.h"
#include "tests/support/window_fixture.h"
#include "window/drive_lists.h"
#include "window/games_list.h"
#include "window/general_info.h"

namespace {

using Texts = std::vector<std::string>;

// One line of a table: an OK game with its size and id, or a BAD one with its parts map.
struct Game {
  // Decides how IdOrMap is read and whether the line adds to the used space.
  bool Ok;
  // Text with two decimals, as the table shows it. The BAD lines of these tests leave it blank.
  const char* Size;
  const char* IdOrMap;
};

// Puts made-up lines straight into ListBox1, so the figures are computed from the text of the
// table with no games on disk. ListBox1 is the input, and the labels and ComboBoxEx7 are the
// output.
class GeneralInfoTest : public WindowTest {
 protected:
  void AddGames(const std::vector<Game>& games) {
    for (const Game& game : games) {
      // Numbered by the current count, so names stay distinct over several calls: after two lines
      // the next is "Game 2". Clearing the table starts again at "Game 0".
      const std::string name = "Game " + std::to_string(Form1->ListBox1->Count());
      Form1->ListBox1->Add(MakeGameLine(name, game.Ok, game.Size, game.IdOrMap));
    }
  }
  // Returns the entries and not the Text, which holds the title of the list.
  Texts Regions() const { return Form1->ComboBoxEx7->Entries(); }
};

struct InfoCase {
  const char* Name;
  std::vector<Game> Games;
  // The expected values are captions and are compared as text, so "4.00 G" and "4 G" would differ.
  const char* OkCount;
  const char* BadCount;
  const char* Total;
  const char* UsedSpace;
  // Compared in order, so a case also fixes the sequence in which regions are found.
  Texts Regions;
};

void PrintTo(const InfoCase& c, std::ostream* os) {
  *os << c.Name;
}

class GeneralInfoCaseTest : public GeneralInfoTest,
                            public ::testing::WithParamInterface<InfoCase> {};

TEST_P(GeneralInfoCaseTest, CountsSizesAndRegions) {
  const InfoCase& c = GetParam();
  AddGames(c.Games);
  // Called without opening the panel, so these cases test the figures apart from the lock and the
  // visibility.
  ComputeGeneralInformation();
  EXPECT_EQ(Form1->Label131->Caption, c.OkCount);
  EXPECT_EQ(Form1->Label132->Caption, c.BadCount);
  EXPECT_EQ(Form1->Label133->Caption, c.Total);
  EXPECT_EQ(Form1->Label139->Caption, c.UsedSpace);
  EXPECT_EQ(Regions(), c.Regions);
  // The title stays in the box even when regions were added or none was found.
  EXPECT_EQ(Form1->ComboBoxEx7->Text, "Included reg.");
}

// In the mixed table the OK lines give 1.37 + 4.00 = 5.37 G, while the BAD ones count toward 2 and
// 4 but add no size or region. A region is the first four characters of an id, so "SLUS_200.62"
// gives "SLUS" and the short "AB" takes two of the spaces after it. "slUs" and "SLUS" are one
// region, kept in the spelling met first. An OK line without an id still adds its 0.50 G.
INSTANTIATE_TEST_SUITE_P(
    Tables, GeneralInfoCaseTest,
    ::testing::Values(
        InfoCase{"MixedTable",
                 {{true, "1.37", "SLUS_200.62"},
                  {false, "", "12.45"},
                  {true, "4.00", "SLES_500.01"},
                  {false, "", "12345"}},
                 "2",
                 "2",
                 "4",
                 "5.37 G",
                 {"SLUS", "SLES"}},
        InfoCase{"RegionsInOrderOfFirstAppearance",
                 {{true, "1.00", "SLES_500.01"},
                  {true, "1.00", "SLUS_200.62"},
                  {true, "1.00", "SLES_500.02"},
                  {true, "1.00", "SCUS_973.28"}},
                 "4",
                 "0",
                 "4",
                 "4.00 G",
                 {"SLES", "SLUS", "SCUS"}},
        InfoCase{"LetterCaseGivesOneRegionSpelledAsTheFirst",
                 {{true, "1.00", "slUs_200.62"}, {true, "2.00", "SLUS_201.00"}},
                 "2",
                 "0",
                 "2",
                 "3.00 G",
                 {"slUs"}},
        InfoCase{"BadOnly",
                 {{false, "", "1."}, {false, "", "12345"}, {false, "", ""}},
                 "0",
                 "3",
                 "3",
                 "0.00 G",
                 {}},
        InfoCase{"OkWithoutIdAddsNoRegion",
                 {{true, "0.50", ""}, {true, "0.25", "SLPM_650.01"}},
                 "2",
                 "0",
                 "2",
                 "0.75 G",
                 {"SLPM"}},
        // A short id keeps the spaces that follow it.
        InfoCase{
            "ShortIdIsKeptUntrimmed", {{true, "1.00", "AB"}}, "1", "0", "1", "1.00 G", {"AB  "}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(GeneralInfoTest, IsRegionListedComparesUpperCased) {
  // One entry is stored in lower case and one in upper case, and both are asked for in the other
  // case, so both sides of the comparison must be converted.
  Form1->ComboBoxEx7->Add("slus");
  Form1->ComboBoxEx7->Add("SLES");
  EXPECT_TRUE(IsRegionListed("SLUS"));
  EXPECT_TRUE(IsRegionListed("sles"));
  EXPECT_FALSE(IsRegionListed("SCUS"));
  // The start of a listed region is not a match, since whole texts are compared.
  EXPECT_FALSE(IsRegionListed("SLU"));
}

struct DriveCase {
  const char* Name;
  const char* Dir;
  // Keeps the letter case of Dir: "t:\games\" gives "[ t:]" and not "[ T:]".
  const char* Label;
};

void PrintTo(const DriveCase& c, std::ostream* os) {
  *os << c.Name;
}

class DriveLabelTest : public GeneralInfoTest, public ::testing::WithParamInterface<DriveCase> {};

TEST_P(DriveLabelTest, ShowsTheLetterAndColonInBrackets) {
  // Set by hand, since no list is loaded here. The first two characters of the directory are the
  // ones shown.
  GamesDir = GetParam().Dir;
  AddGames({{true, "1.00", "SLUS_200.62"}});
  ComputeGeneralInformation();
  EXPECT_EQ(Form1->Label137->Caption, GetParam().Label);
}

INSTANTIATE_TEST_SUITE_P(Dirs, DriveLabelTest,
                         ::testing::Values(DriveCase{"DriveC", "C:\\games\\", "[ C:]"},
                                           DriveCase{"DriveRoot", "T:\\", "[ T:]"},
                                           DriveCase{"LowerCaseLetter", "t:\\games\\", "[ t:]"}),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(GeneralInfoTest, DriveSizesComeFromTheUpperCasedLetterOfTheGamesDirectory) {
  // Lower case on purpose. The label with the drive keeps this case, but the sizes must be asked
  // for with the letter T.
  GamesDir = "t:\\games\\";
  AddGames({{true, "1.00", "SLUS_200.62"}});
  ComputeGeneralInformation();
  // A lower-case letter names no drive: what its free space would show.
  EXPECT_NE(Form1->Label140->Caption, FormatGigabytes(kGigabytesOfDrive, "t", 0));
  EXPECT_EQ(Form1->Label141->Caption, FormatDiskSize('T'));
}

TEST_F(GeneralInfoTest, OpensLockedAndCloseUnlocks) {
  // One game is needed twice over: the panel does not open on an empty table, and the unlock gives
  // the table and its buttons back only when it has lines.
  AddGames({{true, "1.00", "SLUS_200.62"}});
  Form1->Informegeneral1Click();
  EXPECT_TRUE(Form1->Panel48->Visible);
  EXPECT_EQ(Form1->Label133->Caption, "1");
  // The menu item that opened the panel is locked too, so the panel cannot be opened a second time
  // over itself.
  EXPECT_FALSE(Form1->Informegeneral1->Enabled);
  EXPECT_FALSE(Form1->Button21->Enabled);
  EXPECT_FALSE(Form1->Help1->Enabled);
  EXPECT_FALSE(Form1->ListBox1->Enabled);
  Form1->Button64Click();
  EXPECT_FALSE(Form1->Panel48->Visible);
  EXPECT_TRUE(Form1->Informegeneral1->Enabled);
  EXPECT_TRUE(Form1->Button21->Enabled);
  EXPECT_TRUE(Form1->Help1->Enabled);
  EXPECT_TRUE(Form1->ListBox1->Enabled);
}

TEST_F(GeneralInfoTest, DoesNothingWithAnEmptyTable) {
  Form1->Informegeneral1Click();
  EXPECT_FALSE(Form1->Panel48->Visible);
  // The refusal leaves no lock behind. A lock taken here would have no panel whose button could
  // undo it.
  EXPECT_TRUE(Form1->File1->Enabled);
  EXPECT_TRUE(Form1->Help1->Enabled);
  // Both labels still hold their starting text, so nothing was computed either.
  EXPECT_EQ(Form1->Label133->Caption, "0");
  EXPECT_EQ(Form1->Label137->Caption, "");
}

TEST_F(GeneralInfoTest, ASecondOpeningShowsTheNewTableOnly) {
  AddGames({{true, "1.00", "SLUS_200.62"}, {true, "2.00", "SLES_500.01"}, {false, "", "1."}});
  Form1->Informegeneral1Click();
  Form1->Button64Click();
  // Stops here if the first opening went wrong, since the checks below mean something only when
  // there were old regions to replace.
  ASSERT_EQ(Regions(), (Texts{"SLUS", "SLES"}));
  Form1->ListBox1->Clear();
  // One OK line in place of two OK and one BAD. Figures or regions carried over would show as 3 OK
  // lines, 3.50 G, or SLUS and SLES ahead of SCUS.
  AddGames({{true, "0.50", "SCUS_973.28"}});
  Form1->Informegeneral1Click();
  EXPECT_EQ(Form1->Label131->Caption, "1");
  EXPECT_EQ(Form1->Label132->Caption, "0");
  EXPECT_EQ(Form1->Label133->Caption, "1");
  EXPECT_EQ(Form1->Label139->Caption, "0.50 G");
  EXPECT_EQ(Regions(), Texts{"SCUS"});
}

TEST_F(GeneralInfoTest, APickedRegionGivesWayToTheListsTitle) {
  AddGames({{true, "1.00", "SLUS_200.62"}});
  Form1->Informegeneral1Click();
  Form1->ComboBoxEx7->SetItemIndex(0);
  // Makes sure that the pick did change the text, so that the title found below was put back by
  // the handler.
  ASSERT_EQ(Form1->ComboBoxEx7->Text, "SLUS");
  Form1->ComboBoxEx7Click();
  EXPECT_EQ(Form1->ComboBoxEx7->Text, "Included reg.");
  EXPECT_EQ(Regions(), Texts{"SLUS"});
}

// The help and about panels: the menu item that opens one, the panel, and its button.
struct FixedPanelCase {
  const char* Name;
  // Members of TForm1 and not bound calls, since the window does not exist yet when the cases are
  // built.
  void (TForm1::*Open)();
  void (TForm1::*Close)();
  ui::Panel* TForm1::*Shown;
};

void PrintTo(const FixedPanelCase& c, std::ostream* os) {
  *os << c.Name;
}

class FixedPanelTest : public GeneralInfoTest,
                       public ::testing::WithParamInterface<FixedPanelCase> {};

TEST_P(FixedPanelTest, LocksWhileShownWithOrWithoutGames) {
  const FixedPanelCase& c = GetParam();
  // The empty pass has to come first, because the line added in the second pass stays in the
  // table.
  for (bool withGames : {false, true}) {
    SCOPED_TRACE(withGames ? "with games" : "without games");
    if (withGames) AddGames({{true, "1.00", "SLUS_200.62"}});
    (Form1->*c.Open)();
    EXPECT_TRUE((Form1->*c.Shown)->Visible);
    EXPECT_FALSE(Form1->File1->Enabled);
    // The lock is the same with and without games. What differs is the state that comes back after
    // it.
    EXPECT_FALSE(Form1->Utiles1->Enabled);
    EXPECT_FALSE(Form1->Help1->Enabled);
    EXPECT_FALSE(Form1->Button21->Enabled);
    EXPECT_FALSE(Form1->Informegeneral1->Enabled);
    (Form1->*c.Close)();
    EXPECT_FALSE((Form1->*c.Shown)->Visible);
    EXPECT_TRUE(Form1->File1->Enabled);
    EXPECT_TRUE(Form1->Utiles1->Enabled);
    EXPECT_TRUE(Form1->Help1->Enabled);
    // The menus return in both passes, but this button and the general information item follow the
    // table: off while it is empty, on once it has a line.
    EXPECT_EQ(Form1->Button21->Enabled, withGames);
    EXPECT_EQ(Form1->Informegeneral1->Enabled, withGames);
  }
}

// The names of the handlers mislead: About1Click opens the help, Panel26, and About2Click opens
// the about panel, Panel15.
INSTANTIATE_TEST_SUITE_P(Panels, FixedPanelTest,
                         ::testing::Values(FixedPanelCase{"Help", &TForm1::About1Click,
                                                          &TForm1::Button30Click, &TForm1::Panel26},
                                           FixedPanelCase{"About", &TForm1::About2Click,
                                                          &TForm1::Button26Click,
                                                          &TForm1::Panel15}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
