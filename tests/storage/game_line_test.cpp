/*
 * Pins the text line that shows one game in the form's list box, from planted part files through
 * AddGameLine to the readers and BuildRecordFromGameLine, which turn a line back into values and a
 * record. CheckGameParts looks up or deletes the parts and leaves a map, the last part's name and
 * a code in the shared NoticeCode. The line is read by position, so a column that changes width
 * breaks the readers of those behind it. The listing cases run the same lookups with and without
 * an open rtl::DirNamesScope and demand equal answers.
 */
#include "storage/game_line.h"

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/rtl/attributes.h"
#include "platform/rtl/dir_names.h"
#include "platform/rtl/text.h"
#include "storage/name_hash.h"
#include "storage/plain_text.h"
#include "storage/sizes.h"
#include "tests/support/record_bytes.h"
#include "tests/support/undeletable_dir.h"
#include "tests/support/window_fixture.h"

namespace {

using std::string;

// The text must not be longer than the width: the unsigned difference would wrap and string would
// throw std::length_error.
string Pad(const string& text, size_t width) {
  return text + string(width - text.size(), ' ');
}

// A games-table line put together column by column.
string Line(const string& name, const string& status, const string& type, const string& size,
            const string& idOrMap, const string& lastPart) {
  // Columns are 32 name, 6 status, 4 type, 5 size and 15 id or parts map, so the last part's name
  // starts at character 63. Status, type and size are not padded here and must be given at full
  // width.
  return Pad(name, 32) + status + type + size + Pad(idOrMap, 15) + lastPart;
}

// Parts are counted from 0 here and in the file name: k = 2 gives a name ending in ".02", the
// third part.
string LastPartOf(const RecordFields& fields, int k) {
  return BuildPartFileName(BuildPartBaseName(RecordOf(fields)), k);
}

struct LineCase {
  const char* Label;
  RecordFields Fields;
  std::vector<int64_t> Parts;  // sizes; -1 for a missing part
  string Status, Type, Size, IdOrMap;
  int LastPart;  // -1 for none
  uint8_t Notice;
};

const int64_t kHalf = PartSize / 2;
const RecordFields kCd2 = {
    .Name = "Tekken 4", .GameId = "SLES_503.33", .PartCount = 2, .MediaType = MediaTypeCd};

// GoogleTest finds PrintTo by argument-dependent lookup, so it must stay in the namespace of
// LineCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const LineCase& c, std::ostream* os) {
  *os << c.Label;
}

class GameLineTest : public WindowTest {};

class AddGameLineTest : public WindowTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(AddGameLineTest, LaysOutTheColumns) {
  const LineCase& c = GetParam();
  WriteParts(c.Fields, c.Parts);
  // A game BAD by its record alone leaves the notice as it was.
  NoticeCode = NoticeSameDirectory;
  // The preset notice tells two kinds of BAD apart: for a part count of 0 or 6 the parts are not
  // looked at and it survives, while checking the parts replaces it, with kNoticeNone if they are
  // in order.
  AddGameLine(RecordOf(c.Fields));
  string last = c.LastPart < 0 ? "" : LastPartOf(c.Fields, c.LastPart);
  ASSERT_EQ(Form1->ListBox1->Count(), 1);
  EXPECT_EQ(Form1->ListBox1->Item(0),
            Line(c.Fields.Name, c.Status, c.Type, c.Size, c.IdOrMap, last));
  EXPECT_EQ(NoticeCode, c.Notice);
  EXPECT_FALSE(Form1->Panel30->Visible);
}

