// Restore space in process: the stray size's rounding, and what the analysis and the restore
// rest on, hold off and report.
#include "operations/restore_space.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/rtl/fault_seam.h"
#include "storage/games_list_file.h"
#include "storage/plain_text.h"
#include "storage/sizes.h"
#include "tests/support/games_dir.h"
#include "tests/support/undeletable_dir.h"
#include "tests/support/window_fixture.h"

namespace {

// Name becomes the suffix of the generated test's name, so googletest needs it unique and made of
// letters and digits alone. Bytes is the input and Text the whole expected string, unit included.
struct SizeCase {
  const char* Name;
  int64_t Bytes;
  const char* Text;
};

// The cases sit on and beside rounding boundaries. An eighth of PartSize is 0.125, a tie that must
// go up to 0.13; rounding ties to even would give 0.12. One byte less falls below the tie and
// gives 0.12. One byte short of a whole part carries into the integer digit and reads 1.00.
const SizeCase kSizes[] = {
    {"Nothing", 0, "0.00 G"},
    {"OneAndAHalf", PartSize * 3 / 2, "1.50 G"},
    {"AnEighthRoundsItsHalfUp", PartSize / 8, "0.13 G"},
    {"JustBelowAnEighth", PartSize / 8 - 1, "0.12 G"},
    {"ThreeEighths", PartSize * 3 / 8, "0.38 G"},
    {"JustBelowOne", PartSize - 1, "1.00 G"},
    {"TenAndAHalf", PartSize * 21 / 2, "10.50 G"},
};

void PrintTo(const SizeCase& c, std::ostream* os) {
  *os << c.Name;
}

class LostSpaceSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(LostSpaceSizeTest, RoundsToTheNearestHundredth) {
  EXPECT_EQ(FormatLostSpace(GetParam().Bytes), GetParam().Text);
}

INSTANTIATE_TEST_SUITE_P(Sizes, LostSpaceSizeTest, ::testing::ValuesIn(kSizes),
                         [](const auto& info) { return std::string(info.param.Name); });

const char kGamesWithErrors[] = "Games with errors, you can: Rest.Space/Try Recover.";
const RecordFields kKept{"Kept Game", "SLUS_200.62", 1, 0x14};
const RecordFields kAdded{"Added Game", "SLES_500.01", 1, 0x14};

class RestoreSpaceTest : public WindowTest {
 protected:
  // The simulated failure is switched by a free function, not held by the fixture, so it would
  // outlast the test that sets it. Resetting it here also covers a test that ends early on a
  // failed assertion.
  void TearDown() override {
    rtl::SimulateDeleteFailure(false);
    WindowTest::TearDown();
  }

  // T:\games\ with one OK game and a stray file, loaded.
  void SetUp() override {
    WindowTest::SetUp();
    WriteBytes(Games("ul.cfg"), MakeGamesList({kKept}));
    WriteParts(kKept, {PartSize / 2});
    WriteSparseFile(Games("ul.stray"), PartSize / 4);
    InHandler([] { LoadGamesListFile(GamesListPath); });
    // A fatal failure here keeps the test body from running against a list that did not load.
    ASSERT_EQ(Form1->ListBox1->Count(), 1);
  }

