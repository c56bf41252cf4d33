/*
 * Checks how a game's name becomes the names of its part files, and how those files are renamed
 * when the hash changes. The table is built first, the hash is taken from the name, the base name
 * joins hash and id, and a part number is added last. The rename tests work on real files in a
 * TempDrive and look at three results together: the files present, the part name passed in, which
 * the call updates, and, for refusals, the global NoticeCode.
 */
#include "storage/name_hash.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "tests/support/record_bytes.h"
#include "tests/support/storage_fixture.h"
#include "window/notices.h"

namespace {

using std::string;

class NameHashTest : public ::testing::Test {
 protected:
  // CrcTable is shared by the whole program and the hashes depend on its contents, so it is filled
  // before each test body runs.
  void SetUp() override { BuildCrcTable(); }
};

TEST_F(NameHashTest, TableIsTheMsbFirstCrc32Table) {
  EXPECT_EQ(CrcTable[0], 0u);
  // Entry 1 is the polynomial itself: the single bit reaches the top after seven shifts, and the
  // eighth shifts it out and applies the polynomial once.
  EXPECT_EQ(CrcTable[1], 0x04C11DB7u);
  EXPECT_EQ(CrcTable[128], 0x690CE0EEu);
  EXPECT_EQ(CrcTable[255], 0xB1F740B4u);
  uint32_t first[256];
  std::copy(std::begin(CrcTable), std::end(CrcTable), first);
  // A second build must overwrite the entries rather than mix into them, since callers may build
  // the table more than once.
  BuildCrcTable();
  EXPECT_TRUE(std::equal(std::begin(CrcTable), std::end(CrcTable), first));
}

TEST_F(NameHashTest, HashesNameAndItsZeroByte) {
  struct {
    string Name;
    string Hash;
  } cases[] = {{"abc", "BA16A184"}, {"", "00000000"}};
  // The closing zero byte changes the result: after the three letters of abc the running value is
  // 2C17398C, and the zero byte turns it into BA16A184. For the empty name that byte picks entry 0
  // from a start of 0, so the hash stays 0.
  for (const auto& c : cases) EXPECT_EQ(HashGameName(c.Name), c.Hash) << c.Name;
}

TEST_F(NameHashTest, HashIsEightUpperHexDigitsThatTellNamesApart) {
  // Case and outer spaces count here, so HashGameName does no trimming of its own. The set drops
  // duplicates, and its size therefore proves that no two names collide.
  const string names[] = {"abc", "ABC", "abc ", " abc", "Final Fantasy X", string(32, 'z')};
  std::set<string> hashes;
  for (const string& name : names) {
    string hash = HashGameName(name);
    ASSERT_EQ(hash.size(), 8u);
    EXPECT_EQ(hash.find_first_not_of("0123456789ABCDEF"), string::npos) << hash;
    hashes.insert(hash);
  }
  EXPECT_EQ(hashes.size(), std::size(names));
}

TEST_F(NameHashTest, BaseNameCarriesTheIdWhenTheRecordHasOne) {
  string hash = HashGameName("abc");
  // Trimming happens while the base name is built, which is why two leading spaces leave the hash
  // of abc unchanged. An id is used from two characters up: S alone counts as none, SL is kept.
  // Without an id the point after the hash stays.
  struct {
    const char* Label;
    RecordFields Fields;
    string Base;
  } cases[] = {
      {"FullId", {.Name = "abc", .GameId = "SLUS_200.62"}, "ul." + hash + ".SLUS_200.62"},
      {"NoId", {.Name = "abc"}, "ul." + hash + "."},
      {"NameTrimmed", {.Name = "  abc", .GameId = "SLUS_200.62"}, "ul." + hash + ".SLUS_200.62"},
      // A short id ends at its first zero byte, as the console reads it.
      {"ShortId", {.Name = "abc", .GameId = "SLUS"}, "ul." + hash + ".SLUS"},
      {"OneCharacterId", {.Name = "abc", .GameId = "S"}, "ul." + hash + "."},
      {"LeadingZeroId", {.Name = "abc", .GameId = string("\0BCD", 4)}, "ul." + hash + "."},
      {"ZeroInside", {.Name = "abc", .GameId = string("SL\0S_200.62", 11)}, "ul." + hash + ".SL"},
  };
  for (const auto& c : cases) {
    string base = BuildPartBaseName(RecordOf(c.Fields));
    EXPECT_EQ(base, c.Base) << c.Label;
    EXPECT_EQ(base.find('\0'), string::npos) << c.Label;
  }
  EXPECT_EQ(BuildPartBaseName(RecordOf({.Name = "", .GameId = "SLUS_200.62"})),
            "ul.00000000.SLUS_200.62");
}

TEST_F(NameHashTest, PartNamesAre26Or15Characters) {
  string withId = BuildPartBaseName(RecordOf({.Name = "Game", .GameId = "SLES_123.45"}));
  string withoutId = BuildPartBaseName(RecordOf({.Name = "Game"}));
  // The 23 characters are 3 for the prefix, 8 for the hash, 1 point and 11 for the id; the part
  // suffix adds 3. Without an id two points meet, as in the ending of withoutId plus .00.
  EXPECT_EQ(withId.size(), 23u);
  EXPECT_EQ(withoutId.size(), 12u);
  EXPECT_EQ(BuildPartFileName(withId, 4).size(), 26u);
  EXPECT_EQ(BuildPartFileName(withoutId, 0), withoutId + ".00");
  EXPECT_EQ(BuildPartFileName(withoutId, 0).size(), 15u);
}

TEST_F(NameHashTest, LinePartNameReadsFromColumn63) {
  // With 62 filler characters the part name starts at index 62, counted from 0. Flag 1 also cuts
  // the last three characters, the part suffix. Lines that end at or before that index give an
  // empty string.
  string head(62, '-');
  string part = "ul.BA16A184.SLUS_200.62.02";
  struct {
    string Line;
    int Flag;
    string Expected;
  } cases[] = {
      {head + part, 0, part},
      {head + part, 1, "ul.BA16A184.SLUS_200.62"},
      {head, 0, ""},
      {head, 1, ""},
      {head.substr(0, 40), 0, ""},
      {head + ".02", 1, ""},
      {head + "x.02", 1, "x"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetGameLinePartName(c.Flag, c.Line), c.Expected) << c.Line << " flag " << c.Flag;
  }
}

// One digit is appended, so k must stay within 0 to 9. It is a free function because the Prepare
// lambdas below have no fixture to call.
string PartName(const string& hash, int k) {
  return "ul." + hash + ".SLUS_200.62.0" + char('0' + k);
}

class RenameGamePartsTest : public NameHashTest {
 protected:
  string Part(const string& hash, int k) const { return PartName(hash, k); }
  void WritePart(const string& hash, int k) const { WriteBytes(drive_.Host(Part(hash, k)), "x"); }
  bool Exists(const string& hash, int k) const {
    return HostFileExists(drive_.Host(Part(hash, k)));
  }