// The size is the total over PartSize with two decimals: one and a half parts give 1.50, and two
// parts less 824 bytes round up to 2.00. A BAD game shows 0.00 and, in place of the id, a map with
// a digit for a part that exists and a dot for a missing one: five parts without the third give
// "[12.45]". An empty part keeps its digit but makes the game BAD. The last column names the last
// part that exists, so with the second of two missing it is part 0.
INSTANTIATE_TEST_SUITE_P(
    Games, AddGameLineTest,
    ::testing::Values(
        LineCase{"CdOfTwoPartsIsFlagged",
                 kCd2,
                 {PartSize, kHalf},
                 "  OK  ",
                 "*CD ",
                 " 1.50",
                 " SLES_503.33   ",
                 1,
                 kNoticeNone},
        LineCase{"DvdOfOnePart",
                 {.Name = "Okami", .GameId = "SLUS_215.15"},
                 {PartSize},
                 "  OK  ",
                 " DVD",
                 " 1.00",
                 " SLUS_215.15   ",
                 0,
                 kNoticeNone},
        LineCase{"OnePartOfTypeZeroIsDvd",
                 {.Name = "Zero", .GameId = "SLUS_000.01", .MediaType = 0},
                 {100},
                 "  OK  ",
                 " DVD",
                 " 0.00",
                 " SLUS_000.01   ",
                 0,
                 kNoticeNone},
        LineCase{"TwoPartsOfTypeZeroFlagged",
                 {.Name = "Zero2", .GameId = "SLUS_000.02", .PartCount = 2, .MediaType = 0},
                 {PartSize, 1},
                 "  OK  ",
                 "*DVD",
                 " 1.00",
                 " SLUS_000.02   ",
                 1,
                 kNoticeNone},
        LineCase{"FivePartsFull",
                 {.Name = "Big", .GameId = "SCES_500.00", .PartCount = 5},
                 {PartSize, PartSize, PartSize, PartSize, PartSize},
                 "  OK  ",
                 " DVD",
                 " 5.00",
                 " SCES_500.00   ",
                 4,
                 kNoticeNone},
        LineCase{"RoundsUpTo200",
                 {.Name = "Near", .GameId = "SLPM_650.00", .PartCount = 2},
                 {PartSize, PartSize - 824},
                 "  OK  ",
                 " DVD",
                 " 2.00",
                 " SLPM_650.00   ",
                 1,
                 kNoticeNone},
        LineCase{
            "NoGameId", {.Name = "Anon"}, {kHalf}, "  OK  ", " DVD", " 0.50", "", 0, kNoticeNone},
        // A short id ends at its zero byte in the part names and shows spaces in the column.
        LineCase{"ShortGameId",
                 {.Name = "Short", .GameId = "SLUS"},
                 {kHalf},
                 "  OK  ",
                 " DVD",
                 " 0.50",
                 " SLUS",
                 0,
                 kNoticeNone},
        LineCase{"PartCountZero",
                 {.Name = "None", .PartCount = 0},
                 {},
                 "  BAD ",
                 "Unkn",
                 " 0.00",
                 " []",
                 -1,
                 NoticeSameDirectory},
        LineCase{"PartCountSix",
                 {.Name = "Six", .GameId = "SLUS_600.00", .PartCount = 6},
                 {1, 1, 1, 1, 1, 1},
                 "  BAD ",
                 "Unkn",
                 " 0.00",
                 " []",
                 -1,
                 NoticeSameDirectory},
        LineCase{"ThirdOfFiveMissing",
                 {.Name = "Holes", .GameId = "SLUS_123.45", .PartCount = 5},
                 {PartSize, PartSize, -1, PartSize, 7},
                 "  BAD ",
                 " DVD",
                 " 0.00",
                 " [12.45]",
                 4,
                 NoticeGamesWithErrors},
        LineCase{"LastMissing",
                 {.Name = "Tail", .GameId = "SLUS_123.46", .PartCount = 2},
                 {PartSize, -1},
                 "  BAD ",
                 " DVD",
                 " 0.00",
                 " [1.]",
                 0,
                 NoticeGamesWithErrors},
        LineCase{"AllMissing",
                 {.Name = "Gone", .GameId = "SLUS_123.47", .PartCount = 2},
                 {},
                 "  BAD ",
                 " DVD",
                 " 0.00",
                 " [..]",
                 -1,
                 NoticeGamesWithErrors},
        LineCase{"EmptyPart",
                 {.Name = "Hollow", .GameId = "SLUS_123.48", .PartCount = 2},
                 {0, kHalf},
                 "  BAD ",
                 " DVD",
                 " 0.00",
                 " [12]",
                 1,
                 NoticeEmptyParts},
        LineCase{"StateByteSet",
                 {.Name = "Marked", .GameId = "SLUS_123.49", .StateByte = 1},
                 {PartSize},
                 "  BAD ",
                 " DVD",
                 " 0.00",
                 " [1]",
                 0,
                 kNoticeNone}),
    [](const auto& info) { return string(info.param.Label); });

TEST_F(GameLineTest, SystemPartShowsItsDigitYetIsNotFound) {
  RecordFields fields = {.Name = "Sys", .GameId = "SLUS_777.77", .PartCount = 2};
  WriteParts(fields, {PartSize, kHalf});
  // The digit comes from the part existing, the status from a search that leaves out system files,
  // so one part can show in the map and still make the game BAD.
  ASSERT_EQ(rtl::FileSetAttr(GamesDir + LastPartOf(fields, 1), rtl::faSysFile), 0);
  AddGameLine(RecordOf(fields));
  EXPECT_EQ(Form1->ListBox1->Item(0),
            Line("Sys", "  BAD ", " DVD", " 0.00", " [12]", LastPartOf(fields, 1)));
  EXPECT_EQ(NoticeCode, NoticeGamesWithErrors);
}

TEST_F(GameLineTest, HiddenReadOnlyPartsCountAsFound) {
  RecordFields fields = {.Name = "Hid", .GameId = "SLUS_777.78"};
  WriteParts(fields, {kHalf});
  ASSERT_EQ(rtl::FileSetAttr(GamesDir + LastPartOf(fields, 0), rtl::faReadOnly | rtl::faHidden), 0);
  AddGameLine(RecordOf(fields));
  EXPECT_EQ(rtl::CharAt(Form1->ListBox1->Item(0), kStatusColumn), 'O');
}

