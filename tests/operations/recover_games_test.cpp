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

// Each test puts part files in a directory, runs the recovery on it through Recover() or the same
// steps by hand, and checks the notices, the counters on the result panel, the bytes of ul.cfg and
// the names of the parts. By default the directory is rec/, apart from the loaded games directory;
// tests about the loaded list point dir_ at that one instead. This game has parts but no record
// unless a test writes one.
const RecordFields kLost{"Lost Game", "SLES_523.41", 2, 0x14};

class RecoverGamesTest : public WindowTest {
 protected:
  // No ul.cfg is written here. A part's file name holds the id but only a hash of the game's name,
  // so the recovery cannot get "Lost Game" back and lists it as GAME0.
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
  // The hash depends on the name, so a game listed under a default name needs its parts renamed to
  // these.
  std::string DefaultPart(const std::string& name, int k) const {
    return Rec(BuildPartFileName(BuildPartBaseName(RecordOf({name, kLost.GameId})), k));
  }

  std::string dir_;
};

// NoticeCode is shared by the operations, so a run must not take a value left in it for a failure
// of its own. The record expected at the end has its part count of 2 from the files found.
TEST_F(RecoverGamesTest, ANoticeLeftByAnEarlierOperationDoesNotEndTheRun) {
  NoticeCode = NoticeGamesWithErrors;
  Recover();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{});
  EXPECT_TRUE(Form1->Panel43->Visible);
  EXPECT_TRUE(Form1->Button34->Enabled);
  EXPECT_EQ(Form1->Label120->Caption, "1");
  EXPECT_EQ(ReadBytes(Rec("ul.cfg")), MakeRecordBytes({"GAME0", kLost.GameId, 2, 0x14}));
}

// With no byte left to write, adding the record fails after the parts were renamed for GAME0. They
// must get their old names back, or they would carry a name that no list knows.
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

// Unlike a failed write, a failed rename does not end the run with a notice: the game is counted
// in Label121 instead of Label120, and no record is added for it.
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

// The search starts from first parts and passes over hidden files, so the visible part 01 alone
// leads to nothing. The total is then 0, and the progress must stay at 0 % instead of being worked
// out from it.
TEST_F(RecoverGamesTest, OnlyAHiddenFirstPartListsNothingAndLeavesTheListAsItWas) {
  const std::string list = MakeGamesList({{"Other Game", "SLUS_200.62", 1, 0x14, 1}});
  WriteBytes(Rec("ul.cfg"), list);
  // The attribute call takes a path on the program's drive, while LostPart gives one on the host,
  // so only the file name is carried over.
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
  // The listing turns the byte into a digit by adding 48, and 208 + 48 = 256 wraps to 0 in one
  // byte. This is the state byte, at offset 46, which the run resets because the game's parts are
  // complete.
  std::string lost = MakeRecordBytes({kLost.Name, kLost.GameId, 2, 0x14, 208});
  std::string other = MakeRecordBytes({"Other Game", "SLUS_200.62", 1, 0x14});
  // Offset 55 lies past the state byte, so nothing may repair this one: it has to come back as
  // 208.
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

// A one-character id, or one whose second byte is 0, gives part names without an id: the load
// finds the game there, so the recovery must not take it for an unlisted one and rename it away.
TEST_F(RecoverGamesTest, ListedGamesWhosePartNamesHoldNoIdKeepTheirParts) {
  const RecordFields oneCharacter{"Short Id", "A", 2, 0x14};
  const RecordFields secondByteZero{"Split Id", std::string("A\0BC", 4), 1, 0x14};
  const std::string list = MakeGamesList({oneCharacter, secondByteZero});
  WriteBytes(Rec("ul.cfg"), list);
  WriteGameParts(drive_, "rec/", oneCharacter, {PartSize, PartSize / 4});
  WriteGameParts(drive_, "rec/", secondByteZero, {PartSize / 4});
  Recover();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{});
  // The fixture's unlisted game is the only one recovered.
  EXPECT_EQ(Form1->Label120->Caption, "1");
  EXPECT_EQ(Form1->Label121->Caption, "0");
  EXPECT_EQ(ReadBytes(Rec("ul.cfg")), list + MakeRecordBytes({"GAME0", kLost.GameId, 2, 0x14}));
  for (const RecordFields& game : {oneCharacter, secondByteZero}) {
    const std::string base = BuildPartBaseName(RecordOf(game));
    ASSERT_EQ(base.size(), 12u);
    for (int k = 0; k < game.PartCount; ++k) {
      EXPECT_TRUE(HostFileExists(Rec(BuildPartFileName(base, k)))) << game.Name << " part " << k;
    }
  }
}