  // Must stay declared before dir_, whose initializer calls it; members are initialized in order
  // of declaration.
  TempDrive drive_;
  string dir_ = drive_.Win("");
};

TEST_F(RenameGamePartsTest, RenamesEveryPartWhicheverPartNameIsGiven) {
  for (int given : {0, 2}) {
    for (int k = 0; k < 3; ++k) WritePart("AAAAAAAA", k);
    string partName = Part("AAAAAAAA", given);
    RenameGameParts("BBBBBBBB", dir_, partName, 3);
    // Whichever part was passed in, the argument ends up naming the last part, here 02 for a count
    // of 3.
    EXPECT_EQ(partName, Part("BBBBBBBB", 2));
    for (int k = 0; k < 3; ++k) {
      EXPECT_FALSE(Exists("AAAAAAAA", k)) << k;
      EXPECT_TRUE(Exists("BBBBBBBB", k)) << k;
      // Clears the new names, or the second round would find them taken.
      std::remove(drive_.Host(Part("BBBBBBBB", k)).c_str());
    }
  }
}

// A game is renamed whole or not at all: split between two hashes it would be BAD under both.
struct RenameRefusal {
  // Also serves as the test name suffix, so it must be unique and made of letters, digits or
  // underscores.
  const char* Name;
  std::function<void(const TempDrive&)> Prepare;
  uint8_t Notice;
};

// GoogleTest finds this by its name and prints the case label instead of the raw bytes of the
// struct.
void PrintTo(const RenameRefusal& c, std::ostream* os) {
  *os << c.Name;
}

class RenameRefusalTest : public RenameGamePartsTest,
                          public ::testing::WithParamInterface<RenameRefusal> {};

TEST_P(RenameRefusalTest, LeavesEveryPartAsItWas) {
  for (int k = 0; k < 3; ++k) WritePart("AAAAAAAA", k);
  GetParam().Prepare(drive_);
  // Cleared first so that the code checked below can come only from this call, and cleared again
  // at the end for later tests.
  NoticeCode = kNoticeNone;
  string partName = Part("AAAAAAAA", 2);
  EXPECT_FALSE(RenameGameParts("BBBBBBBB", dir_, partName, 3));
  EXPECT_EQ(NoticeCode, GetParam().Notice);
  EXPECT_EQ(partName, Part("AAAAAAAA", 2));
  const bool missingOne = GetParam().Notice == NoticeGamesWithErrors;
  // Part 1 is absent only where Prepare removed it; in the other cases all three must remain.
  for (int k = 0; k < 3; ++k) EXPECT_EQ(Exists("AAAAAAAA", k), k != 1 || !missingOne) << k;
  // Only part 0 is checked, since Prepare itself may have put something under new name 1 or 2. In
  // the part-way failure this proves that the part already renamed was moved back.
  EXPECT_FALSE(Exists("BBBBBBBB", 0));
  NoticeCode = kNoticeNone;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RenameRefusalTest,
    ::testing::Values(
        RenameRefusal{"APartIsMissing",
                      [](const TempDrive& drive) {
                        std::remove(drive.Host(PartName("AAAAAAAA", 1)).c_str());
                      },
                      NoticeGamesWithErrors},
        // A stray part of an earlier game of the new name and the same id.
        RenameRefusal{"ANewNameIsTaken",
                      [](const TempDrive& drive) {
                        WriteBytes(drive.Host(PartName("BBBBBBBB", 2)), "stray");
                      },
                      NoticeNameInUse},
        // Only the rename itself meets the directory in the way, after part 00 went over.
        RenameRefusal{"ARenameFailsPartWay",
                      [](const TempDrive& drive) {
                        std::filesystem::create_directory(drive.Host(PartName("BBBBBBBB", 1)));
                      },
                      NoticeWriteFailed}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RenameGamePartsTest, TheSameHashRenamesNothingAndSucceeds) {
  WritePart("AAAAAAAA", 0);
  string partName = Part("AAAAAAAA", 0);
  // The target name exists already because it is the source, so this case must not be refused as a
  // name in use.
  EXPECT_TRUE(RenameGameParts("AAAAAAAA", dir_, partName, 1));
  EXPECT_EQ(partName, Part("AAAAAAAA", 0));
  EXPECT_TRUE(Exists("AAAAAAAA", 0));
}

TEST_F(RenameGamePartsTest, TakenNameKeepsThePartAsItIs) {
  WritePart("AAAAAAAA", 0);
  WriteBytes(drive_.Host(Part("BBBBBBBB", 0)), "other");
  string partName = Part("AAAAAAAA", 0);
  RenameGameParts("BBBBBBBB", dir_, partName, 1);
  EXPECT_TRUE(Exists("AAAAAAAA", 0));
  EXPECT_EQ(ReadBytes(drive_.Host(Part("BBBBBBBB", 0))), "other");
}

TEST_F(RenameGamePartsTest, IdLessNameKeepsItsDoublePoint) {
  WriteBytes(drive_.Host("ul.AAAAAAAA..00"), "x");
  string partName = "ul.AAAAAAAA..00";
  RenameGameParts("BBBBBBBB", dir_, partName, 1);
  EXPECT_EQ(partName, "ul.BBBBBBBB..00");
  EXPECT_TRUE(HostFileExists(drive_.Host("ul.BBBBBBBB..00")));
}

TEST_F(RenameGamePartsTest, CountZeroRenamesNothing) {
  WritePart("AAAAAAAA", 0);
  string partName = Part("AAAAAAAA", 0);
  RenameGameParts("BBBBBBBB", dir_, partName, 0);
  // With parts to rename the argument would move to the last new name; with none it has to stay.
  EXPECT_EQ(partName, Part("AAAAAAAA", 0));
  EXPECT_TRUE(Exists("AAAAAAAA", 0));
}

}  // namespace
