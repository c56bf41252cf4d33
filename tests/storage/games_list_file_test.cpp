#include "storage/games_list_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/rtl/attributes.h"
#include "platform/rtl/fault_seam.h"
#include "storage/game_line.h"
#include "storage/name_hash.h"
#include "storage/plain_text.h"
#include "storage/record_listing.h"
#include "storage/sizes.h"
#include "tests/storage/read_fault.h"
#include "tests/support/free_space.h"
#include "tests/support/record_bytes.h"
#include "tests/support/window_fixture.h"

namespace {

using std::string;

const char kReadFailed[] = "The file could not be read, it is empty or in use.";
const char kWriteFailed[] = "It was impossible to write to disc,verify copy protection.";
const char kGamesWithErrors[] = "Games with errors, you can: Rest.Space/Try Recover.";
// The attributes a safety copy must have once the program has written it, whatever it had before.
constexpr int kSafetyCopyAttr = rtl::faReadOnly | rtl::faHidden | rtl::faArchive;

const RecordFields kFirst = {.Name = "First", .GameId = "SLUS_200.62", .MediaType = MediaTypeCd};
const RecordFields kSecond = {.Name = "Second", .GameId = "SLES_515.56", .PartCount = 2};
const RecordFields kThird = {.Name = "Third", .PartCount = 3};

// The free space of T: as the status line shows it.
void ExpectFreeSpaceShown(const string& shown) {
  ExpectDriveFreeSpaceShown(shown, 'T');
}

// The temporary files of rewrites left in a host directory: entries ending in ".tmp" but for
// the user's own file of the name a rewrite once used.
std::vector<string> TempFilesIn(const string& hostDir) {
  std::vector<string> names;
  for (auto& entry : std::filesystem::directory_iterator(hostDir)) {
    string name = entry.path().filename().string();
    // The length test comes first because size() - 4 would wrap for a shorter name.
    if (name.size() > 4 && name.substr(name.size() - 4) == ".tmp" && name != "ul.cfg.tmp" &&
        name != "ul-old.cfg.tmp") {
      names.push_back(name);
    }
  }
  return names;
}

// Gives the tests two ways to a filled table: WriteGames with Load goes through the list file,
// while FillTable adds the lines directly and so leaves both list files alone.
class GamesListFileTest : public WindowTest {
 protected:
  // A games directory whose games all have their parts.
  void WriteGames(const std::vector<RecordFields>& records, const string& listName = "ul.cfg") {
    // Parts of one byte are present and not empty, which is what makes a game load as OK.
    for (const RecordFields& fields : records)
      WriteParts(fields, std::vector<int64_t>(fields.PartCount, 1));
    WriteBytes(Games(listName), MakeGamesList(records));
  }
  // Fills the games table as a load would, without writing a safety copy.
  void FillTable(const std::vector<RecordFields>& records) {
    for (const RecordFields& fields : records) {
      WriteParts(fields, std::vector<int64_t>(fields.PartCount, 1));
      AddGameLine(RecordOf(fields));
    }
    // Adding lines may have changed the notice, and the test should see just what its own call
    // leaves there.
    NoticeCode = kNoticeNone;
  }
  bool Load(const string& path) {
    bool loaded = false;
    InHandler([&] { loaded = LoadGamesListFile(path); });
    return loaded;
  }
  void Rewrite(const string& path) {
    InHandler([&] { WriteGamesListFile(path); });
  }
  int Attr(const string& name) const { return rtl::FileGetAttr(GamesDir + name); }
  // Names the entries of the games directory without the part files: ul.BA16A184..00 is left out,
  // while ul.cfg, ul-old.cfg and UL.CFG are kept.
  std::vector<string> DirEntries() const {
    std::vector<string> names;
    for (auto& entry : std::filesystem::directory_iterator(drive_.Host("games"))) {
      string name = entry.path().filename().string();
      if (name.rfind("ul.", 0) != 0 || name.find(".cfg") != string::npos) names.push_back(name);
    }
    // A directory is read in no fixed order. Once sorted, UL.CFG comes before ul-old.cfg, which
    // comes before ul.cfg, and the expected lists are written that way.
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(GamesListFileTest, LoadsRecordsInFileOrderWithTheFirstSelected) {
  // The order differs from that of the names, so a load that sorted the games would fail here.
  WriteGames({kSecond, kFirst});
  EXPECT_TRUE(Load(GamesListPath));
  ui::ListBox* table = Form1->ListBox1;
  ASSERT_EQ(table->Count(), 2);
  EXPECT_EQ(table->Item(0).substr(0, 6), "Second");
  EXPECT_EQ(table->Item(1).substr(0, 5), "First");
  EXPECT_TRUE(table->Selected(0));
  EXPECT_FALSE(table->Selected(1));
  EXPECT_EQ(NoticeCode, kNoticeNone);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(Form1->Label5->Caption, "2");
  EXPECT_EQ(Form1->Label7->Caption, "1");
  EXPECT_FALSE(Form1->Panel5->Visible);
  // The safety copy is written when there is none, from the lines.
  EXPECT_EQ(ReadBytes(Games("ul-old.cfg")), MakeGamesList({kSecond, kFirst}));
  EXPECT_EQ(Attr("ul-old.cfg"), kSafetyCopyAttr);
}

TEST_F(GamesListFileTest, GameWithErrorsIsNoticedAfterTheLoad) {
  WriteGames({kFirst});
  RecordFields broken = {.Name = "Broken", .GameId = "SLUS_000.00", .PartCount = 2};
  // Replaces the list WriteGames has just written. The broken game is added here and not there
  // because its part files must not exist.
  WriteBytes(Games("ul.cfg"), MakeGamesList({broken, kFirst}));
  EXPECT_TRUE(Load(GamesListPath));
  EXPECT_EQ(Form1->ListBox1->Count(), 2);
  // The OK game after the broken one does not hide it.
  EXPECT_EQ(TakeNotices(), std::vector<string>{kGamesWithErrors});
}

TEST_F(GamesListFileTest, PartsSpeltInOtherLettersLoadWithTheirSize) {
  const string base = BuildPartBaseName(RecordOf(kSecond));
  WriteSparseFile(Games(UpperCaseAscii(BuildPartFileName(base, 0))), PartSize);
  WriteSparseFile(Games(UpperCaseAscii(BuildPartFileName(base, 1))), PartSize / 2);
  WriteBytes(Games("ul.cfg"), MakeGamesList({kSecond}));
  EXPECT_TRUE(Load(GamesListPath));
  const string line = Form1->ListBox1->Item(0);
  EXPECT_TRUE(IsOkGameLine(line)) << line;
  EXPECT_EQ(GetGameLineSizeText(line), "1.50");
  EXPECT_TRUE(TakeNotices().empty());
}

// Each load reads the directory itself: nothing it learnt of the parts outlives it.
TEST_F(GamesListFileTest, EachLoadSeesThePartsAsTheyAreThen) {
  const string part = BuildPartFileName(BuildPartBaseName(RecordOf(kSecond)), 1);
  WriteGames({kSecond});
  std::filesystem::remove(Games(part));
  EXPECT_TRUE(Load(GamesListPath));
  EXPECT_TRUE(IsBadGameLine(Form1->ListBox1->Item(0)));
  WriteSparseFile(Games(part), 1);
  EXPECT_TRUE(Load(GamesListPath));
  EXPECT_TRUE(IsOkGameLine(Form1->ListBox1->Item(0)));
  std::filesystem::remove(Games(part));
  EXPECT_TRUE(Load(GamesListPath));
  EXPECT_TRUE(IsBadGameLine(Form1->ListBox1->Item(0)));
}

TEST_F(GamesListFileTest, GameBadByItsRecordAloneRaisesNoNotice) {
  // The part of the marked game exists, so the state byte is the one thing wrong with it. It is
  // BAD in the table, but there is nothing to tell the user about its files.
  WriteGames({kFirst, {.Name = "Marked", .StateByte = 1}});
  EXPECT_TRUE(Load(GamesListPath));
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(GamesListFileTest, FileWithoutAWholeRecordFailsAtOnce) {
  struct {
    const char* Label;
    bool Create;
    size_t Bytes;
  } cases[] = {
      {"Missing", false, 0}, {"Empty", true, 0}, {"OneByte", true, 1}, {"Short", true, 63}};
  for (const auto& c : cases) {
    // The previous case left a safety copy behind. Were it kept, the checks below would pass
    // without the load writing one.
    std::filesystem::remove(Games("ul.cfg"));
    std::filesystem::remove(Games("ul-old.cfg"));
    if (c.Create) WriteBytes(Games("ul.cfg"), MakeRecordBytes(kFirst).substr(0, c.Bytes));
    // Old table lines and counts must be gone after a failed load, or the window would show games
    // of another list.
    Form1->ListBox1->Add("stale line");
    Form1->Label5->Caption = "9";
    EXPECT_FALSE(Load(GamesListPath)) << c.Label;
    EXPECT_EQ(TakeNotices(), std::vector<string>{kReadFailed}) << c.Label;
    EXPECT_EQ(Form1->ListBox1->Count(), 0) << c.Label;
    EXPECT_EQ(Form1->Label5->Caption, "0");
    EXPECT_EQ(Form1->Label7->Caption, "0");
    EXPECT_EQ(Form1->Label8->Caption, "0");
    ExpectFreeSpaceShown(Form1->Label9->Caption);
    // An empty safety copy still marks the directory as seen.
    EXPECT_TRUE(HostFileExists(Games("ul-old.cfg"))) << c.Label;
    EXPECT_EQ(ReadBytes(Games("ul-old.cfg")), "") << c.Label;
    EXPECT_EQ(Attr("ul-old.cfg"), kSafetyCopyAttr) << c.Label;
  }
}

TEST_F(GamesListFileTest, PartialTailIsDropped) {
  WriteGames({kFirst, kSecond});
  // The file holds 138 bytes: two records of 64 and 10 more, which are too few for a third.
  WriteBytes(Games("ul.cfg"), MakeGamesList({kFirst, kSecond}) + string(10, 'x'));
  EXPECT_TRUE(Load(GamesListPath));
  EXPECT_EQ(Form1->ListBox1->Count(), 2);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(GamesListFileTest, ReadFailurePartWayLoadsNothing) {
  WriteGames({kFirst, kSecond, kThird});
  WriteBytes(Games("ul-old.cfg"), "older");
  bool loaded = true;
  {
    // Reading breaks off 10 bytes into the second record, after one whole game has been read. The
    // inner scope ends the fault object before the test reads files itself.
    ReadsFailAfter damaged(64 + 10);
    loaded = Load(GamesListPath);
  }
  // Shown in part, the list would be rewritten without its last games after a sort.
  EXPECT_FALSE(loaded);
  EXPECT_EQ(TakeNotices(), std::vector<string>{kReadFailed});
  EXPECT_EQ(Form1->ListBox1->Count(), 0);
  EXPECT_EQ(ReadBytes(Games("ul-old.cfg")), "older");
}

TEST_F(GamesListFileTest, FailedLoadHidesTheDialogAndShowsTheFreeSpaceOfItsDrive) {
  // The games directory holds no list in this test, which is why the load fails. The dialog is
  // opened first to show that the failure closes it.
  Form1->Panel5->Visible = true;
  // A drive letter in lower case still names T:.
  EXPECT_FALSE(Load("t" + GamesListPath.substr(1)));
  EXPECT_EQ(TakeNotices(), std::vector<string>{kReadFailed});
  EXPECT_FALSE(Form1->Panel5->Visible);
  ExpectFreeSpaceShown(Form1->Label9->Caption);
}

TEST_F(GamesListFileTest, UpperCaseListGetsItsSafetyCopyOnce) {
  WriteGames({kFirst}, "UL.CFG");
  string path = GamesDir + "UL.CFG";
  EXPECT_TRUE(Load(path));
  // The safety copy gets its lower-case name even though the list is in upper case.
  EXPECT_EQ(DirEntries(), (std::vector<string>{"UL.CFG", "ul-old.cfg"}));
  // The next load finds the copy and leaves it alone.
  WriteGames({kFirst, kSecond}, "UL.CFG");
  EXPECT_TRUE(Load(path));
  EXPECT_EQ(Form1->ListBox1->Count(), 2);
  EXPECT_EQ(ReadBytes(Games("ul-old.cfg")), MakeGamesList({kFirst}));
}

TEST_F(GamesListFileTest, LoadLeavesAnExistingSafetyCopyAlone) {
  WriteGames({kFirst});
  WriteBytes(Games("ul-old.cfg"), "older");
  EXPECT_TRUE(Load(GamesListPath));
  EXPECT_EQ(ReadBytes(Games("ul-old.cfg")), "older");
}

TEST_F(GamesListFileTest, RewriteStoresTheTableAndItsSafetyCopy) {
  RecordFields marked = {.Name = "Marked", .GameId = "SCUS_973.28", .StateByte = 1};
  FillTable({kFirst, marked, kThird});
  WriteBytes(Games("ul.cfg"), "old");
  Rewrite(GamesListPath);
  // Each record as it was read, its state byte too: only the recovery repairs one.
  string expected = MakeGamesList({kFirst, marked, kThird});
  EXPECT_EQ(ReadBytes(Games("ul.cfg")), expected);
  EXPECT_EQ(ReadBytes(Games("ul-old.cfg")), expected);
  EXPECT_EQ(Attr("ul-old.cfg"), kSafetyCopyAttr);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(DirEntries(), (std::vector<string>{"ul-old.cfg", "ul.cfg"}));
}

TEST_F(GamesListFileTest, RewriteOverALockedListFailsAndKeepsIt) {
  // One of the three attributes alone is enough to refuse the rewrite, and it must still be set on
  // the list afterwards.
  for (int locked : {rtl::faReadOnly, rtl::faHidden, rtl::faSysFile}) {
    // Starts without a safety copy to prove that a refused rewrite does not go on to write one. A
    // copy of the new table beside the old list would no longer match it.
    std::filesystem::remove(Games("ul-old.cfg"));
    Form1->ListBox1->Clear();
    FillTable({kFirst});
    WriteBytes(Games("ul.cfg"), MakeGamesList({kSecond, kThird}));
    ASSERT_EQ(rtl::FileSetAttr(GamesListPath, locked), 0);
    Rewrite(GamesListPath);
    EXPECT_EQ(TakeNotices(), std::vector<string>{kWriteFailed}) << locked;
    EXPECT_EQ(ReadBytes(Games("ul.cfg")), MakeGamesList({kSecond, kThird})) << locked;
    EXPECT_EQ(Attr("ul.cfg"), locked);
    EXPECT_FALSE(HostFileExists(Games("ul-old.cfg"))) << locked;
    EXPECT_TRUE(TempFilesIn(drive_.Host("games")).empty()) << locked;
    // Takes the lock off so that the next pass can write its own list.
    ASSERT_EQ(rtl::FileSetAttr(GamesListPath, 0), 0);
  }
}

TEST_F(GamesListFileTest, RewriteReplacesALockedSafetyCopy) {
  FillTable({kFirst, kSecond});
  WriteBytes(Games("ul-old.cfg"), "old copy");
  // The program sets these attributes on its own safety copies, so a rewrite that stopped at them
  // would fail from the second time on.
  ASSERT_EQ(rtl::FileSetAttr(GamesDir + "ul-old.cfg", rtl::faReadOnly | rtl::faHidden), 0);
  Rewrite(GamesListPath);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(ReadBytes(Games("ul-old.cfg")), MakeGamesList({kFirst, kSecond}));
  EXPECT_EQ(Attr("ul-old.cfg"), kSafetyCopyAttr);
}

TEST_F(GamesListFileTest, SafetyCopyThatCannotBeWrittenLeavesTheNewList) {
  FillTable({kFirst, kSecond});
  WriteBytes(Games("ul.cfg"), "old");
  // A directory holding the copy's name makes the second step fail. The list is already in place
  // by then and is not taken back, though the user still gets the notice.
  drive_.MakeDir("games/ul-old.cfg");
  Rewrite(GamesListPath);
  EXPECT_EQ(TakeNotices(), std::vector<string>{kWriteFailed});
  EXPECT_EQ(ReadBytes(Games("ul.cfg")), MakeGamesList({kFirst, kSecond}));
  EXPECT_EQ(DirEntries(), (std::vector<string>{"ul-old.cfg", "ul.cfg"}));
}

TEST_F(GamesListFileTest, FullDiskDuringTheRewriteKeepsTheOldList) {
  string old = MakeGamesList({kThird, kSecond});
  // The new list needs 192 bytes. The limits stop it before the first byte, inside the first
  // record, right after it, and two bytes into the third record.
  for (int64_t room : {0, 1, 64, 130}) {
    Form1->ListBox1->Clear();
    FillTable({kFirst, kSecond, kThird});
    WriteBytes(Games("ul.cfg"), old);
    rtl::SimulateDiskFullAfter(room);
    Rewrite(GamesListPath);
    // A value of -1 lifts the limit, so the next pass starts on a disk that takes writes again.
    rtl::SimulateDiskFullAfter(-1);
    EXPECT_EQ(TakeNotices(), std::vector<string>{kWriteFailed}) << room;
    EXPECT_EQ(ReadBytes(Games("ul.cfg")), old) << room;
    // Neither a temporary file nor a safety copy may appear: the copy is due only after the list
    // has been replaced.
    EXPECT_EQ(DirEntries(), std::vector<string>{"ul.cfg"}) << room;
  }
}

TEST_F(GamesListFileTest, FullDiskDuringTheSafetyCopyKeepsTheOldCopy) {
  FillTable({kFirst, kSecond});
  WriteBytes(Games("ul-old.cfg"), MakeGamesList({kThird}));
  ASSERT_EQ(rtl::FileSetAttr(GamesDir + "ul-old.cfg", kSafetyCopyAttr), 0);
  // The copy of two records needs 128 bytes, so writing stops inside the second one. There is no
  // list file in this test; the copy is made from the lines of the table.
  rtl::SimulateDiskFullAfter(100);
  InHandler([] { WriteSafetyCopy(GamesListPath); });
  rtl::SimulateDiskFullAfter(-1);
  EXPECT_EQ(TakeNotices(), std::vector<string>{kWriteFailed});
  EXPECT_EQ(ReadBytes(Games("ul-old.cfg")), MakeGamesList({kThird}));
  EXPECT_EQ(Attr("ul-old.cfg"), kSafetyCopyAttr);
  EXPECT_EQ(DirEntries(), std::vector<string>{"ul-old.cfg"});
}

// A rewrite's temporary file is its own: a file of the user's under the name a rewrite might
// choose stays as it is, and neither a directory nor a read-only file there stops the rewrite.
TEST_F(GamesListFileTest, RewriteLeavesTheUsersFilesOfTemporaryNamesAlone) {
  WriteBytes(Games("ul.cfg.tmp"), "the user's own");
  ASSERT_EQ(rtl::FileSetAttr(GamesDir + "ul.cfg.tmp", rtl::faReadOnly), 0);
  std::filesystem::create_directory(Games("ul-old.cfg.tmp"));
  // The file inside would be lost if a rewrite cleared the directory out of its way.
  WriteBytes(Games("ul-old.cfg.tmp/inside"), "kept");
  FillTable({kFirst, kSecond});
  WriteBytes(Games("ul.cfg"), "old");
  Rewrite(GamesListPath);
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(ReadBytes(Games("ul.cfg")), MakeGamesList({kFirst, kSecond}));
  EXPECT_EQ(ReadBytes(Games("ul-old.cfg")), MakeGamesList({kFirst, kSecond}));
  EXPECT_EQ(ReadBytes(Games("ul.cfg.tmp")), "the user's own");
  EXPECT_EQ(Attr("ul.cfg.tmp"), rtl::faReadOnly);
  EXPECT_EQ(ReadBytes(Games("ul-old.cfg.tmp/inside")), "kept");
  EXPECT_TRUE(TempFilesIn(drive_.Host("games")).empty());
}

TEST_F(GamesListFileTest, FailedRewritesLeaveNoTemporaryFile) {
  FillTable({kFirst, kSecond, kThird});
  WriteBytes(Games("ul.cfg"), "old");
  for (int64_t room : {0, 64, 150}) {
    rtl::SimulateDiskFullAfter(room);
    Rewrite(GamesListPath);
    rtl::SimulateDiskFullAfter(-1);
    EXPECT_EQ(TakeNotices(), std::vector<string>{kWriteFailed}) << room;
    EXPECT_EQ(ReadBytes(Games("ul.cfg")), "old") << room;
    EXPECT_TRUE(TempFilesIn(drive_.Host("games")).empty()) << room;
  }
  // A safety copy whose name a directory holds cannot be put in place; its temporary file goes.
  Rewrite(GamesListPath);
  ASSERT_TRUE(TakeNotices().empty());
  std::filesystem::remove(Games("ul-old.cfg"));
  std::filesystem::create_directory(Games("ul-old.cfg"));
  WriteBytes(Games("ul-old.cfg/inside"), "");
  InHandler([] { WriteSafetyCopy(GamesListPath); });
  EXPECT_EQ(TakeNotices(), std::vector<string>{kWriteFailed});
  EXPECT_TRUE(TempFilesIn(drive_.Host("games")).empty());
}

// Works on the list of a second directory. Replace mode takes the records from the listing in
// ListBox6, so ListThree must run before it; append mode reads the list file itself.
class StoreGameRecordTest : public GamesListFileTest {
 protected:
  void SetUp() override {
    GamesListFileTest::SetUp();
    dest_ = drive_.MakeDir("dest");
  }
  // The host path of a file in the destination, for looking at its bytes. The call under test gets
  // dest_, the Windows-style path of the same directory.
  string Dest(const string& name) const { return drive_.Host("dest/" + name); }
  // Lists three records of the destination as a name-clash check would.
  void ListThree() {
    WriteBytes(Dest("ul.cfg"), MakeGamesList({kFirst, kSecond, kThird}));
    LoadRecordListing(dest_, false);
    ASSERT_EQ(Form1->ListBox6->Count(), 3);
  }
  GameRecord record_ = RecordOf({.Name = "New", .GameId = "SLKA_250.01"});
  string dest_;
};

TEST_F(StoreGameRecordTest, ReplaceModeWritesTheListingWithOneRecordReplaced) {
  ListThree();
  OverwriteFlag = 1;
  // The index counts from 0, so 1 replaces the second record and the first and third keep their
  // places.
  StoreGameRecord(dest_, record_, 1);
  EXPECT_EQ(ReadBytes(Dest("ul.cfg")),
            MakeRecordBytes(kFirst) + BytesOf(record_) + MakeRecordBytes(kThird));
  EXPECT_EQ(NoticeCode, kNoticeNone);
}

TEST_F(StoreGameRecordTest, ReplaceModeWithNoIndexWritesTheListingAlone) {
  ListThree();
  // The listing, not the file, is what gets written.
  WriteBytes(Dest("ul.cfg"), "changed meanwhile");
  OverwriteFlag = 1;
  // With index -1 no listed record is replaced, and the new record is not added either. The path
  // comes without its final backslash, which must not matter.
  StoreGameRecord(dest_.substr(0, dest_.size() - 1), record_, -1);
  EXPECT_EQ(ReadBytes(Dest("ul.cfg")), MakeGamesList({kFirst, kSecond, kThird}));
}

TEST_F(StoreGameRecordTest, ReplaceModeKeepsTheBytesThatEndAListedLine) {
  // A foreign record with a byte of 208, which lists as the zero character that ends its line.
  string foreign = MakeRecordBytes(kFirst);
  foreign[47] = static_cast<char>(208);
  // Byte 60 lies behind the point where the listed line ends, and it is zero in the records built
  // here. The 7 comes back only if the write takes the bytes from somewhere other than the line's
  // text.
  foreign[60] = 7;
  WriteBytes(Dest("ul.cfg"), foreign + MakeRecordBytes(kSecond));
  LoadRecordListing(dest_, false);
  ASSERT_LT(Form1->ListBox6->Item(0).size(), 64u);
  OverwriteFlag = 1;
  StoreGameRecord(dest_, record_, 1);
  EXPECT_EQ(ReadBytes(Dest("ul.cfg")), foreign + BytesOf(record_));
}

TEST_F(StoreGameRecordTest, AppendCreatesTheList) {
  StoreGameRecord(dest_, record_, -1);
  EXPECT_EQ(ReadBytes(Dest("ul.cfg")), BytesOf(record_));
  EXPECT_EQ(NoticeCode, kNoticeNone);
}

TEST_F(StoreGameRecordTest, OverwriteWithAnEmptyListingAppends) {
  WriteBytes(Dest("ul.cfg"), MakeRecordBytes(kFirst));
  // Replace mode is on but has no listing to write. Writing the empty listing would wipe out the
  // record in the file, so the call appends and ignores the index.
  Form1->ListBox6->Clear();
  OverwriteFlag = 1;
  StoreGameRecord(dest_, record_, 0);
  EXPECT_EQ(ReadBytes(Dest("ul.cfg")), MakeRecordBytes(kFirst) + BytesOf(record_));
}

TEST_F(StoreGameRecordTest, AppendKeepsWholeRecordsAndTheAttributes) {
  // The list is 132 bytes long. The four odd bytes are dropped so that the new record starts at
  // byte 128, on a record boundary; placed behind them, it would be misread by a later load.
  WriteBytes(Dest("ul.cfg"), MakeGamesList({kFirst, kSecond}) + "tail");
  string list = dest_ + "ul.cfg";
  // Hidden and system attributes do not stop an append, though either one stops a replace. The new
  // list must carry them on.
  ASSERT_EQ(rtl::FileSetAttr(list, rtl::faHidden | rtl::faSysFile | rtl::faArchive), 0);
  StoreGameRecord(dest_, record_, -1);
  EXPECT_EQ(ReadBytes(Dest("ul.cfg")), MakeGamesList({kFirst, kSecond}) + BytesOf(record_));
  EXPECT_EQ(rtl::FileGetAttr(list), rtl::faHidden | rtl::faSysFile | rtl::faArchive);
  EXPECT_EQ(NoticeCode, kNoticeNone);
}

TEST_F(StoreGameRecordTest, LockedTargetIsLeftAndNoticedLater) {
  struct {
    const char* Label;
    uint8_t Overwrite;
    int Attr;
  } cases[] = {{"AppendReadOnly", 0, rtl::faReadOnly},
               {"ReplaceReadOnly", 1, rtl::faReadOnly},
               {"ReplaceHidden", 1, rtl::faHidden},
               {"ReplaceSystem", 1, rtl::faSysFile}};
  string list = dest_ + "ul.cfg";
  for (const auto& c : cases) {
    ListThree();
    ASSERT_EQ(rtl::FileSetAttr(list, c.Attr), 0);
    OverwriteFlag = c.Overwrite;
    NoticeCode = kNoticeNone;
    StoreGameRecord(dest_, record_, 1);
    EXPECT_EQ(NoticeCode, NoticeWriteFailed) << c.Label;
    // Unlike a rewrite, a failed store shows no message at once; it leaves its code in NoticeCode
    // for later.
    EXPECT_TRUE(TakeNotices().empty()) << c.Label;
    EXPECT_EQ(ReadBytes(Dest("ul.cfg")), MakeGamesList({kFirst, kSecond, kThird})) << c.Label;
    EXPECT_TRUE(TempFilesIn(drive_.Host("dest")).empty()) << c.Label;
    ASSERT_EQ(rtl::FileSetAttr(list, 0), 0);
  }
}

TEST_F(StoreGameRecordTest, FullDiskLeavesTheOldListWhole) {
  for (uint8_t overwrite : {0, 1}) {
    ListThree();
    OverwriteFlag = overwrite;
    NoticeCode = kNoticeNone;
    // Room for two records only, in either mode.
    rtl::SimulateDiskFullAfter(3 * 64 - 10);
    StoreGameRecord(dest_, record_, 2);
    rtl::SimulateDiskFullAfter(-1);
    EXPECT_EQ(NoticeCode, NoticeWriteFailed) << int(overwrite);
    EXPECT_EQ(ReadBytes(Dest("ul.cfg")), MakeGamesList({kFirst, kSecond, kThird}));
    EXPECT_TRUE(TempFilesIn(drive_.Host("dest")).empty());
  }
}

TEST_F(StoreGameRecordTest, ReadFailureOfTheListKeepsItWhole) {
  ListThree();
  {
    // An append has to read the old list first, and this breaks off inside its second record.
    // Going on with what was read would lose the rest of the games.
    ReadsFailAfter damaged(100);
    StoreGameRecord(dest_, record_, -1);
  }
  EXPECT_EQ(NoticeCode, NoticeWriteFailed);
  EXPECT_EQ(ReadBytes(Dest("ul.cfg")), MakeGamesList({kFirst, kSecond, kThird}));
  EXPECT_TRUE(TempFilesIn(drive_.Host("dest")).empty());
}

TEST_F(StoreGameRecordTest, UsersFileOfTheOldTemporaryNameSurvives) {
  WriteBytes(Dest("ul.cfg.tmp"), "the user's own");
  ListThree();
  StoreGameRecord(dest_, record_, -1);
  EXPECT_EQ(NoticeCode, kNoticeNone);
  EXPECT_EQ(ReadBytes(Dest("ul.cfg")), MakeGamesList({kFirst, kSecond, kThird}) + BytesOf(record_));
  EXPECT_EQ(ReadBytes(Dest("ul.cfg.tmp")), "the user's own");
  EXPECT_TRUE(TempFilesIn(drive_.Host("dest")).empty());
}

// A hidden or empty file counts as a list, and the final backslash is optional. A missing
// directory gives false, and so does a directory that is itself named ul.cfg.
TEST_F(StoreGameRecordTest, DirHasGamesListFile) {
  EXPECT_FALSE(DirHasGamesListFile(dest_));
  WriteBytes(Dest("ul.cfg"), "");
  ASSERT_EQ(rtl::FileSetAttr(dest_ + "ul.cfg", rtl::faHidden), 0);
  EXPECT_TRUE(DirHasGamesListFile(dest_));
  EXPECT_TRUE(DirHasGamesListFile(dest_.substr(0, dest_.size() - 1)));
  EXPECT_FALSE(DirHasGamesListFile(drive_.Win("nowhere")));
  drive_.MakeDir("withdir/ul.cfg");
  EXPECT_FALSE(DirHasGamesListFile(drive_.Win("withdir")));
}

}  // namespace
