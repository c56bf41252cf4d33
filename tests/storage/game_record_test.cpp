#include "storage/game_record.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/record_bytes.h"

namespace {

using std::string;

// The bytes every record we build carries whatever its values.
void ExpectFixedContents(const string& bytes) {
  // Of bytes 46 to 63, just 47 and 48 are left unchecked: they hold the part count and the media
  // type, which differ between records.
  EXPECT_EQ(bytes.substr(32, 3), "ul.");
  EXPECT_EQ(bytes.substr(49, 4), string(4, '\0'));
  EXPECT_EQ(bytes[53], 8);
  EXPECT_EQ(bytes.substr(54, 10), string(10, '\0'));
  EXPECT_EQ(bytes[46], 0);
}

struct BuildCase {
  const char* Label;
  string Name;
  string GameId;
  string ExpectedName;  // the 32 name bytes
  string ExpectedId;    // the 11 id bytes
};

void PrintTo(const BuildCase& c, std::ostream* os) {
  *os << c.Label;
}

class BuildGameRecordTest : public ::testing::TestWithParam<BuildCase> {};

TEST_P(BuildGameRecordTest, StoresTrimmedFieldsCutToSize) {
  const BuildCase& c = GetParam();
  GameRecord rec;
  BuildGameRecord(c.Name, 2, MediaTypeDvd, c.GameId, rec);
  string bytes = BytesOf(rec);
  EXPECT_EQ(bytes.substr(0, 32), c.ExpectedName);
  EXPECT_EQ(bytes.substr(35, 11), c.ExpectedId);
  EXPECT_EQ(rec.PartCount, 2);
  EXPECT_EQ(rec.MediaType, MediaTypeDvd);
  ExpectFixedContents(bytes);
}

// Fills up with zero bytes, as the record does, not with spaces. The text must fit in width, or
// the unsigned subtraction wraps.
string Padded(const string& text, size_t width) {
  return text + string(width - text.size(), '\0');
}

// Trimming comes before cutting: " SLUS_200.62 " keeps its full id, whereas cutting first would
// spend one of the 11 bytes on the space and lose the last digit.
INSTANTIATE_TEST_SUITE_P(
    Cases, BuildGameRecordTest,
    ::testing::Values(
        BuildCase{"SpacesAround", "  Gran Turismo 4  ", "SLES_515.56", Padded("Gran Turismo 4", 32),
                  "SLES_515.56"},
        BuildCase{"LongName", string(40, 'x'), "", string(32, 'x'), string(11, '\0')},
        BuildCase{"AllSpaces", "     ", "", string(32, '\0'), string(11, '\0')},
        BuildCase{"ShortId", "a", "ABC", Padded("a", 32), Padded("ABC", 11)},
        BuildCase{"LongId", "a", "SLUS_200.621", Padded("a", 32), "SLUS_200.62"},
        BuildCase{"IdWithSpaces", "a", " SLUS_200.62 ", Padded("a", 32), "SLUS_200.62"},
        BuildCase{"InnerSpacesKept", " a  b ", "", Padded("a  b", 32), string(11, '\0')}),
    [](const auto& info) { return string(info.param.Label); });

// The builder stores a bad count as given, so a caller that needs a usable record has to ask
// HasValidPartCount.
TEST(BuildGameRecord, StoresCountAndTypeUnchecked) {
  GameRecord rec;
  BuildGameRecord("x", 0, 0x99, "", rec);
  EXPECT_EQ(rec.PartCount, 0);
  EXPECT_EQ(rec.MediaType, 0x99);
  EXPECT_FALSE(HasValidPartCount(rec));
  ExpectFixedContents(BytesOf(rec));
}

TEST(BuildGameRecord, OverwritesEveryByteOfTheBuffer) {
  GameRecord rec;
  // Leftover bytes of the buffer would show up as 0xFF behind the short name and the empty id.
  std::memset(&rec, 0xFF, sizeof rec);
  BuildGameRecord("x", 1, MediaTypeCd, "", rec);
  string bytes = BytesOf(rec);
  EXPECT_EQ(bytes.substr(1, 31), string(31, '\0'));
  EXPECT_EQ(bytes.substr(35, 11), string(11, '\0'));
  ExpectFixedContents(bytes);
}

TEST(GetRecordName, ShowsZeroBytesAsSpaces) {
  GameRecord rec = RecordOf({.Name = string("A\0B", 3)});
  EXPECT_EQ(GetRecordName(rec), "A B" + string(29, ' '));
  EXPECT_EQ(GetRecordName(RecordOf({.Name = ""})), string(32, ' '));
  EXPECT_EQ(GetRecordName(RecordOf({.Name = string(32, 'N')})), string(32, 'N'));
}

// A kept record comes back byte for byte, but for the blanks that end its name.
TEST(ReadKeptRecord, ZeroesOnlyTheBlanksThatEndTheName) {
  struct {
    const char* Label;
    string Name, Read;
  } cases[] = {
      {"SpacesAndZerosAtTheEnd", string("ab  \0 \0", 7), "ab"},
      {"BlanksInsideStay", string(" a \0b", 5), string(" a \0b", 5)},
      {"AByteAfterTheZero", "Tekken 4" + string(23, '\0') + "x",
       "Tekken 4" + string(23, '\0') + "x"},
      {"OnlySpaces", string(32, ' '), ""},
  };
  for (const auto& c : cases) {
    string kept = MakeRecordBytes({.Name = c.Name, .GameId = "SLUS 200.  ", .StateByte = 9});
    kept[60] = 7;
    GameRecord rec;
    ASSERT_TRUE(ReadKeptRecord(kept, rec)) << c.Label;
    string expected = kept;
    expected.replace(0, 32, c.Read + string(32 - c.Read.size(), '\0'));
    EXPECT_EQ(BytesOf(rec), expected) << c.Label;
  }
  GameRecord untouched = RecordOf({.Name = "Here"});
  for (const string& bytes : {string(), string(63, 'x'), string(65, 'x')}) {
    EXPECT_FALSE(ReadKeptRecord(bytes, untouched)) << bytes.size();
    EXPECT_EQ(BytesOf(untouched), MakeRecordBytes({.Name = "Here"})) << bytes.size();
  }
}

TEST(SetRecordName, ChangesTheNameFieldAlone) {
  string bytes =
      MakeRecordBytes({.Name = string(32, 'o'), .GameId = "SLUS_200.62", .StateByte = 3});
  bytes[50] = 1;
  GameRecord rec;
  ASSERT_TRUE(ReadKeptRecord(bytes, rec));
  SetRecordName(rec, "  New  ");
  bytes.replace(0, 32, "New" + string(29, '\0'));
  EXPECT_EQ(BytesOf(rec), bytes);
}

TEST(HasValidPartCount, AcceptsOneToFiveOnly) {
  struct {
    uint8_t Count;
    bool Valid;
  } cases[] = {{0, false}, {1, true}, {3, true}, {5, true}, {6, false}, {208, false}, {255, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(HasValidPartCount(RecordOf({.PartCount = c.Count})), c.Valid) << int(c.Count);
  }
}

TEST(IsPartCountDigit, AcceptsDigitsOneToFive) {
  // Goes through the 256 byte values, because those from 128 up turn negative where char is signed
  // and must be refused as well.
  for (int c = 0; c < 256; ++c) {
    bool expected = c >= '1' && c <= '5';
    EXPECT_EQ(IsPartCountDigit(static_cast<char>(c)), expected) << c;
  }
}

}  // namespace