// A foreign id may hold a path separator; the part it names lies outside the games directory.
TEST_F(GameLineTest, IdWithAPathSeparatorNamesNoPart) {
  // out.00 exists both outside and inside the games directory. Two steps up from the part's own
  // name would lead to the outer one, and dropping the path before the last separator would lead
  // to the inner one; the id must reach neither.
  WriteBytes(drive_.Host("out.00"), "outside");
  WriteBytes(Games("out.00"), "stray");
  for (const string id : {"\\..\\..\\out", "/../../out"}) {
    Form1->ListBox1->Clear();
    RecordFields fields = {.Name = "Escape", .GameId = id};
    AddGameLine(RecordOf(fields));
    EXPECT_EQ(Form1->ListBox1->Item(0), Line("Escape", "  BAD ", " DVD", " 0.00", " [.]", ""))
        << id;
    EXPECT_EQ(NoticeCode, NoticeGamesWithErrors) << id;
    string map, base = BuildPartBaseName(RecordOf(fields));
    CheckGameParts(kDeleteParts, map, base, GamesDir, 1);
    EXPECT_EQ(map, ".") << id;
  }
  EXPECT_EQ(ReadBytes(drive_.Host("out.00")), "outside");
  EXPECT_EQ(ReadBytes(Games("out.00")), "stray");
}

TEST_F(GameLineTest, DirectoryOfAPartsNameIsNoPart) {
  RecordFields fields = {.Name = "Folder", .GameId = "SLUS_321.00"};
  drive_.MakeDir("games/" + LastPartOf(fields, 0));
  AddGameLine(RecordOf(fields));
  EXPECT_EQ(Form1->ListBox1->Item(0), Line("Folder", "  BAD ", " DVD", " 0.00", " [.]", ""));
  EXPECT_EQ(NoticeCode, NoticeGamesWithErrors);
}

class CheckGamePartsTest : public WindowTest {
 protected:
  RecordFields fields_ = {.Name = "Del", .GameId = "SLUS_999.99", .PartCount = 3};
  string base_ = "";
  void SetUp() override {
    WindowTest::SetUp();
    // The base name is built once and kept, because CheckGameParts overwrites the string it is
    // given; the tests pass a fresh copy in each call.
    base_ = BuildPartBaseName(RecordOf(fields_));
  }
  bool PartExists(int k) const { return HostFileExists(Games(BuildPartFileName(base_, k))); }
};

TEST_F(CheckGamePartsTest, DeleteModeRemovesEveryPart) {
  WriteParts(fields_, {PartSize, PartSize, 5});
  ASSERT_EQ(
      rtl::FileSetAttr(GamesDir + BuildPartFileName(base_, 1), rtl::faReadOnly | rtl::faHidden), 0);
  string map, base = base_;
  // base goes in as the base name and comes out as the name of the last part found, here part 2 of
  // 0 to 2. The map still reads "123" although the files are gone: it tells what the pass met, not
  // what is left.
  CheckGameParts(kDeleteParts, map, base, GamesDir, 3);
  EXPECT_EQ(map, "123");
  EXPECT_EQ(base, BuildPartFileName(base_, 2));
  EXPECT_EQ(NoticeCode, kNoticeNone);
  for (int k = 0; k < 3; ++k) EXPECT_FALSE(PartExists(k)) << k;
}

TEST_F(CheckGamePartsTest, DeleteModeReportsAPartThatStays) {
  WriteParts(fields_, {PartSize, PartSize, 0});
  UndeletableDir locked(Games(""));
  if (!locked.Holds()) GTEST_SKIP() << "nothing here keeps a file from being deleted";
  string map, base = base_;
  CheckGameParts(kDeleteParts, map, base, GamesDir, 3);
  EXPECT_EQ(map, "123");
  // The empty last part is noticed first; the failed delete after it is what stays.
  EXPECT_EQ(NoticeCode, NoticeDeleteFailed);
  for (int k = 0; k < 3; ++k) EXPECT_TRUE(PartExists(k)) << k;
}

TEST_F(CheckGamePartsTest, DeleteModeWithFirstPartMissingDeletesTheRest) {
  WriteParts(fields_, {-1, PartSize, 5});
  WriteBytes(Games("unrelated"), "keep");
  string map, base = base_;
  CheckGameParts(kDeleteParts, map, base, GamesDir, 3);
  EXPECT_EQ(map, ".23");
  EXPECT_EQ(NoticeCode, NoticeGamesWithErrors);
  EXPECT_FALSE(PartExists(1));
  EXPECT_FALSE(PartExists(2));
  EXPECT_TRUE(HostFileExists(Games("unrelated")));
}

