// Copy on the window itself, where a script cannot reach: disks that fill up and media that
// fail part way, sources and destinations that cannot be opened, a destination that is the
// source under another name, an Overwrite cut short, a destination ul.cfg that cannot be read
// or written, and parts short of a whole one. Names and links planted where the copy writes are
// rows of the hostile-names table.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "operations/copy_games.h"
#include "operations/copy_history.h"
#include "operations/name_clash.h"
#include "operations/no_space_notice.h"
#include "operations/progress_panel.h"
#include "storage/game_line.h"
#include "storage/games_list_file.h"
#include "tests/operations/copy_fixture.h"
#include "tests/storage/read_fault.h"
#include "tests/support/window_fixture.h"
#include "window/main_controls_lock.h"

namespace {

const RecordFields kBeta{"Beta", "SLES_502.02", 2, 0x14};
// The whole first part is sparse: only the tests that copy it whole write a GiB.
const std::vector<size_t> kBetaSizes = {PartSize, 1500};
const RecordFields kOldBeta{"Beta", "SLES_502.02", 1, 0x14};
const RecordFields kDelta{"Delta", "SLPM_650.04", 1, 0x12};
// A game of one part, copied whole in a moment.
const RecordFields kSingle{"Single", "SLUS_299.99", 1, 0x14};
const std::vector<size_t> kSingleSizes = {5000};
const RecordFields kOldSingle{"Single", "SLUS_299.99", 1, 0x12};

class CopyTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    drive_.MakeDir("dest/");
    Form1->DirectoryListBox3->SetDirectory(drive_.Win("dest"));
  }

  void TearDown() override {
    rtl::SimulateReadErrorAfter(-1);
    rtl::SimulateDeleteFailure(false);
    rtl::SimulateDirectoryFlushFailure(false);
    CancelFlag = 0;
    WindowTest::TearDown();
  }

  // T:\games\ lists Game with its parts; the games table shows it selected.
  void LoadGame(const RecordFields& game, const std::vector<size_t>& sizes) {
    WriteBytes(Games("ul.cfg"), MakeGamesList({game}));
    WriteDataParts(drive_, "games/", game, sizes);
    InHandler([] { LoadGamesListFile(GamesListPath); });
    ASSERT_EQ(Form1->ListBox1->Count(), 1);
    Form1->ListBox1->SetSelected(0, true);
  }
  void LoadBeta() { LoadGame(kBeta, kBetaSizes); }
  void LoadSingle() { LoadGame(kSingle, kSingleSizes); }

  // T:\dest\ lists Delta and an older Single with a part of other bytes.
  void ListOldSingleAtDestination() {
    WriteBytes(Dest("ul.cfg"), MakeGamesList({kDelta, kOldSingle}));
    WriteDataParts(drive_, "dest/", kOldSingle, {200});
  }

  // "Copy" and "Move" as the user starts them: the dialog, then its button.
  void PressCopy() {
    InHandler([] { Form1->Button1Click(); });
    InHandler([] { Form1->Button11Click(); });
  }
  void PressMove() {
    InHandler([] { Form1->Button1Click(); });
    InHandler([] { Form1->Button29Click(); });
  }

  // What "Copy" runs once the destination is accepted.
  void CopyBatch() {
    InHandler([] {
      CancelFlag = 0;
      CopySelectedGames();
      EndProgressBatch();
    });
  }

  std::string Dest(const std::string& name) const { return drive_.Host("dest/" + name); }
  std::string DestPart(int part) const { return Dest(PartFileName(kBeta, part)); }
  std::string DestSingle() const { return Dest(PartFileName(kSingle, 0)); }

  void ExpectBetaPartsAtSource() const {
    EXPECT_TRUE(HoldsDataParts(drive_, "games/", kBeta, kBetaSizes));
  }
  void ExpectSourceWhole() const {
    EXPECT_EQ(ReadBytes(Games("ul.cfg")), MakeGamesList({kBeta}));
    ExpectBetaPartsAtSource();
  }

  void ExpectListedSingleSurvivesClean(const RecordFields& part, size_t size);

  std::vector<std::string> History() const { return Form1->ListBox5->Lines(); }
  std::string PartLine(const std::string& hostName) const {
    return kHistoryPartPrefix + drive_.Win("dest/" + hostName);
  }
};

