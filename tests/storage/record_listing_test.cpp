/*
 * Checks the text form of game records and the listing that shows it in ListBox6. A record is
 * formatted into a 64-character line and built back from one, and the two directions must agree
 * byte for byte. The listing tests write ul.cfg or ul-old.cfg, load one of them by flag and
 * compare the lines. A load replaces what was listed before, and a failed one leaves nothing.
 */
#include "storage/record_listing.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/storage/read_fault.h"
#include "tests/support/record_bytes.h"
#include "tests/support/window_fixture.h"

namespace {

using std::string;

const RecordFields kSlus = {.Name = "Burnout 3", .GameId = "SLUS_200.62", .MediaType = MediaTypeCd};

TEST(RecordLine, ShowsTheRecordAsText) {
  string line = FormatRecordLine(RecordOf(kSlus));
  ASSERT_EQ(line.size(), 64u);
  EXPECT_EQ(line.substr(0, 32), "Burnout 3" + string(23, ' '));
  EXPECT_EQ(line.substr(32, 14), "ul.SLUS_200.62");
  // These 18 characters are the remaining bytes, each raised by 48: a count of 1 shows as 1, and
  // the media byte 18 becomes 66, the letter B.
  EXPECT_EQ(line.substr(46, 18), "01B000080000000000");
  EXPECT_EQ(FormatRecordLine(RecordOf({.Name = "x", .PartCount = 5})).substr(32, 17),
            "ul." + string(11, ' ') + "05D");
}

TEST(RecordLine, GivesTheRecordBack) {
  // A 32-character name leaves no padding, and records without a name or id have only padding
  // there, which must return as zero bytes.
  const RecordFields records[] = {
      kSlus,
      {.Name = string(32, 'Q'), .GameId = "SCES_500.01", .PartCount = 5},
      {.Name = "No id", .PartCount = 2},
      {.Name = "", .PartCount = 3}};
  for (const RecordFields& fields : records) {
    GameRecord rec = BuildRecordFromRecordLine(FormatRecordLine(RecordOf(fields)));
    EXPECT_EQ(BytesOf(rec), MakeRecordBytes(fields)) << fields.Name;
  }
}

TEST(RecordLine, SpacesAfterTheNameComeBackAsZeroBytes) {
  string line = FormatRecordLine(RecordOf(kSlus));
  // A byte of 32 lists as 'P' and comes back as 0, like a space in the id; a space among the
  // coded characters is the byte 240.
  line[46] = 'P';
  line[47] = ' ';
  // The id starts at index 35, after 32 name characters and the three of the prefix, so index 40
  // is GameId[5].
  line[40] = ' ';
  GameRecord rec = BuildRecordFromRecordLine(line);
  EXPECT_EQ(rec.StateByte, 0);
  EXPECT_EQ(rec.PartCount, 240);
  EXPECT_EQ(rec.GameId[5], 0);
  EXPECT_EQ(string(reinterpret_cast<const char*>(rec.Name), 9), "Burnout 3");
  EXPECT_EQ(rec.Name[9], 0);
}

TEST(RecordLine, LineCutAtAZeroCharacterStillGivesARecord) {
  // Byte 208 lists as a zero character, where a list ends the line.
  RecordFields foreign = kSlus;
  foreign.MediaType = 208;
  string line = FormatRecordLine(RecordOf(foreign));
  // The cut falls at index 48, the media byte, because 208 plus 48 wraps to 0. The absent
  // character is read as zero, and 0 minus 48 gives 208 again.
  line.resize(line.find('\0'));
  GameRecord rec = BuildRecordFromRecordLine(line);
  EXPECT_EQ(rec.MediaType, 208);
  EXPECT_EQ(rec.PartCount, 1);
}

class RecordListingTest : public WindowTest {};

TEST_F(RecordListingTest, ListsWholeRecordsOfEitherFile) {
  const RecordFields second = {.Name = "Second", .PartCount = 2};
  // The four extra bytes are too few for a record and must not add a line.
  WriteBytes(Games("ul.cfg"), MakeGamesList({kSlus, second}) + "tail");
  WriteBytes(Games("ul-old.cfg"), MakeGamesList({second}));
  LoadRecordListing(GamesDir, false);
  EXPECT_EQ(Form1->ListBox6->Lines(), (std::vector<string>{FormatRecordLine(RecordOf(kSlus)),
                                                           FormatRecordLine(RecordOf(second))}));
  EXPECT_TRUE(HasRecordListing());
  LoadRecordListing(GamesDir, true);
  EXPECT_EQ(Form1->ListBox6->Lines(), std::vector<string>{FormatRecordLine(RecordOf(second))});
}

TEST_F(RecordListingTest, ReadFailurePartWayEmptiesTheListing) {
  WriteBytes(Games("ul.cfg"), MakeGamesList({kSlus, kSlus, kSlus}));
  {
    // At 100 bytes the first 64-byte record is complete and the second is broken off, so there is
    // something to discard. The block ends the simulated fault before the check.
    ReadsFailAfter damaged(100);
    LoadRecordListing(GamesDir, false);
  }
  // Stored over in replace mode, a listing in part would lose the records after the failure.
  EXPECT_FALSE(HasRecordListing());
}

TEST_F(RecordListingTest, MissingFileEmptiesTheListing) {
  WriteBytes(Games("ul.cfg"), MakeGamesList({kSlus}));
  // Fills the listing first, so that the empty result below shows the old lines were removed.
  LoadRecordListing(GamesDir, false);
  ASSERT_TRUE(HasRecordListing());
  LoadRecordListing(GamesDir, true);
  EXPECT_EQ(Form1->ListBox6->Count(), 0);
  EXPECT_FALSE(HasRecordListing());
  EXPECT_EQ(NoticeCode, kNoticeNone);
}

}  // namespace