TEST_F(CheckGamePartsTest, SystemPartIsNotDeleted) {
  WriteParts(fields_, {PartSize, PartSize, 5});
  ASSERT_EQ(rtl::FileSetAttr(GamesDir + BuildPartFileName(base_, 0), rtl::faSysFile), 0);
  string map, base = base_;
  // The directory is given without its trailing backslash, which must make no difference. The
  // system part shows in the map but is not found, so it stays while the later parts go.
  CheckGameParts(kDeleteParts, map, base, GamesDir.substr(0, GamesDir.size() - 1), 3);
  EXPECT_EQ(map, "123");
  EXPECT_EQ(NoticeCode, NoticeGamesWithErrors);
  EXPECT_TRUE(PartExists(0));
  EXPECT_FALSE(PartExists(2));
}

TEST_F(CheckGamePartsTest, EmptyPartAfterAMissingOneEndsWithTheMissing) {
  // Part 0 is empty, part 1 missing and part 2 empty again. The notice of the missing part
  // outranks the empty ones, even the one checked after it.
  WriteParts(fields_, {0, -1, 0});
  string map, base = base_;
  CheckGameParts(kCheckParts, map, base, GamesDir, 3);
  EXPECT_EQ(map, "1.3");
  EXPECT_EQ(NoticeCode, NoticeGamesWithErrors);
}

TEST_F(CheckGamePartsTest, CountZeroLooksAtNothing) {
  WriteParts(fields_, {PartSize});
  NoticeCode = NoticeWriteFailed;
  string map = "stale", base = base_;
  // With nothing to check, the outputs are still reset: the stale map and the base become empty
  // and the old notice is cleared. In AddGameLine a part count of 0 keeps the old notice, so that
  // path does not come through here.
  CheckGameParts(kDeleteParts, map, base, GamesDir, 0);
  EXPECT_EQ(map, "");
  EXPECT_EQ(base, "");
  EXPECT_EQ(NoticeCode, kNoticeNone);
  EXPECT_TRUE(PartExists(0));
}

// The parts of a game as a case plants them: the part number, how the disk spells its name,
// its size, and what the entry is.
enum class Spelling { AsBuilt, Lower, Upper, StarAsOne, StarAsTwo };
// Attr is set after the file is written, and 0 leaves the attributes alone. A directory takes
// neither size nor attributes.
struct PlantedPart {
  int Part;
  Spelling Spelt;
  int64_t Size;
  int Attr = 0;
  bool Directory = false;
};

string Spell(const string& name, Spelling spelt) {
  string result = name;
  switch (spelt) {
    case Spelling::AsBuilt:
      break;
    case Spelling::Lower:
      for (char& c : result) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      break;
    case Spelling::Upper:
      result = UpperCaseAscii(result);
      break;
    case Spelling::StarAsOne:
    case Spelling::StarAsTwo:
      // Needs a '*' in the name, or replace throws std::out_of_range. For an id of "SLUS_2*" the
      // result holds "SLUS_21", a name the built one matches as a pattern but does not spell.
      result.replace(result.find('*'), 1, spelt == Spelling::StarAsOne ? "1" : "2");
      break;
  }
  return result;
}

// One reading of the directory must answer every part lookup as the disk would.
struct ListingCase {
  const char* Label;
  RecordFields Fields;
  std::vector<PlantedPart> Parts;
  char Status;  // the status letter of the game's line
  uint8_t Notice;
};

void PrintTo(const ListingCase& c, std::ostream* os) {
  *os << c.Label;
}

const RecordFields kProbe = {.Name = "Probe", .GameId = "SLUS_210.05", .PartCount = 3};
const RecordFields kWild = {.Name = "Wild", .GameId = "SLUS_2*"};