  // Names the first part alone, index 0, which is enough for kKept and kAdded because each has one
  // part.
  std::string PartOf(const RecordFields& game) const {
    return BuildPartFileName(BuildPartBaseName(RecordOf(game)), 0);
  }
};

TEST_F(RestoreSpaceTest, TheListIsReadAgainBeforeTheScan) {
  // Written since the load, as a recovery into this directory does.
  WriteBytes(Games("ul.cfg"), MakeGamesList({kKept, kAdded}));
  // The list loaded in SetUp lacks kAdded. An analysis resting on it would count this part as
  // stray, and Button13Click would then delete it.
  WriteParts(kAdded, {PartSize / 2});
  InHandler([] { Form1->Button10Click(); });
  EXPECT_EQ(Form1->ListBox1->Count(), 2);
  EXPECT_EQ(Form1->Label40->Caption, "3") << "ul.cfg and both games' parts";
  EXPECT_EQ(Form1->Label41->Caption, "1");
  InHandler([] { Form1->Button13Click(); });
  EXPECT_TRUE(HostFileExists(Games(PartOf(kAdded))));
  EXPECT_FALSE(HostFileExists(Games("ul.stray")));
}

// The user chose this with the games as they stand: the reload before the analysis neither tells
// of their errors again nor loses the user's place in the list.
TEST_F(RestoreSpaceTest, TheReloadShowsNoNoticeAndKeepsTheFocusedLine) {
  // The record counts two parts and one is written below, so loading this list has an error to
  // tell of.
  const RecordFields broken{"Broken Game", "SLES_500.02", 2, 0x14};
  WriteBytes(Games("ul.cfg"), MakeGamesList({kKept, kAdded, broken}));
  WriteParts(kAdded, {PartSize / 2});
  WriteParts(broken, {PartSize});
  InHandler([] { ReloadGamesList(); });
  // This proves that the directory does provoke the notice, so its absence after Button10Click
  // means something.
  ASSERT_EQ(TakeNotices(), std::vector<std::string>{kGamesWithErrors});
  ui::ListBox& games = *Form1->ListBox1;
  games.ClearSelection();
  games.SetSelected(1, true);
  games.SetSelected(2, true);
  games.SetItemIndex(2);
  InHandler([] { Form1->Button10Click(); });
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_TRUE(Form1->Panel3->Visible);
  EXPECT_EQ(games.ItemIndex(), 2);
  EXPECT_FALSE(games.Selected(0));
  EXPECT_TRUE(games.Selected(1));
  EXPECT_TRUE(games.Selected(2));
  EXPECT_EQ(Form1->Label7->Caption, "2") << "the status line counts the selection kept";
  InHandler([] { Form1->Button14Click(); });
  EXPECT_EQ(games.ItemIndex(), 2);
}

TEST_F(RestoreSpaceTest, AnOkGamesPartsAndTheListStayInWhateverLetterCaseTheDiskSpellsThem) {
  // On a host that tells letter case apart, neither file now has the spelling that the list and
  // the hash produce. An exact comparison would take both for strays; the expected count of 2 is
  // the list plus the part.
  std::filesystem::rename(Games("ul.cfg"), Games("UL.CFG"));
  std::filesystem::rename(Games(PartOf(kKept)), Games(UpperCaseAscii(PartOf(kKept))));
  InHandler([] { Form1->Button10Click(); });
  EXPECT_EQ(Form1->Label40->Caption, "2");
  InHandler([] { Form1->Button13Click(); });
  EXPECT_TRUE(Form1->Panel7->Visible);
  EXPECT_EQ(ReadBytes(Games("UL.CFG")), MakeGamesList({kKept}));
  EXPECT_TRUE(HostFileExists(Games(UpperCaseAscii(PartOf(kKept)))));
  EXPECT_FALSE(HostFileExists(Games("ul.stray")));
}

TEST_F(RestoreSpaceTest, TheMainControlsStayLockedUntilTheLastPanelCloses) {
  InHandler([] { Form1->Button10Click(); });
  std::vector<bool> usable;
  // The scan lets input through once, and again for each BAD game.
  backend_->Later(1, [&] {
    for (ui::Control* control :
         {static_cast<ui::Control*>(Form1->ListBox1), static_cast<ui::Control*>(Form1->Button7),
          static_cast<ui::Control*>(Form1->Button9), static_cast<ui::Control*>(Form1->Button12)}) {
      usable.push_back(control->Enabled);
    }
  });
  InHandler([] { Form1->Button13Click(); });
  // Comparing with four entries also proves that the callback ran exactly once during the restore:
  // had it never run, the vector would be empty.
  EXPECT_EQ(usable, std::vector<bool>(4, false));
  EXPECT_TRUE(Form1->Panel7->Visible);
  EXPECT_FALSE(Form1->Button9->Enabled);
  InHandler([] { Form1->Button15Click(); });
  EXPECT_FALSE(Form1->Panel7->Visible);
  EXPECT_TRUE(Form1->Button9->Enabled);
}

TEST_F(RestoreSpaceTest, AFileThatStaysIsReportedInsteadOfSuccess) {
  UndeletableDir locked(Games(""));
  if (!locked.Holds()) GTEST_SKIP() << "nothing here keeps a file from being deleted";
  InHandler([] { Form1->Button10Click(); });
  // Drops whatever the analysis showed, so the comparison below sees the restore's notices alone.
  TakeNotices();
  InHandler([] { Form1->Button13Click(); });
  EXPECT_EQ(TakeNotices(),
            std::vector<std::string>{"The files could not be deleted, verify copy protection."});
  EXPECT_FALSE(Form1->Panel7->Visible);
  EXPECT_TRUE(HostFileExists(Games("ul.stray")));
  EXPECT_TRUE(Form1->Button9->Enabled) << "the notice's Close unlocks";
}

// A stray link that leads nowhere is still there after a failed delete, as a file would be.
TEST_F(RestoreSpaceTest, AStrayLinkThatStaysIsReportedToo) {
  // create_symlink fails when its path already exists, so the stray file from SetUp has to go
  // first.
  std::filesystem::remove(Games("ul.stray"));
  std::filesystem::create_symlink(Games("nowhere"), Games("ul.stray"));
  InHandler([] { Form1->Button10Click(); });
  TakeNotices();
  rtl::SimulateDeleteFailure(true);
  InHandler([] { Form1->Button13Click(); });
  EXPECT_EQ(TakeNotices(),
            std::vector<std::string>{"The files could not be deleted, verify copy protection."});
  EXPECT_FALSE(Form1->Panel7->Visible);
  // is_symlink examines the link itself. A check that follows it would find no target and take the
  // link for deleted.
  EXPECT_TRUE(std::filesystem::is_symlink(Games("ul.stray")));
}

}  // namespace
