// The recovery in process: what ends a run and what it leaves behind when a step fails.
#include "operations/recover_games.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/rtl/attributes.h"
#include "platform/rtl/drives.h"
#include "platform/rtl/fault_seam.h"
#include "storage/games_list_file.h"
#include "storage/sizes.h"
#include "tests/support/games_dir.h"
#include "tests/support/undeletable_dir.h"
#include "tests/support/window_fixture.h"

namespace {

const RecordFields kLost{"Lost Game", "SLES_523.41", 2, 0x14};

class RecoverGamesTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    dir_ = drive_.MakeDir("rec/");
    WriteGameParts(drive_, "rec/", kLost, {PartSize, PartSize / 3});
  }

  // Utils > "Recover games", the directory chosen, "Analyze".
  void Recover() {
    InHandler([] { Form1->Recuperarjuegos1Click(); });
    Form1->DirectoryListBox6->SetDirectory(dir_);
    InHandler([] { Form1->Button51Click(); });
  }

  std::string Rec(const std::string& name) const { return drive_.Host("rec/" + name); }
  std::string LostPart(int k) const {
    return Rec(BuildPartFileName(BuildPartBaseName(RecordOf(kLost)), k));
  }
  std::string DefaultPart(const std::string& name, int k) const {
    return Rec(BuildPartFileName(BuildPartBaseName(RecordOf({name, kLost.GameId})), k));
  }

  std::string dir_;
};

TEST_F(RecoverGamesTest, ANoticeLeftByAnEarlierOperationDoesNotEndTheRun) {
  NoticeCode = NoticeGamesWithErrors;
  Recover();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{});
  EXPECT_TRUE(Form1->Panel43->Visible);
  EXPECT_TRUE(Form1->Button34->Enabled);
  EXPECT_EQ(Form1->Label120->Caption, "1");
  EXPECT_EQ(ReadBytes(Rec("ul.cfg")), MakeRecordBytes({"GAME0", kLost.GameId, 2, 0x14}));
}

TEST_F(RecoverGamesTest, ARecordThatCannotBeStoredGivesThePartsTheirNamesBack) {
  rtl::SimulateDiskFullAfter(0);
  Recover();
  EXPECT_EQ(TakeNotices(),
            std::vector<std::string>{"It was impossible to write to disc,verify copy protection."});
  EXPECT_FALSE(Form1->Panel43->Visible);
  EXPECT_TRUE(HostFileExists(LostPart(0)));
  EXPECT_TRUE(HostFileExists(LostPart(1)));
  EXPECT_FALSE(HostFileExists(DefaultPart("GAME0", 0)));
  EXPECT_EQ(ReadBytes(Rec("ul.cfg")), "");
}

TEST_F(RecoverGamesTest, PartsThatCannotBeRenamedLeaveTheGameAsItWas) {
  WriteBytes(Rec("ul.cfg"), "");
  UndeletableDir locked(Rec(""));
  if (!locked.Holds()) GTEST_SKIP() << "nothing here keeps a file from being renamed";
  Recover();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{});
  EXPECT_EQ(Form1->Label120->Caption, "0");
  EXPECT_EQ(Form1->Label121->Caption, "1");
  EXPECT_TRUE(Form1->Button34->Enabled);
  EXPECT_TRUE(HostFileExists(LostPart(0)));
  EXPECT_TRUE(HostFileExists(LostPart(1)));
  EXPECT_EQ(ReadBytes(Rec("ul.cfg")), "");
}