// The spelling as built wins; failing that, the first in byte order, where upper case sorts before
// lower: with an empty part 0 in upper case beside a full one in lower case, the empty one is
// taken and the game is BAD. A system file exists but is skipped by the search, which goes on to
// the next match. With a '*' in the id, a match that the search alone finds still leaves the game
// BAD.
const ListingCase kListingCases[] = {
    {"SpeltAsBuilt",
     kProbe,
     {{0, Spelling::AsBuilt, PartSize},
      {1, Spelling::AsBuilt, PartSize},
      {2, Spelling::AsBuilt, 5}},
     'O',
     kNoticeNone},
    {"InAnotherLetterCase",
     kProbe,
     {{0, Spelling::Lower, PartSize}, {1, Spelling::Upper, PartSize}, {2, Spelling::Lower, 5}},
     'O',
     kNoticeNone},
    {"TheSpellingAsBuiltWinsOverAnother",
     kProbe,
     {{0, Spelling::Upper, 0},
      {0, Spelling::AsBuilt, PartSize},
      {1, Spelling::AsBuilt, PartSize},
      {2, Spelling::AsBuilt, 5}},
     'O',
     kNoticeNone},
    {"OfTwoOtherSpellingsTheFirstInByteOrderWins",
     kProbe,
     {{0, Spelling::Upper, 0},
      {0, Spelling::Lower, PartSize},
      {1, Spelling::AsBuilt, PartSize},
      {2, Spelling::AsBuilt, 5}},
     'B',
     NoticeEmptyParts},
    {"HiddenAndReadOnly",
     kProbe,
     {{0, Spelling::AsBuilt, PartSize},
      {1, Spelling::Lower, PartSize, rtl::faHidden | rtl::faReadOnly},
      {2, Spelling::AsBuilt, 5, rtl::faHidden}},
     'O',
     kNoticeNone},
    {"SystemPartExistsButIsNotFound",
     kProbe,
     {{0, Spelling::AsBuilt, PartSize},
      {1, Spelling::AsBuilt, PartSize},
      {2, Spelling::Upper, 5, rtl::faSysFile}},
     'B',
     NoticeGamesWithErrors},
    {"DirectoryOfAPartsName",
     kProbe,
     {{0, Spelling::AsBuilt, PartSize},
      {1, Spelling::AsBuilt, 0, 0, true},
      {1, Spelling::Lower, PartSize},
      {2, Spelling::Upper, 0, 0, true}},
     'B',
     NoticeGamesWithErrors},
    {"EmptyPart",
     kProbe,
     {{0, Spelling::Lower, PartSize}, {1, Spelling::Lower, 0}, {2, Spelling::Lower, 5}},
     'B',
     NoticeEmptyParts},
    {"MiddlePartMissing",
     kProbe,
     {{0, Spelling::AsBuilt, PartSize}, {2, Spelling::Lower, 5}},
     'B',
     NoticeGamesWithErrors},
    {"WildcardIdFoundOnlyBySearch",
     kWild,
     {{0, Spelling::StarAsOne, 5}},
     'B',
     NoticeGamesWithErrors},
    {"WildcardSearchSkipsASystemFile",
     kWild,
     {{0, Spelling::StarAsOne, PartSize, rtl::faSysFile}, {0, Spelling::StarAsTwo, 0}},
     'B',
     NoticeEmptyParts},
};

class DirNamesScopeTest : public WindowTest, public ::testing::WithParamInterface<ListingCase> {
 protected:
  string Base() const { return BuildPartBaseName(RecordOf(GetParam().Fields)); }

  // Some cases plant one name in two letter cases, so the host filesystem must be case-sensitive.
  void Plant() const {
    for (const PlantedPart& part : GetParam().Parts) {
      const string name = Spell(BuildPartFileName(Base(), part.Part), part.Spelt);
      if (part.Directory) {
        drive_.MakeDir("games/" + name);
        continue;
      }
      WriteSparseFile(Games(name), part.Size);
      if (part.Attr != 0) {
        ASSERT_EQ(rtl::FileSetAttr(GamesDir + name, part.Attr), 0) << name;
      }
    }
  }

  void Unplant() const {
    for (const auto& entry : std::filesystem::directory_iterator(drive_.Host("games"))) {
      std::filesystem::remove_all(entry.path());
    }
  }

  std::vector<string> Entries() const {
    std::vector<string> names;
    for (const auto& entry : std::filesystem::directory_iterator(drive_.Host("games"))) {
      names.push_back(entry.path().filename().string());
    }
    // directory_iterator gives no fixed order, and two runs are compared element by element.
    std::sort(names.begin(), names.end());
    return names;
  }

  // The game's line and notice, checked by the disk alone or within a scope.
  std::pair<string, uint8_t> CheckGame(bool scoped) {
    Form1->ListBox1->Clear();
    // Without emplace no scope is opened and the lookups go to the disk. With it the scope lasts
    // until the return; it reads the directory, so it must be opened after the files are planted.
    std::optional<rtl::DirNamesScope> dirNames;
    if (scoped) dirNames.emplace(GamesDir);
    AddGameLine(RecordOf(GetParam().Fields));
    return {Form1->ListBox1->Item(0), NoticeCode};
  }

  // The map, the last part, the notice and what is left, deleting by the disk alone or within a
  // scope.
  std::tuple<string, string, uint8_t, std::vector<string>> DeleteGame(bool scoped) {
    // The previous run may have deleted parts, so each run starts from a freshly planted
    // directory.
    Unplant();
    Plant();
    std::optional<rtl::DirNamesScope> dirNames;
    if (scoped) dirNames.emplace(GamesDir);
    string map, base = Base();
    CheckGameParts(kDeleteParts, map, base, GamesDir, GetParam().Fields.PartCount);
    return {map, base, NoticeCode, Entries()};
  }
};

TEST_P(DirNamesScopeTest, ChecksAGameAsTheDiskDoes) {
  Plant();
  // The unscoped run is checked against the case first, then serves as the yardstick for the
  // scoped one. Both can share one planting because a check deletes nothing.
  const auto [line, notice] = CheckGame(false);
  EXPECT_EQ(rtl::CharAt(line, kStatusColumn), GetParam().Status) << line;
  EXPECT_EQ(notice, GetParam().Notice);
  EXPECT_EQ(CheckGame(true), std::make_pair(line, notice));
}

TEST_P(DirNamesScopeTest, DeletesAGamesPartsAsTheDiskDoes) {
  const auto byDisk = DeleteGame(false);
  EXPECT_EQ(DeleteGame(true), byDisk);
}