const std::string kSeparator(255, '-');
const char kWriteFailedText[] = "It was impossible to write to disc,verify copy protection.";
const char kReadFailedText[] = "The file could not be read, it is empty or in use.";

struct FaultCase {
  const char* Name;
  std::function<void()> Inject;
  const char* Notice;  // told once the batch has ended
};

void PrintTo(const FaultCase& c, std::ostream* os) {
  *os << c.Name;
}

class CopyFaultTest : public CopyTest, public ::testing::WithParamInterface<FaultCase> {};

// Part way through the first part: the game is not completed, no record is stored, the
// source stays as it was, Move deletes nothing, and the user is told why once it has ended.
TEST_P(CopyFaultTest, LeavesTheSourceWholeStoresNoRecordAndSaysWhy) {
  LoadBeta();
  GetParam().Inject();
  PressMove();
  rtl::SimulateDiskFullAfter(-1);
  rtl::SimulateReadErrorAfter(-1);
  EXPECT_EQ(CancelFlag, 1);
  EXPECT_FALSE(HostFileExists(Dest("ul.cfg")));
  EXPECT_FALSE(HostFileExists(DestPart(1)));
  ExpectSourceWhole();
  EXPECT_EQ(Form1->ListBox1->Count(), 1);
  EXPECT_EQ(History(), (std::vector<std::string>{"<MARKED>GAME:  Beta [option: Copy] ",
                                                 PartLine(PartFileName(kBeta, 0)),
                                                 "Status: Not completed", kSeparator}));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{GetParam().Notice});
}

INSTANTIATE_TEST_SUITE_P(
    Faults, CopyFaultTest,
    ::testing::Values(
        FaultCase{"DiskFull", [] { rtl::SimulateDiskFullAfter(1000); }, kWriteFailedText},
        FaultCase{"ReadError", [] { rtl::SimulateReadErrorAfter(1000); }, kReadFailedText}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CopyTest, ASourcePartThatCannotBeOpenedCreatesNothingAndNamesNothing) {
  LoadSingle();
  std::filesystem::remove(Games(PartFileName(kSingle, 0)));
  CopyBatch();
  EXPECT_EQ(CancelFlag, 1);
  EXPECT_EQ(NoticeCode, NoticeReadFailed);
  EXPECT_FALSE(HostFileExists(DestSingle()));
  EXPECT_FALSE(HostFileExists(Dest("ul.cfg")));
  EXPECT_EQ(History(), (std::vector<std::string>{"<MARKED>GAME:  Single [option: Copy] ",
                                                 "Status: Not completed", kSeparator}));
}

// Every part but the last must be a whole part, and the game must be all there as measured when
// its copy started: a part cut short since the load (or never whole) makes no game.
TEST_F(CopyTest, APartShortOfAWholeOneIsNotCompletedAndMoveDeletesNothing) {
  LoadBeta();
  std::filesystem::resize_file(Games(PartFileName(kBeta, 0)), 3000);
  PressMove();
  EXPECT_EQ(CancelFlag, 1);
  EXPECT_FALSE(HostFileExists(Dest("ul.cfg")));
  EXPECT_FALSE(HostFileExists(DestPart(1)));
  EXPECT_EQ(ReadBytes(Games("ul.cfg")), MakeGamesList({kBeta}));
  EXPECT_TRUE(HostFileExists(Games(PartFileName(kBeta, 0))));
  EXPECT_TRUE(HoldsPartData(Games(PartFileName(kBeta, 1)), kBeta, 1, kBetaSizes[1]));
  EXPECT_EQ(History().at(History().size() - 2), "Status: Not completed");
  EXPECT_EQ(History().front(), "<MARKED>GAME:  Beta [option: Copy] ");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{kReadFailedText});
}