TEST_F(RecoverGamesTest, OnlyAHiddenFirstPartListsNothingAndLeavesTheListAsItWas) {
  const std::string list = MakeGamesList({{"Other Game", "SLUS_200.62", 1, 0x14, 1}});
  WriteBytes(Rec("ul.cfg"), list);
  ASSERT_EQ(rtl::FileSetAttr(dir_ + std::filesystem::path(LostPart(0)).filename().string(),
                             rtl::faHidden),
            0);
  InHandler([] { Form1->Recuperarjuegos1Click(); });
  Form1->DirectoryListBox6->SetDirectory(dir_);
  EXPECT_EQ(Form1->Label105->Caption, "Yes");
  InHandler([] { Form1->Button51Click(); });
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{});
  EXPECT_EQ(Form1->Label122->Caption, "0");
  EXPECT_EQ(Form1->Label117->Caption, "  0 %");
  EXPECT_TRUE(Form1->Button34->Enabled);
  EXPECT_EQ(ReadBytes(Rec("ul.cfg")), list);
  EXPECT_TRUE(HostFileExists(LostPart(0)));
  EXPECT_TRUE(HostFileExists(LostPart(1)));
}

// A byte of 208 lists as a zero character, where the listing's line ends: the rewrite from the
// listing must not lose the bytes after it.
TEST_F(RecoverGamesTest, RecordsWithAByteThatCutsTheirListedLineAreWrittenBackWhole) {
  std::string lost = MakeRecordBytes({kLost.Name, kLost.GameId, 2, 0x14, 208});
  std::string other = MakeRecordBytes({"Other Game", "SLUS_200.62", 1, 0x14});
  other[55] = static_cast<char>(208);
  WriteBytes(Rec("ul.cfg"), lost + other);
  Recover();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{});
  EXPECT_EQ(Form1->Label121->Caption, "0");
  // The lost game's state byte repaired, nothing else changed.
  lost[46] = 0;
  EXPECT_EQ(ReadBytes(Rec("ul.cfg")), lost + other);
  EXPECT_TRUE(HostFileExists(LostPart(1)));
}

// The same in the second pass: the old record appended is the listed record's own bytes, its
// state byte repaired, not one rebuilt from a line that ends at its state byte.
TEST_F(RecoverGamesTest, ASafetyCopyRecordWhoseListedLineIsCutIsStoredWhole) {
  std::string lost = MakeRecordBytes({kLost.Name, kLost.GameId, 2, 0x14, 208});
  lost[60] = 7;
  WriteBytes(Rec("ul-old.cfg"), lost);
  Recover();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{});
  EXPECT_EQ(Form1->Label120->Caption, "1");
  lost[46] = 0;
  EXPECT_EQ(ReadBytes(Rec("ul.cfg")), lost);
  EXPECT_TRUE(HostFileExists(LostPart(1)));
}

TEST_F(RecoverGamesTest, ADefaultNameThatAHiddenFileUsesIsPassedOver) {
  const std::string taken = DefaultPart("GAME0", 0);
  WriteBytes(taken, "not a game of ours");
  ASSERT_EQ(
      rtl::FileSetAttr(dir_ + std::filesystem::path(taken).filename().string(), rtl::faHidden), 0);
  Recover();
  EXPECT_EQ(ReadBytes(Rec("ul.cfg")), MakeRecordBytes({"GAME1", kLost.GameId, 2, 0x14}));
  EXPECT_EQ(ReadBytes(taken), "not a game of ours");
  EXPECT_TRUE(HostFileExists(DefaultPart("GAME1", 1)));
}

TEST_F(RecoverGamesTest, ADirectoryRemovedBeforeAnalyzeStopsTheRunWithANotice) {
  // The drive lists move a directory that is gone to the first drive's root: keep that one ours.
  const std::string oldRoot = rtl::DriveRoot('C');
  drive_.MakeDir("c/");
  rtl::SetDriveRoot('C', drive_.Host("c"));
  InHandler([] { Form1->Recuperarjuegos1Click(); });
  Form1->DirectoryListBox6->SetDirectory(dir_);
  Form1->DirectoryListBox6->SetDirectory(drive_.Win(""));
  Form1->DirectoryListBox6->SetDirectory(dir_);
  std::filesystem::remove_all(drive_.Host("rec"));
  InHandler([] { Form1->Button51Click(); });
  rtl::SetDriveRoot('C', oldRoot);
  EXPECT_EQ(TakeNotices(),
            std::vector<std::string>{"The directory no longer exists, choose another."});
  EXPECT_FALSE(Form1->Panel40->Visible);
  EXPECT_FALSE(Form1->Panel43->Visible);
  EXPECT_FALSE(HostFileExists(drive_.Host("c/ul.cfg")));
  EXPECT_FALSE(HostFileExists(drive_.Host("ul.cfg")));
  EXPECT_TRUE(Form1->File1->Enabled);
}