INSTANTIATE_TEST_SUITE_P(Cases, DirNamesScopeTest, ::testing::ValuesIn(kListingCases),
                         [](const auto& info) { return string(info.param.Label); });

TEST_F(CheckGamePartsTest, APartDeletedInTheSamePassIsFoundNoMore) {
  WriteParts(fields_, {PartSize, PartSize, 5});
  // A second spelling of part 0, found once the first has gone, as on disk.
  const string lower = Spell(BuildPartFileName(base_, 0), Spelling::Lower);
  WriteSparseFile(Games(lower), 7);
  rtl::DirNamesScope dirNames(GamesDir);
  string map, base = base_;
  CheckGameParts(kDeleteParts, map, base, GamesDir, 3);
  EXPECT_EQ(map, "123");
  EXPECT_TRUE(HostFileExists(Games(lower)));
  base = base_;
  // The first pass took the spelling as built. The scope must have forgotten it and now offer the
  // lower-case one, so part 0 is found again while parts 1 and 2 are gone: "1..".
  CheckGameParts(kCheckParts, map, base, GamesDir, 3);
  EXPECT_EQ(map, "1..");
  base = base_;
  CheckGameParts(kDeleteParts, map, base, GamesDir, 3);
  EXPECT_FALSE(HostFileExists(Games(lower)));
  base = base_;
  // Now neither spelling is left. A scope still holding one would report a part and a failed
  // delete instead of a missing part.
  CheckGameParts(kDeleteParts, map, base, GamesDir, 3);
  EXPECT_EQ(map, "...");
  EXPECT_EQ(NoticeCode, NoticeGamesWithErrors) << "nothing left to fail to delete";
}

TEST_F(CheckGamePartsTest, AScopeAnswersOnlyForItsDirectoryWhileItIsOpen) {
  const string other = drive_.MakeDir("other/");
  WriteGameParts(drive_, "other/", fields_, {PartSize, PartSize, 5});
  string map, base = base_;
  {
    rtl::DirNamesScope dirNames(GamesDir);
    // The scope covers the games directory, which is empty here, so an answer taken from it would
    // be "..."; another directory must be looked up on disk.
    CheckGameParts(kCheckParts, map, base, other, 3);
    EXPECT_EQ(map, "123");
  }
  WriteParts(fields_, {PartSize, PartSize, 5});
  base = base_;
  CheckGameParts(kCheckParts, map, base, GamesDir, 3);
  EXPECT_EQ(map, "123") << "parts made after the scope went";
  EXPECT_EQ(NoticeCode, kNoticeNone);
}

TEST_F(GameLineTest, AnalyzeSetsSizeOnlyForAnOkGame) {
  RecordFields ok = {.Name = "Sized", .GameId = "SLUS_100.00", .PartCount = 3};
  WriteParts(ok, {PartSize, PartSize, 12345});
  string map, last, status;
  // A value no total can have, which shows whether size was written. For a BAD game it is left as
  // it was, so callers must look at status before using it.
  int64_t size = -7;
  AnalyzeGameRecord(RecordOf(ok), map, last, size, status);
  EXPECT_EQ(status, kStatusOk);
  EXPECT_EQ(map, "123");
  EXPECT_EQ(last, LastPartOf(ok, 2));
  EXPECT_EQ(size, 2 * PartSize + 12345);
  size = -7;
  AnalyzeGameRecord(RecordOf({.Name = "Missing"}), map, last, size, status);
  EXPECT_EQ(status, kStatusBad);
  EXPECT_EQ(map, ".");
  EXPECT_EQ(last, "");
  EXPECT_EQ(size, -7);
}

// The star marks a CD of more than one part, or more than one part of a type that is neither CD
// nor DVD; a single part of such a type passes as a plain DVD. A count outside 1 to 5 gives "Unkn"
// whatever the type.
TEST(GameLineColumns, TypeColumn) {
  struct {
    uint8_t Count, Type;
    string Column;
  } cases[] = {{1, MediaTypeCd, " CD "},
               {2, MediaTypeCd, "*CD "},
               {1, MediaTypeDvd, " DVD"},
               {5, MediaTypeDvd, " DVD"},
               {1, 0, " DVD"},
               {2, 0, "*DVD"},
               {3, 0xFF, "*DVD"},
               {0, MediaTypeDvd, "Unkn"},
               {6, MediaTypeCd, "Unkn"}};
  for (const auto& c : cases) {
    EXPECT_EQ(FormatTypeColumn(RecordOf({.PartCount = c.Count, .MediaType = c.Type})), c.Column)
        << int(c.Count) << " " << int(c.Type);
  }
}