TEST_F(CopyTest, ADestinationPartThatCannotBeCreatedIsNotNamed) {
  LoadBeta();
  // A directory of the part's name stands where the part would go.
  std::filesystem::create_directory(DestPart(0));
  CopyBatch();
  EXPECT_EQ(CancelFlag, 1);
  EXPECT_EQ(NoticeCode, NoticeReadFailed);
  EXPECT_EQ(History(), (std::vector<std::string>{"<MARKED>GAME:  Beta [option: Copy] ",
                                                 "Status: Not completed", kSeparator}));
  ExpectSourceWhole();
}

// Reached through a link, the destination is the source itself: no part is emptied.
TEST_F(CopyTest, NeverCopiesAPartOntoItself) {
  LoadBeta();
  std::filesystem::create_directory_symlink(drive_.Host("games"), drive_.Host("link"));
  Form1->DirectoryListBox3->SetDirectory(drive_.Win("link"));
  // The list there is the source's own: the user says "Overwrite".
  backend_->Respond("Panel37", "Button42");
  CopyBatch();
  EXPECT_EQ(CancelFlag, 1);
  EXPECT_EQ(NoticeCode, NoticeSameDirectory);
  ExpectSourceWhole();
  EXPECT_EQ(JobTemporaryFiles(drive_.Host("games")), std::vector<std::string>{});
}

// The game that was there stays whole: the new parts wait beside it until all are copied, and
// what a failure leaves of them goes at once.
TEST_F(CopyTest, AnOverwriteCutShortLeavesTheOldGameWhole) {
  LoadBeta();
  const std::string oldList = MakeGamesList({kDelta, kOldBeta});
  WriteBytes(Dest("ul.cfg"), oldList);
  WriteDataParts(drive_, "dest/", kOldBeta, {200});
  backend_->Respond("Panel37", "Button42");
  rtl::SimulateDiskFullAfter(1000);
  CopyBatch();
  rtl::SimulateDiskFullAfter(-1);
  EXPECT_EQ(OverwriteFlag, 1);
  EXPECT_EQ(CancelFlag, 1);
  EXPECT_EQ(ReadBytes(Dest("ul.cfg")), oldList);
  EXPECT_TRUE(HoldsPartData(DestPart(0), kOldBeta, 0, 200));
  // The part was written under a temporary name of the form every job uses.
  ASSERT_EQ(History().size(), 4u);
  EXPECT_EQ(History()[1].rfind(PartLine("ul.~"), 0), 0u) << History()[1];
  EXPECT_EQ(JobTemporaryFiles(drive_.Host("dest")), std::vector<std::string>{});
  // "Clean" takes nothing of the old game.
  DeleteMarkedHistoryFiles();
  EXPECT_TRUE(HoldsPartData(DestPart(0), kOldBeta, 0, 200));
  EXPECT_EQ(History()[0], "[Deleted] GAME:  Beta [option: Copy] ");
}

// An Overwrite writes the destination's other records as they were read, a space inside an id
// too, and the copy stores the game's own record, bytes its line cannot show and all.
TEST_F(CopyTest, AnOverwriteStoresEveryRecordAsItWasRead) {
  const RecordFields point{"Point", ".LES_502.02", 1, 0x13};
  std::string copied = MakeRecordBytes(point);
  copied[60] = 7;
  WriteBytes(Games("ul.cfg"), copied);
  WriteDataParts(drive_, "games/", point, {3000});
  InHandler([] { LoadGamesListFile(GamesListPath); });
  Form1->ListBox1->SetSelected(0, true);
  const RecordFields spaced{"Delta", "SLPM 650.04", 1, 0x12};
  const RecordFields oldPoint{"Point", ".LES_502.02", 1, 0x14};
  WriteBytes(Dest("ul.cfg"), MakeGamesList({spaced, oldPoint}));
  WriteDataParts(drive_, "dest/", spaced, {100});
  WriteDataParts(drive_, "dest/", oldPoint, {200});
  backend_->Respond("Panel37", "Button42");
  CopyBatch();
  EXPECT_EQ(CancelFlag, 0);
  EXPECT_EQ(ReadBytes(Dest("ul.cfg")), MakeRecordBytes(spaced) + copied);
  EXPECT_EQ(ReadBytes(Dest(PartFileName(point, 0))), PartData(point, 0, 3000));
}