// The load takes '*' and '?' for wildcards and never finds such parts: registered, the game
// would load as BAD and the next Restore space would delete it.
TEST_F(RecoverGamesTest, AFirstPartWithAWildcardInItsIdIsLeftAlone) {
  const RecordFields wildcard{"Star Game", "SLUS_*00.62", 2, 0x14};
  WriteGameParts(drive_, "rec/", wildcard, {PartSize, PartSize / 4});
  // Neither the safety copy's record of it brings it back.
  WriteBytes(Rec("ul-old.cfg"), MakeGamesList({wildcard}));
  Recover();
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{});
  EXPECT_EQ(Form1->Label120->Caption, "1");
  EXPECT_EQ(Form1->Label121->Caption, "1");
  EXPECT_EQ(Form1->Label122->Caption, "2");
  EXPECT_EQ(ReadBytes(Rec("ul.cfg")), MakeRecordBytes({"GAME0", kLost.GameId, 2, 0x14}));
  const std::string base = BuildPartBaseName(RecordOf(wildcard));
  EXPECT_TRUE(HostFileExists(Rec(BuildPartFileName(base, 0))));
  EXPECT_TRUE(HostFileExists(Rec(BuildPartFileName(base, 1))));
}

// The search for lost games ignores hidden files, but the choice of a default name must see them,
// or the renamed part would run into this file. One taken name is enough to pass over GAME0, and
// both parts move to GAME1.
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
  // Drive letters are mapped for the whole process, so the old root is kept and put back before
  // the checks.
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
  // A run that carried on in the directory the lists fell back to would have created a ul.cfg in
  // one of these two places.
  EXPECT_FALSE(HostFileExists(drive_.Host("c/ul.cfg")));
  EXPECT_FALSE(HostFileExists(drive_.Host("ul.cfg")));
  EXPECT_TRUE(Form1->File1->Enabled);
}

TEST_F(RecoverGamesTest, ARunOfTheLoadedDirectoryEndedByANoticeLeavesTheTableAsTheListIs) {
  const RecordFields kept{"Kept Game", "SLUS_200.62", 1, 0x14};
  const RecordFields known{"Known Lost", "SLES_100.01", 1, 0x14};
  const RecordFields unknown{"Unknown Lost", "SLES_100.02", 1, 0x14};
  WriteBytes(Games("ul.cfg"), MakeGamesList({kept}));
  WriteBytes(Games("ul-old.cfg"), MakeGamesList({kept, known}));
  WriteParts(kept, {PartSize / 2});
  WriteParts(known, {PartSize / 3});
  WriteParts(unknown, {PartSize / 3});
  InHandler([] { LoadGamesListFile(GamesListPath); });
  // The rewrite of ul.cfg (one record) and the safety copy's game appended (two) fit; the
  // default-named game's append (three) not.
  rtl::SimulateDiskFullAfter(3 * kRecordSize);
  dir_ = GamesDir;
  Recover();
  EXPECT_EQ(TakeNotices(),
            std::vector<std::string>{"It was impossible to write to disc,verify copy protection."});
  ASSERT_EQ(ReadBytes(Games("ul.cfg")), MakeGamesList({kept, known}));
  // A Sort, Delete or Move would else write the list back without the game just recovered.
  ASSERT_EQ(Form1->ListBox1->Count(), 2);
  EXPECT_EQ(Form1->ListBox1->Item(1).substr(0, 10), "Known Lost");
  EXPECT_TRUE(HostFileExists(Games(BuildPartFileName(BuildPartBaseName(RecordOf(unknown)), 0))));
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
  // Both letters lead to the same files, so comparing the text of the two paths would not show
  // that this is the loaded directory.
  rtl::SetDriveRoot('V', Games(""));
  dir_ = "V:\\";
  Recover();
  InHandler([] { Form1->Button34Click(); });
  // The "Ignore" answer, offered once Button34 has left the results; Button62 is the one that
  // loads the analysed directory.
  InHandler([] { Form1->Button63Click(); });
  rtl::SetDriveRoot('V', oldRoot);
  ASSERT_EQ(ReadBytes(Games("ul.cfg")).size(), 2u * kRecordSize);
  ASSERT_EQ(Form1->ListBox1->Count(), 2);
  EXPECT_EQ(Form1->ListBox1->Item(1).substr(0, 5), "GAME0");
}

// The recovery has just written rec/ul.cfg, so it is removed to make the load fail. GamesDir must
// still name the old directory afterwards: if it had moved to rec/ already, the table on screen
// and the directory that later operations work in would no longer belong together.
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
  // The failed load must also give the main controls back, so that the list still open can be
  // worked on.
  EXPECT_TRUE(Form1->Button9->Enabled);
}

}  // namespace