// The column is a space and the 11 bytes of the id. A zero byte within it becomes one space, but a
// zero first byte blanks the whole column. The explicit length of 11 is needed because a string
// built from the literal alone would end at its zero byte.
TEST(GameLineColumns, GameIdColumnShowsZeroBytesAsSpaces) {
  struct {
    string Id, Column;
  } cases[] = {{"SLUS_200.62", " SLUS_200.62"},
               {"", string(12, ' ')},
               {"SLUS", " SLUS       "},
               {string("\0LUS_200.62", 11), string(12, ' ')},
               {string("SL\0S_200.62", 11), " SL S_200.62"}};
  for (const auto& c : cases) {
    EXPECT_EQ(FormatGameIdColumn(RecordOf({.GameId = c.Id})), c.Column);
  }
}

// Only the run of spaces that ends the 32-character name turns into zero bytes. Spaces before or
// inside the name stay, and so do those of the columns behind it; a name of 32 spaces becomes zero
// bytes throughout.
TEST(GameLineColumns, PadNameWithNulTurnsTrailingSpacesOfTheName) {
  string tail = "  OK  rest ";
  struct {
    string Name, Padded;
  } cases[] = {{Pad("ab c", 32), "ab c" + string(28, '\0')},
               {string(32, ' '), string(32, '\0')},
               {string(32, 'n'), string(32, 'n')},
               {" x" + string(30, ' '), " x" + string(30, '\0')}};
  for (const auto& c : cases) EXPECT_EQ(PadNameWithNul(c.Name + tail), c.Padded + tail);
}

// For an OK line the count is the number at the end of the last part's name plus one: ".04" gives
// 5 and ".00" gives 1, also without an id, where two dots meet. A BAD line gives 1, even when its
// last part ends in ".04".
TEST(GameLineColumns, PartCountOfALine) {
  string head = Pad("g", 32);
  struct {
    string Line;
    uint8_t Count;
  } cases[] = {
      {head + "  OK  " + " DVD 4.20 SLUS_200.62   ul.BA16A184.SLUS_200.62.04", 5},
      {head + "  OK  " + " CD  0.60" + string(15, ' ') + "ul.BA16A184..00", 1},
      {head + "  BAD " + " DVD 0.00 [12.45]       ul.BA16A184.SLUS_200.62.04", 1},
      {head + "  BAD " + "Unkn 0.00 []" + string(12, ' '), 1},
  };
  for (const auto& c : cases) EXPECT_EQ(GetGameLinePartCount(c.Line), c.Count) << c.Line;
}

// What the operations read of a line, on the lines the load lays out.
TEST_F(GameLineTest, ReadersTakeWhatTheOperationsNeed) {
  const RecordFields ok = {.Name = "  Spaced Name ", .GameId = "SLUS_200.62", .PartCount = 3};
  const RecordFields noId = {.Name = "Bare", .MediaType = MediaTypeCd};
  const RecordFields bad = {.Name = "Holes", .GameId = "SLES_500.01", .PartCount = 5};
  const RecordFields unknown = {.Name = "Six", .GameId = "SCES_111.11", .PartCount = 6};
  WriteParts(ok, {PartSize, PartSize, kHalf});
  WriteParts(noId, {kHalf});
  WriteParts(bad, {1, 1, -1, 1, -1});
  for (const RecordFields& fields : {ok, noId, bad, unknown}) AddGameLine(RecordOf(fields));
  const string base = BuildPartBaseName(RecordOf(ok));
  // The readers cut by position and do not look at the status. The hint id is 11 characters from
  // the start of the id column, its leading space included, so SLUS_200.62 loses its last digit;
  // the region is the 4 characters after that space. On a BAD line the same places hold the parts
  // map, so the region reads "[12." there: these two give an id on an OK line alone. Holes lacks
  // parts 2 and 4, so its last part is 3.
  struct {
    string Line, Name, LastPart, Base, Size, HintId, Region;
    bool Ok, Bad;
    uint8_t PartCount;
  } cases[] = {
      {Form1->ListBox1->Item(0), "Spaced Name", base + ".02", base, "2.50", " SLUS_200.6", "SLUS",
       true, false, 3},
      {Form1->ListBox1->Item(1), "Bare", LastPartOf(noId, 0), BuildPartBaseName(RecordOf(noId)),
       "0.50", string(11, ' '), "    ", true, false, 1},
      {Form1->ListBox1->Item(2), "Holes", LastPartOf(bad, 3), BuildPartBaseName(RecordOf(bad)),
       "0.00", " [12.4.]   ", "[12.", false, true, 1},
      {Form1->ListBox1->Item(3), "Six", "", "", "0.00", " []" + string(8, ' '), "[]  ", false, true,
       1},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetGameLineNameColumn(c.Line), rtl::Copy(c.Line, 1, 32)) << c.Line;
    EXPECT_EQ(GetGameLineName(c.Line), c.Name) << c.Line;
    EXPECT_EQ(GetGameLineLastPartName(c.Line), c.LastPart) << c.Line;
    EXPECT_EQ(GetGameLinePartBaseName(c.Line), c.Base) << c.Line;
    EXPECT_EQ(GetGameLineSizeText(c.Line), c.Size) << c.Line;
    EXPECT_EQ(GetGameLineHintId(c.Line), c.HintId) << c.Line;
    EXPECT_EQ(GetGameLineRegion(c.Line), c.Region) << c.Line;
    EXPECT_EQ(IsOkGameLine(c.Line), c.Ok) << c.Line;
    EXPECT_EQ(IsBadGameLine(c.Line), c.Bad) << c.Line;
    EXPECT_EQ(GetGameLinePartCount(c.Line), c.PartCount) << c.Line;
  }
}