// As a create over it would fail, so does the copy: the protected file stays as it is.
TEST_F(CopyTest, AReadOnlyPartAtTheDestinationIsLeftAlone) {
  LoadBeta();
  WriteBytes(Dest("ul.cfg"), MakeGamesList({kOldBeta}));
  WriteDataParts(drive_, "dest/", kOldBeta, {200});
  rtl::FileSetAttr(drive_.Win("dest/" + PartFileName(kBeta, 0)), rtl::faReadOnly);
  backend_->Respond("Panel37", "Button42");
  CopyBatch();
  EXPECT_EQ(CancelFlag, 1);
  EXPECT_EQ(NoticeCode, NoticeReadFailed);
  EXPECT_TRUE(HoldsPartData(DestPart(0), kOldBeta, 0, 200));
  EXPECT_EQ(ReadBytes(Dest("ul.cfg")), MakeGamesList({kOldBeta}));
  EXPECT_EQ(History().size(), 3u);
  rtl::FileSetAttr(drive_.Win("dest/" + PartFileName(kBeta, 0)), rtl::faArchive);
}

// Storing into a list whose records cannot be read would lose them: the game stops before a
// part is written.
TEST_F(CopyTest, ADestinationListThatCannotBeReadStopsTheGame) {
  LoadBeta();
  const std::string list = MakeGamesList({kDelta, kOldBeta});
  WriteBytes(Dest("ul.cfg"), list);
  {
    ReadsFailAfter damaged(0);
    CopyBatch();
  }
  EXPECT_EQ(ClashCheckFailed, 1);
  EXPECT_EQ(CancelFlag, 1);
  EXPECT_EQ(NoticeCode, NoticeReadFailed);
  EXPECT_EQ(ReadBytes(Dest("ul.cfg")), list);
  EXPECT_FALSE(HostFileExists(DestPart(0)));
  EXPECT_EQ(History(), (std::vector<std::string>{"<MARKED>GAME:  Beta [option: Copy] ",
                                                 "Status: Not completed", kSeparator}));
}

// A list of fewer than 64 bytes holds no record: no clash, and the stored list is whole.
TEST_F(CopyTest, ADestinationListWithoutAWholeRecordIsStoredInWhole) {
  LoadSingle();
  WriteBytes(Dest("ul.cfg"), std::string(30, 'x'));
  CopyBatch();
  EXPECT_EQ(CancelFlag, 0);
  EXPECT_EQ(ReadBytes(Dest("ul.cfg")), MakeGamesList({kSingle}));
  EXPECT_TRUE(HoldsDataParts(drive_, "dest/", kSingle, kSingleSizes));
}

TEST_F(CopyTest, ACompletedGameFillsTheCurrentBarAndTheTitle) {
  LoadSingle();
  CopyBatch();
  EXPECT_EQ(CancelFlag, 0);
  EXPECT_EQ(Form1->ProgressBar1->Position(), 100);
  EXPECT_EQ(Form1->Label21->Caption, "100 %");
  EXPECT_EQ(ui::Application.Title, "Copying.100% (0/1)");
  EXPECT_EQ(Form1->Label22->Caption, "(1/1)");
}