TEST_F(RecoverGamesTest, ARunOfTheLoadedDirectoryEndedByANoticeLeavesTheTableAsTheListIs) {
  const RecordFields kept{"Kept Game", "SLUS_200.62", 1, 0x14};
  WriteBytes(Games("ul.cfg"), MakeGamesList({kept}));
  WriteParts(kept, {PartSize / 2});
  WriteParts({"First Lost", "SLES_100.01"}, {PartSize / 3});
  WriteParts({"Second Lost", "SLES_100.02"}, {PartSize / 3});
  InHandler([] { LoadGamesListFile(GamesListPath); });
  // The rewrite of ul.cfg (one record) and the first game's append (two) fit; the second's not.
  rtl::SimulateDiskFullAfter(3 * kRecordSize);
  dir_ = GamesDir;
  Recover();
  EXPECT_EQ(TakeNotices(),
            std::vector<std::string>{"It was impossible to write to disc,verify copy protection."});
  ASSERT_EQ(ReadBytes(Games("ul.cfg")).size(), 2u * kRecordSize);
  // A Sort, Delete or Move would else write the list back without the game just recovered.
  ASSERT_EQ(Form1->ListBox1->Count(), 2);
  EXPECT_EQ(Form1->ListBox1->Item(1).substr(0, 5), "GAME0");
}

// The loaded directory analysed under another drive letter: "Ignore" must still read the table
// again, or the next Sort would write the list back without the recovered game.
TEST_F(RecoverGamesTest, IgnoreAfterARunOfTheLoadedDirectoryUnderAnotherLetterReadsTheList) {
  const RecordFields kept{"Kept Game", "SLUS_200.62", 1, 0x14};
  WriteBytes(Games("ul.cfg"), MakeGamesList({kept}));
  WriteParts(kept, {PartSize / 2});
  WriteParts({"Lost There", "SLES_100.01"}, {PartSize / 3});
  InHandler([] { LoadGamesListFile(GamesListPath); });
  const std::string oldRoot = rtl::DriveRoot('V');
  rtl::SetDriveRoot('V', Games(""));
  dir_ = "V:\\";
  Recover();
  InHandler([] { Form1->Button34Click(); });
  InHandler([] { Form1->Button63Click(); });
  rtl::SetDriveRoot('V', oldRoot);
  ASSERT_EQ(ReadBytes(Games("ul.cfg")).size(), 2u * kRecordSize);
  ASSERT_EQ(Form1->ListBox1->Count(), 2);
  EXPECT_EQ(Form1->ListBox1->Item(1).substr(0, 5), "GAME0");
}

TEST_F(RecoverGamesTest, LoadWithoutAGamesListReportsItAndKeepsTheOpenList) {
  const RecordFields kept{"Kept Game", "SLUS_200.62", 1, 0x14};
  WriteBytes(Games("ul.cfg"), MakeGamesList({kept}));
  WriteParts(kept, {PartSize / 2});
  InHandler([] { LoadGamesListFile(GamesListPath); });
  const std::string keptDir = GamesDir;
  Recover();
  std::filesystem::remove(Rec("ul.cfg"));
  InHandler([] { Form1->Button34Click(); });
  InHandler([] { Form1->Button62Click(); });
  EXPECT_EQ(TakeNotices(),
            std::vector<std::string>{"The file could not be read, it is empty or in use."});
  EXPECT_EQ(GamesDir, keptDir);
  EXPECT_EQ(Form1->ListBox1->Count(), 1);
  EXPECT_FALSE(Form1->Panel47->Visible);
  EXPECT_TRUE(Form1->Button9->Enabled);
}

}  // namespace