// Every record the program writes comes back byte for byte from its line.
TEST_F(GameLineTest, OkLinesGiveTheirRecordsBack) {
  std::vector<RecordFields> records = {
      kCd2,
      {.Name = "Okami", .GameId = "SLUS_215.15"},
      {.Name = "Anon", .PartCount = 3},
      {.Name = string(32, 'L'), .GameId = "SCES_000.01", .PartCount = 5},
      {.Name = "a  b", .GameId = "SLUS", .MediaType = MediaTypeCd},
  };
  for (const RecordFields& fields : records) {
    WriteParts(fields, std::vector<int64_t>(fields.PartCount, 1));
    AddGameLine(RecordOf(fields));
  }
  ASSERT_EQ(Form1->ListBox1->Count(), static_cast<int>(records.size()));
  for (size_t i = 0; i < records.size(); ++i) {
    GameRecord rec;
    // Filled with a pattern so that a byte the rebuild leaves unwritten shows up as a difference.
    std::memset(&rec, 0xEE, sizeof rec);
    BuildRecordFromGameLine(Form1->ListBox1->Item(static_cast<int>(i)), rec);
    EXPECT_EQ(BytesOf(rec), MakeRecordBytes(records[i])) << records[i].Name;
  }
}

// Parts larger than a part should be can make 10 GiB or more; the columns after the size, and
// the record rebuilt from them, must stay where they are.
TEST_F(GameLineTest, AnOversizedGameKeepsItsColumnsAndItsRecord) {
  RecordFields fields = {.Name = "Huge", .GameId = "SLUS_999.99", .PartCount = 2};
  WriteParts(fields, {PartSize, 10 * PartSize});
  AddGameLine(RecordOf(fields));
  const string line = Form1->ListBox1->Item(0);
  // 1 + 10 parts make 11.00, one character too wide behind its leading space. Showing " 11.0"
  // keeps the column at 5, and with it the id and the part name at the places the rebuild reads.
  EXPECT_EQ(line,
            Line("Huge", "  OK  ", " DVD", " 11.0", " SLUS_999.99   ", LastPartOf(fields, 1)));
  GameRecord rec;
  BuildRecordFromGameLine(line, rec);
  EXPECT_EQ(BytesOf(rec), MakeRecordBytes(fields));
}

TEST_F(GameLineTest, BadLinesGiveMendedRecords) {
  // What the line no longer shows cannot be rebuilt. The count is the length of the map: "[1.3.]"
  // gives 4, although GetGameLinePartCount answers 1 for a BAD line. With no part found there is
  // no file name to take the id from, so Gone comes back without one, and its type 0x33, shown as
  // DVD, becomes MediaTypeDvd.
  struct {
    RecordFields Fields;
    std::vector<int64_t> Parts;
    RecordFields Rebuilt;
  } cases[] = {
      // The state byte is cleared, so the game loads OK next time.
      {{.Name = "Marked", .GameId = "SLUS_1.2345", .StateByte = 9},
       {5},
       {.Name = "Marked", .GameId = "SLUS_1.2345"}},
      // The part count comes from the parts map, the id from the last part found.
      {{.Name = "Holes", .GameId = "SLUS_123.45", .PartCount = 4, .MediaType = MediaTypeCd},
       {1, -1, 1, -1},
       {.Name = "Holes", .GameId = "SLUS_123.45", .PartCount = 4, .MediaType = MediaTypeCd}},
      {{.Name = "Gone", .GameId = "SLUS_123.47", .PartCount = 2, .MediaType = 0x33},
       {},
       {.Name = "Gone", .PartCount = 2, .MediaType = MediaTypeDvd}},
      // "Unkn" keeps no media type.
      {{.Name = "Six", .GameId = "SLUS_600.00", .PartCount = 6, .MediaType = MediaTypeCd},
       {},
       {.Name = "Six", .PartCount = 0, .MediaType = 0}},
      {{.Name = string(32, ' '), .PartCount = 0}, {}, {.Name = "", .PartCount = 0, .MediaType = 0}},
  };
  for (const auto& c : cases) {
    Form1->ListBox1->Clear();
    WriteParts(c.Fields, c.Parts);
    AddGameLine(RecordOf(c.Fields));
    string line = Form1->ListBox1->Item(0);
    ASSERT_TRUE(IsBadGameLine(line)) << line;
    GameRecord rec;
    std::memset(&rec, 0xEE, sizeof rec);
    BuildRecordFromGameLine(line, rec);
    EXPECT_EQ(BytesOf(rec), MakeRecordBytes(c.Rebuilt)) << line;
  }
}

}  // namespace