TEST_F(CopyTest, CloseAfterAFinishedJobGivesEverythingBack) {
  LoadSingle();
  Form1->Panel21->Visible = true;
  Form1->Panel13->Visible = true;
  LockMainControls();
  CopyBatch();
  ASSERT_EQ(Form1->Button25->Caption, "Close");
  InHandler([] { Form1->Button25Click(); });
  EXPECT_FALSE(Form1->Panel21->Visible);
  EXPECT_FALSE(Form1->Panel13->Visible);
  EXPECT_FALSE(Form1->Panel10->Visible);
  EXPECT_EQ(Form1->Button25->Caption, "");
  EXPECT_EQ(ui::Application.Title, "Kelvane");
  EXPECT_EQ(CancelFlag, 0);
  EXPECT_TRUE(Form1->File1->Enabled);
  EXPECT_TRUE(Form1->ListBox1->Focused());
}

// The skipped game is deselected by the batch, so the delete step takes only the other two.
TEST_F(CopyTest, MoveDeletesOnlyTheGamesItStoredWhole) {
  const RecordFields alpha{"Alpha", "SLUS_201.01", 1, 0x14};
  const RecordFields gamma{"Gamma", "SCUS_973.03", 1, 0x14};
  WriteBytes(Games("ul.cfg"), MakeGamesList({alpha, kBeta, gamma}));
  WriteDataParts(drive_, "games/", alpha, {300});
  WriteDataParts(drive_, "games/", kBeta, kBetaSizes);
  WriteDataParts(drive_, "games/", gamma, {500});
  WriteBytes(Dest("ul.cfg"), MakeGamesList({kOldBeta}));
  InHandler([] { LoadGamesListFile(GamesListPath); });
  Form1->ListBox1->SelectAll();
  backend_->Respond("Panel37", "Button43");
  InHandler([] { Form1->Button1Click(); });
  InHandler([] { Form1->Button29Click(); });
  EXPECT_EQ(CancelFlag, 0);
  EXPECT_EQ(LoaderGameNames(ReadBytes(Games("ul.cfg"))), std::vector<std::string>{"Beta"});
  ExpectBetaPartsAtSource();
  EXPECT_FALSE(HostFileExists(Games(PartFileName(alpha, 0))));
  EXPECT_FALSE(HostFileExists(Games(PartFileName(gamma, 0))));
  EXPECT_EQ(LoaderGameNames(ReadBytes(Dest("ul.cfg"))),
            (std::vector<std::string>{"Beta", "Alpha", "Gamma"}));
  EXPECT_TRUE(HoldsPartData(Dest(PartFileName(gamma, 0)), gamma, 0, 500));
  EXPECT_FALSE(Form1->File1->Enabled);
}

// Until the destination's new entries are on the medium a pulled drive can lose the game there:
// the game does not count as completed and Move keeps the source.
// The record is stored by then: the entry keeps no line of the listed game's part, so that
// "Clean" cannot take it.
TEST_F(CopyTest, MoveKeepsTheSourceWhenTheDestinationsEntriesDoNotReachTheMedium) {
  LoadSingle();
  rtl::SimulateDirectoryFlushFailure(true);
  PressMove();
  EXPECT_EQ(CancelFlag, 1);
  EXPECT_EQ(ReadBytes(Games("ul.cfg")), MakeGamesList({kSingle}));
  EXPECT_TRUE(HoldsDataParts(drive_, "games/", kSingle, kSingleSizes));
  EXPECT_EQ(Form1->ListBox1->Count(), 1);
  EXPECT_EQ(History(), (std::vector<std::string>{"<MARKED>GAME:  Single [option: Copy] ",
                                                 "Status: Not completed", kSeparator}));
  DeleteMarkedHistoryFiles();
  EXPECT_TRUE(HoldsDataParts(drive_, "dest/", kSingle, kSingleSizes));
}

