// What a script cannot see of delete, sort and rename, on the window itself: the notices of a
// delete whose failures a closing status line would not show, the games list back in unsorted
// mode after a sort, and the rename's own refusal of a BAD game, whose button is disabled for
// the user.
#include <gtest/gtest.h>

#include <filesystem>

#include "storage/games_list_file.h"
#include "storage/sizes.h"
#include "tests/support/window_fixture.h"
#include "window/main_controls_lock.h"

namespace {

const RecordFields kFirst{"First Game", "SLUS_210.01", 1, 0x14};
const RecordFields kSecond{"Second Game", "SLES_510.02", 1, 0x14};
const RecordFields kThird{"Third Game", "SCES_520.03", 1, 0x14};

class OperationsWindowTest : public WindowTest {
 protected:
  void Load(const std::vector<RecordFields>& games) {
    WriteBytes(Games("ul.cfg"), MakeGamesList(games));
    for (const RecordFields& game : games) WriteParts(game, {PartSize});
    ASSERT_TRUE(LoadGamesListFile(GamesListPath));
    UnlockMainControls();
  }

  std::string PartOf(const RecordFields& game) const {
    return Games(BuildPartFileName(BuildPartBaseName(RecordOf(game)), 0));
  }
};

TEST_F(OperationsWindowTest, AnEarlierGamesMissingPartIsStillReportedAfterTheDelete) {
  Load({kFirst, kSecond, kThird});
  std::filesystem::remove(PartOf(kFirst));
  Form1->ListBox1->SetSelected(1, true);
  Form1->ListBox1->SetSelected(0, true);
  InHandler([] { Form1->Button9Click(); });
  InHandler([] { Form1->Button23Click(); });
  // The last game deleted had nothing to report.
  EXPECT_EQ(TakeNotices(),
            std::vector<std::string>{"Games with errors, you can: Rest.Space/Try Recover."});
  EXPECT_FALSE(std::filesystem::exists(PartOf(kSecond)));
  EXPECT_TRUE(std::filesystem::exists(PartOf(kThird)));
}

TEST_F(OperationsWindowTest, TheDeleteStepRunsAloneOnWhateverIsSelected) {
  Load({kFirst, kSecond});
  Form1->ListBox1->ClearSelection();
  Form1->ListBox1->SetSelected(1, true);
  InHandler([] { Form1->Button23Click(); });
  ASSERT_EQ(Form1->ListBox1->Count(), 1);
  EXPECT_EQ(Form1->ListBox1->Item(0).substr(0, 10), "First Game");
  EXPECT_TRUE(Form1->ListBox1->Selected(0));
  EXPECT_EQ(ReadBytes(Games("ul.cfg")), MakeGamesList({kFirst}));
  EXPECT_TRUE(Form1->Button9->Enabled);
  EXPECT_EQ(Form1->Label5->Caption, "1");
}

TEST_F(OperationsWindowTest, AListThatCannotBeDeletedIsReportedOnceTheListIsClosed) {
  Load({kFirst});
  // What a drive that refuses the delete does; a directory is never deleted as a file.
  std::filesystem::create_directory(Games("stuck"));
  GamesListPath = GamesDir + "stuck";
  InHandler([] { Form1->Button9Click(); });
  InHandler([] { Form1->Button23Click(); });
  EXPECT_EQ(TakeNotices(),
            std::vector<std::string>{"The files could not be deleted, verify copy protection."});
  EXPECT_TRUE(GamesDir.empty());
  EXPECT_EQ(Form1->ListBox1->Count(), 0);
  EXPECT_TRUE(Form1->File1->Enabled);
}

TEST_F(OperationsWindowTest, ASortLeavesTheListUnsortedForLinesAddedLater) {
  Load({kThird, kFirst});
  InHandler([] { Form1->Button7Click(); });
  EXPECT_FALSE(Form1->ListBox1->Sorted());
  WriteBytes(Games("ul.cfg"), MakeGamesList({kThird, kFirst, kSecond}));
  InHandler([] { Form1->Button12Click(); });
  ASSERT_EQ(Form1->ListBox1->Count(), 3);
  EXPECT_EQ(Form1->ListBox1->Item(0).substr(0, 10), "Third Game");
}

TEST_F(OperationsWindowTest, RenameRefusesABadGameWithoutOpening) {
  RecordFields changed = kSecond;
  changed.StateByte = 1;
  Load({kFirst, changed});
  Form1->ListBox1->ClearSelection();
  Form1->ListBox1->SetSelected(1, true);
  InHandler([] { Form1->Button35Click(); });
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{
                               "Impossible to process games with errors, try to recover them."});
  EXPECT_FALSE(Form1->Panel32->Visible);
}

}  // namespace