// The listed Single and its part after a failed "Overwrite", then "Clean": the list is as it
// was, the part is still there with Part's bytes, and the game loads OK.
void CopyTest::ExpectListedSingleSurvivesClean(const RecordFields& part, size_t size) {
  DeleteMarkedHistoryFiles();
  EXPECT_EQ(ReadBytes(Dest("ul.cfg")), MakeGamesList({kDelta, kOldSingle}));
  EXPECT_TRUE(HoldsPartData(DestSingle(), part, 0, size));
  EXPECT_EQ(JobTemporaryFiles(drive_.Host("dest")), std::vector<std::string>{});
  GamesDir = drive_.Win("dest/");
  InHandler([] { LoadGamesListFile(GamesDir + "ul.cfg"); });
  ASSERT_EQ(Form1->ListBox1->Count(), 2);
  EXPECT_FALSE(IsBadGameLine(Form1->ListBox1->Item(1))) << Form1->ListBox1->Item(1);
}

// A list that cannot take the record is found out before the part replaces the listed game's.
TEST_F(CopyTest, AnOverwriteIntoAListThatCannotBeWrittenLeavesTheListedGameWhole) {
  LoadSingle();
  ListOldSingleAtDestination();
  ASSERT_EQ(rtl::FileSetAttr(drive_.Win("dest/ul.cfg"), rtl::faReadOnly), 0);
  backend_->Respond("Panel37", "Button42");
  PressCopy();
  rtl::FileSetAttr(drive_.Win("dest/ul.cfg"), rtl::faArchive);
  EXPECT_EQ(CancelFlag, 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{kWriteFailedText});
  EXPECT_EQ(History().front(), "<MARKED>GAME:  Single [option: Copy] ");
  ExpectListedSingleSurvivesClean(kOldSingle, 200);
}

// The disk fills between the check and the store: the new part is the listed game's by then,
// and the entry no longer names it.
TEST_F(CopyTest, AStoreThatFailsOnceThePartIsInPlaceLeavesItOutOfClean) {
  LoadSingle();
  ListOldSingleAtDestination();
  backend_->Respond("Panel37", "Button42");
  // The part's bytes, then the check's list of two records; the store's own write finds no room.
  rtl::SimulateDiskFullAfter(static_cast<int64_t>(kSingleSizes[0]) + 2 * kRecordSize);
  PressCopy();
  rtl::SimulateDiskFullAfter(-1);
  EXPECT_EQ(CancelFlag, 1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{kWriteFailedText});
  EXPECT_EQ(History(), (std::vector<std::string>{"<MARKED>GAME:  Single [option: Copy] ",
                                                 "Status: Not completed", kSeparator}));
  ExpectListedSingleSurvivesClean(kSingle, kSingleSizes[0]);
}

TEST_F(CopyTest, FreeSpaceNoGreaterThanTheSizeShowsTheNoSpaceNotice) {
  LoadBeta();
  InHandler([] { Form1->Button1Click(); });
  ASSERT_TRUE(Form1->Panel21->Visible);
  // The size to copy as large as the free space shown.
  Form1->Label37->Caption = Form1->Label38->Caption;
  InHandler([] { Form1->Button11Click(); });
  EXPECT_TRUE(Form1->Panel36->Visible);
  EXPECT_FALSE(Form1->Panel13->Visible);
  for (ui::Control* held :
       std::vector<ui::Control*>{Form1->ComboBoxEx5, Form1->DirectoryListBox3, Form1->Button2,
                                 Form1->Button11, Form1->Button29, Form1->Button18}) {
    EXPECT_FALSE(held->Enabled) << held->Name;
  }
  EXPECT_TRUE(Form1->Button58->IsUsable());
  InHandler([] { Form1->Button41Click(); });
  EXPECT_FALSE(Form1->Panel36->Visible);
  EXPECT_TRUE(Form1->Button11->IsUsable());
  EXPECT_TRUE(Form1->DirectoryListBox3->IsUsable());
  EXPECT_EQ(NoSpaceDialogCode, 0);
  EXPECT_FALSE(HostFileExists(DestPart(0)));
  EXPECT_EQ(Form1->ListBox5->Count(), 0);
}

}  // namespace
