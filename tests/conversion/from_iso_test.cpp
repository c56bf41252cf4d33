// ISO images cut into games through kelvane-driver: the parts, the record, the history, the
// boot-line search across blocks, the ids that are refused, clashes, refusals and a cancel.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <ostream>

#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "tests/conversion/iso_fixture.h"
#include "tests/support/games_dir.h"

namespace {

using Lines = std::vector<std::string>;

// The exact caption read back from Panel18 by the tests in which a final name or a record cannot
// be written. It is searched for as it stands, so the missing space after the comma is part of the
// expectation.
const std::string kWriteFailedText = "It was impossible to write to disc,verify copy protection.";

// The first history line of a game. Games that end as "Not completed" are expected with the mark,
// completed ones without it: Head("Game", true) gives "<MARKED>GAME:  Game [option: Create game
// from ISO]". The two spaces after "GAME:" count, since whole lines are compared.
std::string Head(const std::string& game, bool marked) {
  return std::string(marked ? "<MARKED>" : "") + "GAME:  " + game +
         " [option: Create game from ISO]";
}

// The first name of a part, with no id.
std::string FirstPartName(const std::string& game, int part) {
  // A part is cut under this name and takes the name with the id afterwards. A game whose image
  // yields no usable id keeps it for good.
  return PartName(game, "", part);
}

// GoogleTest builds a new fixture for every test, so each one starts on a temporary drive of its
// own, with an empty T:\iso for the images and an empty T:\games for the result.
class FromIsoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    drive_.MakeDir("iso/");
    drive_.MakeDir("games/");
  }
  // Host path of a file in T:\games, for checks made outside the driver. Games("") is the
  // directory itself, which ClashTest hands over to be drive U:.
  std::string Games(const std::string& name) const { return drive_.Host("games/" + name); }
  TempDrive drive_{'T'};
};

TEST_F(FromIsoTest, OneImageBecomesOneGame) {
  // The size is 3145733 bytes, five more than a whole number of MiB, so a lost or padded tail
  // would show when the part is compared with the image.
  std::string image = Pattern(3 * 1024 * 1024 + 5, 'a');
  // Overwrites as many bytes as the line is long, so the image keeps its size.
  image.replace(40000, kBootLine.size(), kBootLine);
  WriteBytes(drive_.Host("iso/Game One.iso"), image);
  DriverResult result =
      RunOnDrive(drive_, FromIsoScript("T:\\iso", "T:\\games", "0") +
                             "items ListBox5\nprint Label22 Caption\nprint Button25 Caption\n"
                             "title\nerrors\n");
  ASSERT_EQ(result.ExitCode, 0) << result.Err;
  const std::string part = PartName("Game One", kBootId, 0);
  EXPECT_EQ(ReadBytes(Games(part)), image);
  // The fields are name, id, number of parts and type; ClashTest shows 0x12 listed as a CD and
  // 0x14 as a DVD.
  EXPECT_EQ(ReadBytes(Games("ul.cfg")), MakeRecordBytes({"Game One", kBootId, 1, 0x12}));
  EXPECT_EQ(PrintedItems(result.Out, "ListBox5"),
            (Lines{Head("Game One", false), "part: T:\\games\\" + part, "Status: Completed",
                   kSeparator}));
  EXPECT_NE(result.Out.find("Label22.Caption=(1/1)\n"), std::string::npos);
  EXPECT_NE(result.Out.find("Button25.Caption=Close\n"), std::string::npos);
  EXPECT_NE(result.Out.find("Application.Title=Kelvane\n"), std::string::npos);
  EXPECT_EQ(result.Out.find("error:"), std::string::npos) << result.Out;
}

// One image and the id its game must get. Bytes holds pairs of offset and text laid into an image
// of Size bytes, so a case can put a line exactly at a block seam.
struct BootLineCase {
  const char* Name;
  int64_t Size;
  std::vector<ImageBytes> Bytes;
  std::string ExpectedId;  // empty: the part keeps its first name
};

// Failures name the case, not its bytes.
void PrintTo(const BootLineCase& c, std::ostream* os) {
  *os << c.Name;
}

// FromIsoTest is already a ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class BootLineCaseTest : public FromIsoTest, public ::testing::WithParamInterface<BootLineCase> {};

// An image without a usable id is still a finished game: no error is expected, and both the part
// and the record exist, the record with an empty id.
TEST_P(BootLineCaseTest, NamesThePartsFromTheLineFound) {
  const BootLineCase& c = GetParam();
  WriteImage(drive_.Host("iso/Game.iso"), c.Size, c.Bytes);
  DriverResult result = RunOnDrive(drive_, FromIsoScript("T:\\iso", "T:\\games", "0") + "errors\n");
  ASSERT_EQ(result.ExitCode, 0) << result.Err;
  EXPECT_EQ(result.Out.find("error:"), std::string::npos) << result.Out;
  const std::string part =
      c.ExpectedId.empty() ? FirstPartName("Game", 0) : PartName("Game", c.ExpectedId, 0);
  EXPECT_TRUE(HostFileExists(Games(part))) << part;
  EXPECT_EQ(ReadBytes(Games("ul.cfg")), MakeRecordBytes({"Game", c.ExpectedId, 1, 0x12}));
  // With an id the first name must be gone, which tells a rename from a copy. Without one the two
  // names are the same, and this check would contradict the one above.
  if (!c.ExpectedId.empty()) {
    EXPECT_FALSE(HostFileExists(Games(FirstPartName("Game", 0))));
  }
}

// Takes a std::string so that an id with a zero byte goes in whole. Line("SLES_512.34") gives
// "BOOT2 = cdrom0:\SLES_512.34;1".
std::string Line(const std::string& id) {
  return "BOOT2 = cdrom0:\\" + id + ";1";
}

// The seam cases fix a border: a line starting 31 bytes before the end of a block is found, one
// starting 32 bytes before it gives no id. The double-B cases show that a hidden line does not end
// the search, as the line at 5000 is still taken. In the zero-byte case the length 11 is needed,
// since a string built from the bare literal would stop after "SLUS_2"; the octal escape ends
// after three digits, so the "3" behind it is a character of the id.
INSTANTIATE_TEST_SUITE_P(
    Cases, BootLineCaseTest,
    ::testing::Values(
        BootLineCase{"InTheFirstBlock", 1 << 20, {{100, kBootLine}}, kBootId},
        BootLineCase{"AcrossABlockSeam", kBlock + 4096, {{kBlock - 10, kBootLine}}, kBootId},
        BootLineCase{
            "StartingInTheLastBytesOfABlock", kBlock + 4096, {{kBlock - 31, kBootLine}}, kBootId},
        BootLineCase{
            "StartingThirtyTwoBytesBeforeASeam", kBlock + 4096, {{kBlock - 32, kBootLine}}, ""},
        BootLineCase{"AfterADoubleB", 1 << 20, {{100, "B" + kBootLine}}, ""},
        BootLineCase{"ALaterLineAfterADoubleB",
                     1 << 20,
                     {{100, "B" + kBootLine}, {5000, Line("SLES_512.34")}},
                     "SLES_512.34"},
        BootLineCase{"OnTheWrongDevice", 1 << 20, {{100, "BOOT2 = cdrom1:\\SLUS_203.12;1"}}, ""},
        BootLineCase{"NoLineAtAll", 1 << 20, {}, ""},
        BootLineCase{"IdWithASlash", 1 << 20, {{100, Line("SLUS/203.12")}}, ""},
        BootLineCase{"IdWithABackslash", 1 << 20, {{100, Line("SLUS\\203.12")}}, ""},
        BootLineCase{
            "IdWithAZeroByte", 1 << 20, {{100, Line(std::string("SLUS_2\0003.12", 11))}}, ""},
        BootLineCase{"IdWithAControlCharacter", 1 << 20, {{100, Line("SLUS_2\0013.12")}}, ""},
        BootLineCase{"IdCutShort", 1 << 20, {{100, "BOOT2 = cdrom0:\\SLUS_20"}}, ""}),
    [](const auto& info) { return std::string(info.param.Name); });

// The part cannot take its final name: notice 4 once the batch has ended, and the part stays
// under its first name for "Clean".
TEST_F(FromIsoTest, AFinalNameThatCannotBeTakenLeavesTheGameNotCompleted) {
  WriteImage(drive_.Host("iso/Game.iso"), 1 << 20, {{100, kBootLine}});
  // A directory already bears the final name, and a file cannot be renamed onto a directory. The
  // cut itself succeeds; only the last step fails.
  drive_.MakeDir("games/" + PartName("Game", kBootId, 0) + "/");
  // The answer to the notice is set up before the job is started, because the notice comes up
  // while the job's click is still being handled.
  DriverResult result =
      RunOnDrive(drive_, "respond Panel18 Button27\n" + FromIsoScript("T:\\iso", "T:\\games", "0") +
                             "items ListBox5\nprint Panel18 Caption\n");
  ASSERT_EQ(result.ExitCode, 0) << result.Err;
  // A record here would list a game under an id whose part does not exist by that name.
  EXPECT_FALSE(HostFileExists(Games("ul.cfg")));
  EXPECT_TRUE(HostFileExists(Games(FirstPartName("Game", 0))));
  EXPECT_NE(result.Out.find("Panel18.Caption=" + kWriteFailedText), std::string::npos)
      << result.Out;
  EXPECT_EQ(PrintedItems(result.Out, "ListBox5"),
            (Lines{Head("Game", true), "part: T:\\games\\" + FirstPartName("Game", 0),
                   "Status: Not completed", kSeparator}));
}

// The record cannot go into a read-only ul.cfg: the game is not completed and notice 4 shows
// once the batch has ended, also with no games list open. The list is found so before the part
// takes its final name.
TEST_F(FromIsoTest, ARecordThatCannotBeStoredLeavesTheGameNotCompleted) {
  // Another game's record gives the list contents that must come through byte for byte.
  const std::string list = MakeGamesList({{"Other Game", "SLES_512.34", 1, 0x14}});
  WriteBytes(Games("ul.cfg"), list);
  ASSERT_EQ(::chmod(Games("ul.cfg").c_str(), 0444), 0);
  WriteImage(drive_.Host("iso/Game.iso"), 1 << 20, {{100, kBootLine}});
  DriverResult result =
      RunOnDrive(drive_, "respond Panel18 Button27\n" + FromIsoScript("T:\\iso", "T:\\games", "0") +
                             "items ListBox5\nprint Panel18 Caption\n");
  ::chmod(Games("ul.cfg").c_str(), 0644);
  // The list is made writable again before this first assertion, since a failing ASSERT leaves the
  // test at once and would skip it.
  ASSERT_EQ(result.ExitCode, 0) << result.Err;
  EXPECT_EQ(ReadBytes(Games("ul.cfg")), list);
  EXPECT_EQ(PrintedItems(result.Out, "ListBox5"),
            (Lines{Head("Game", true), "part: T:\\games\\" + FirstPartName("Game", 0),
                   "Status: Not completed", kSeparator}));
  // The first name alone would not prove the order of steps; the absent final name shows that the
  // list was tested before any rename.
  EXPECT_FALSE(HostFileExists(Games(PartName("Game", kBootId, 0))));
  EXPECT_NE(result.Out.find("Panel18.Caption=" + kWriteFailedText), std::string::npos)
      << result.Out;
}

// "Overwrite" onto a listed game of the same name and id, whose list cannot take the record:
// its part is not replaced, and "Clean" afterwards takes only what the cut wrote.
TEST_F(FromIsoTest, AnOverwriteIntoAListThatCannotBeWrittenLeavesTheListedGameToLoad) {
  const std::string list = MakeGamesList({{"Game One", kBootId, 1, 0x14}});
  // Two MiB of 'o' against an image of one MiB: a replaced part would differ in both size and
  // contents.
  const std::string oldPart = Pattern(2 << 20, 'o');
  WriteBytes(Games("ul.cfg"), list);
  WriteBytes(Games(PartName("Game One", kBootId, 0)), oldPart);
  ASSERT_EQ(::chmod(Games("ul.cfg").c_str(), 0444), 0);
  WriteImage(drive_.Host("iso/Game One.iso"), 1 << 20, {{100, kBootLine}});
  // Panel37 is the clash prompt and its Button42 "Overwrite"; Panel18 is the notice that follows.
  // After the job the script opens the history, runs "Clean" with Button22 and loads the list
  // again, so that the table printed last reflects the files as "Clean" left them.
  DriverResult result = RunOnDrive(
      drive_, "respond Panel18 Button27\nrespond Panel37 Button42\n" +
                  FromIsoScript("T:\\iso", "T:\\games", "0") +
                  "print Panel18 Caption\nclick Button25\n" + OpenListScript("T:\\games") +
                  "click Historialdecopiado1\nclick Button22\nitems ListBox5\n" +
                  OpenListScript("T:\\games") + "items ListBox1\n");
  ::chmod(Games("ul.cfg").c_str(), 0644);
  ASSERT_EQ(result.ExitCode, 0) << result.Err;
  EXPECT_NE(result.Out.find("Panel18.Caption=" + kWriteFailedText), std::string::npos)
      << result.Out;
  EXPECT_EQ(ReadBytes(Games("ul.cfg")), list);
  EXPECT_EQ(ReadBytes(Games(PartName("Game One", kBootId, 0))), oldPart);
  // This is the part the cut wrote, and the one file "Clean" may remove. The old part bears the id
  // in its name and stays.
  EXPECT_FALSE(HostFileExists(Games(FirstPartName("Game One", 0))));
  const Lines history = PrintedItems(result.Out, "ListBox5");
  // Stops here when nothing was printed, as the next check reads the first line.
  ASSERT_FALSE(history.empty()) << result.Out;
  EXPECT_EQ(history[0], "[Deleted] " + Head("Game One", false));
  const Lines table = PrintedItems(result.Out, "ListBox1");
  ASSERT_EQ(table.size(), 1u) << result.Out;
  // The loaded list still finds the game complete, so neither the failed overwrite nor "Clean" has
  // harmed it.
  EXPECT_EQ(table[0].substr(32, 6), "  OK  ") << table[0];
}

// Reads both files in pieces; a GiB of each is never held at once.
bool SameBytes(const std::string& a, const std::string& b) {
  // A file that cannot be opened makes the result false, and the other one is still closed below.
  FILE* one = std::fopen(a.c_str(), "rb");
  FILE* other = std::fopen(b.c_str(), "rb");
  bool same = one != nullptr && other != nullptr;
  std::vector<char> x(1 << 20), y(1 << 20);
  while (same) {
    size_t got = std::fread(x.data(), 1, x.size(), one);
    // The counts are compared first, so files of different length differ at the first uneven read,
    // and std::equal only looks at bytes that both reads delivered.
    same = std::fread(y.data(), 1, y.size(), other) == got &&
           std::equal(x.begin(), x.begin() + got, y.begin());
    // Reached with equal counts of zero, so both files ended together and the result stays true.
    // Two empty files are equal.
    if (got == 0) break;
  }
  if (one != nullptr) std::fclose(one);
  if (other != nullptr) std::fclose(other);
  return same;
}

// The one test that writes GiB: an image one byte over a part, cut and joined back.
TEST_F(FromIsoTest, AnImageOneByteOverAPartGivesTwoPartsAndJoinsBackWhole) {
  const std::string iso = drive_.Host("iso/Big Game.iso");
  // The byte at offset PartSize is the last of the image and the only one of the second part.
  // "middle" lies deep inside the first part, so a join that lost or moved data there would be
  // noticed.
  WriteImage(iso, PartSize + 1, {{1000, kBootLine}, {PartSize / 2, "middle"}, {PartSize, "Z"}});
  drive_.MakeDir("out/");
  DriverResult result =
      RunOnDrive(drive_, FromIsoScript("T:\\iso", "T:\\games", "0") + "click Button25\n" +
                             OpenListScript("T:\\games") +
                             "click Button36\ndir DirectoryListBox1 T:\\out\nclick Button31\n"
                             "items ListBox5\nerrors\n");
  ASSERT_EQ(result.ExitCode, 0) << result.Err;
  EXPECT_EQ(result.Out.find("error:"), std::string::npos) << result.Out;
  struct stat st;
  ASSERT_EQ(::stat(Games(PartName("Big Game", kBootId, 0)).c_str(), &st), 0);
  // The size is taken from stat, so the large part need not be read into memory; its contents are
  // covered by the comparison with the joined image.
  EXPECT_EQ(st.st_size, PartSize);
  EXPECT_EQ(ReadBytes(Games(PartName("Big Game", kBootId, 1))), "Z");
  // Two parts, and type 0x14 where the small images of the other tests get 0x12.
  EXPECT_EQ(ReadBytes(Games("ul.cfg")), MakeRecordBytes({"Big Game", kBootId, 2, 0x14}));
  EXPECT_TRUE(SameBytes(iso, drive_.Host("out/Big Game.iso")));
}

TEST_F(FromIsoTest, AnImageOverFivePartsIsRefusedAndTheBatchGoesOn) {
  // Five full parts and one byte, so a sixth part would be needed.
  WriteImage(drive_.Host("iso/Big.iso"), 5 * PartSize + 1, {{100, kBootLine}});
  WriteImage(drive_.Host("iso/Small.iso"), 1 << 20, {{100, Line("SLES_512.34")}});
  DriverResult result = RunOnDrive(drive_, FromIsoScript("T:\\iso", "T:\\games", "0 1") +
                                               "items ListBox5\nprint Label22 Caption\n");
  ASSERT_EQ(result.ExitCode, 0) << result.Err;
  // The refused image has no "part:" line, as nothing was cut from it, while the next image runs
  // through to "Completed".
  EXPECT_EQ(PrintedItems(result.Out, "ListBox5"),
            (Lines{Head("Big", true), "Status: Not completed", kSeparator, Head("Small", false),
                   "part: T:\\games\\" + PartName("Small", "SLES_512.34", 0), "Status: Completed",
                   kSeparator}));
  EXPECT_FALSE(HostFileExists(Games(FirstPartName("Big", 0))));
  EXPECT_EQ(ReadBytes(Games("ul.cfg")), MakeRecordBytes({"Small", "SLES_512.34", 1, 0x12}));
  // The counter goes by images and includes the refused one.
  EXPECT_NE(result.Out.find("Label22.Caption=(2/2)\n"), std::string::npos);
}

// An answer to the clash prompt and whether the old game gives way to the new one.
struct ClashCase {
  const char* Name;
  const char* Answer;  // the prompt's button
  bool Replaced;
};

// Failures name the case, not its bytes.
void PrintTo(const ClashCase& c, std::ostream* os) {
  *os << c.Name;
}

class ClashTest : public FromIsoTest, public ::testing::WithParamInterface<ClashCase> {};

// The loaded list's directory reached through another drive letter: U: is T:\games.
TEST_P(ClashTest, AGameOfTheSameNameInTheLoadedList) {
  // The list is loaded as T:\games and the destination is U:\, two paths to one directory, so a
  // comparison of path texts alone would miss the clash.
  const ClashCase& c = GetParam();
  const RecordFields old{"Game One", kBootId, 1, 0x14};
  const std::string oldList = MakeGamesList({old});
  const std::string oldPart = Pattern(2 << 20, 'o');
  WriteBytes(Games("ul.cfg"), oldList);
  WriteBytes(Games(PartName("Game One", kBootId, 0)), oldPart);
  // Differs from the old part in size and fill, so the bytes found afterwards tell which of the
  // two games is there.
  std::string image = Pattern(3 << 20, 'n');
  image.replace(100, kBootLine.size(), kBootLine);
  WriteBytes(drive_.Host("iso/Game One.iso"), image);
  DriverResult result = RunOnDrive(
      drive_,
      OpenListScript("T:\\games") + "respond Panel37 " + c.Answer + "\n" +
          FromIsoScript("T:\\iso", "U:\\", "0") +
          "print Label21 Caption\nprint ListBox5 Count\nclick Button25\nitems ListBox1\n",
      Games(""));
  ASSERT_EQ(result.ExitCode, 0) << result.Err;
  const Lines table = PrintedItems(result.Out, "ListBox1");
  // One row in either case: an overwrite replaces the record and does not add a second one of the
  // same name.
  ASSERT_EQ(table.size(), 1u) << result.Out;
  // The type column: the old record is a DVD, the new game a CD.
  EXPECT_EQ(table[0].substr(38, 4), c.Replaced ? " CD " : " DVD");
  if (c.Replaced) {
    EXPECT_EQ(ReadBytes(Games("ul.cfg")), MakeRecordBytes({"Game One", kBootId, 1, 0x12}));
    EXPECT_EQ(ReadBytes(Games(PartName("Game One", kBootId, 0))), image);
  } else {
    EXPECT_EQ(ReadBytes(Games("ul.cfg")), oldList);
    EXPECT_EQ(ReadBytes(Games(PartName("Game One", kBootId, 0))), oldPart);
    // A skipped image leaves no trace in the dialog: progress still stands at zero and the history
    // has no entry.
    EXPECT_NE(result.Out.find("Label21.Caption=0 %\n"), std::string::npos);
    EXPECT_NE(result.Out.find("ListBox5.Count=0\n"), std::string::npos);
  }
  EXPECT_FALSE(HostFileExists(Games(FirstPartName("Game One", 0))));
}

INSTANTIATE_TEST_SUITE_P(Answers, ClashTest,
                         ::testing::Values(ClashCase{"Overwrite", "Button42", true},
                                           ClashCase{"Skip", "Button43", false}),
                         [](const auto& info) { return std::string(info.param.Name); });

// The old game has no id, so its part bears the new game's first name: the new part is written
// beside it under a temporary name, and a cancel leaves the old game whole and takes the
// temporary file away. A file a job once used as that name beside the part stays untouched.
TEST_F(FromIsoTest, ACancelAfterOverwriteLeavesAGameWithoutIdWhole) {
  const std::string list = MakeGamesList({{"Game", "", 1, 0x14}});
  const std::string oldPart = Pattern(2 << 20, 'o');
  WriteBytes(Games("ul.cfg"), list);
  WriteBytes(Games(FirstPartName("Game", 0)), oldPart);
  drive_.MakeDir("outside/");
  WriteBytes(drive_.Host("outside/file"), "elsewhere");
  // The link occupies the name with ".new" added. Writing through it would change outside/file,
  // whose text is compared after the job.
  std::filesystem::create_symlink(drive_.Host("outside/file"),
                                  Games(FirstPartName("Game", 0) + ".new"));
  WriteImage(drive_.Host("iso/Game.iso"), 3 * kBlock, {{100, kBootLine}});
  // No destination is chosen, as the dialog opens on the directory of the loaded list. The cancel
  // must be queued before Button39 starts the job, because that click returns only when the job is
  // over.
  DriverResult result = RunOnDrive(drive_, OpenListScript("T:\\games") +
                                               "respond Panel37 Button42\n"
                                               "click ConvertirISOajuego1\n"
                                               "dir DirectoryListBox4 T:\\iso\n"
                                               "select FileListBox2 0\n"
                                               "later 3 click Button25\n"
                                               "click Button39\n"
                                               "items ListBox5\n");
  ASSERT_EQ(result.ExitCode, 0) << result.Err;
  EXPECT_EQ(ReadBytes(Games("ul.cfg")), list);
  EXPECT_EQ(ReadBytes(Games(FirstPartName("Game", 0))), oldPart);
  EXPECT_EQ(ReadBytes(drive_.Host("outside/file")), "elsewhere");
  EXPECT_EQ(JobTemporaryFiles(Games("")), Lines{});
  const Lines history = PrintedItems(result.Out, "ListBox5");
  ASSERT_EQ(history.size(), 4u) << result.Out;
  EXPECT_EQ(history[0], Head("Game", true));
  // The rest of the temporary name is left open, so only the beginning is compared; rfind from
  // position 0 matches nowhere else. The line names the temporary file because the old part holds
  // the first name.
  EXPECT_EQ(history[1].rfind("part: T:\\games\\ul.~", 0), 0u) << history[1];
  EXPECT_EQ(Lines(history.begin() + 2, history.end()),
            (Lines{"Status: Not completed", kSeparator}));
}

TEST_F(FromIsoTest, ACancelInTheFirstOfTwoImagesKeepsItsPartsUnderTheirFirstNamesForClean) {
  // With three blocks, the third message processing comes after the second block, so the cancel
  // arrives with one block still to copy.
  WriteImage(drive_.Host("iso/A.iso"), 3 * kBlock, {{100, kBootLine}});
  WriteImage(drive_.Host("iso/B.iso"), 1 << 20, {{100, kBootLine}});
  // Message processing: the start of the image, then one after each block.
  DriverResult result = RunOnDrive(drive_,
                                   "click ConvertirISOajuego1\n"
                                   "dir DirectoryListBox4 T:\\iso\n"
                                   "dir DirectoryListBox5 T:\\games\n"
                                   "select FileListBox2 0 1\n"
                                   "later 3 click Button25\n"
                                   "click Button39\n"
                                   "items ListBox5\nprint Panel10 Visible\nprint Panel13 Visible\n"
                                   "click Button22\nitems ListBox5\n");
  ASSERT_EQ(result.ExitCode, 0) << result.Err;
  const std::string part = "part: T:\\games\\" + FirstPartName("A", 0);
  const Lines history = PrintedItems(result.Out, "ListBox5");
  // The script prints the history twice, before and after "Clean", and the items come back in one
  // list: four lines for the cancelled game, then four more.
  ASSERT_EQ(history.size(), 8u) << result.Out;
  EXPECT_EQ(Lines(history.begin(), history.begin() + 4),
            (Lines{Head("A", true), part, "Status: Not completed", kSeparator}));
  // Index 4 is the first line of the second printing. "Clean" has taken the mark away and put
  // "[Deleted]" in its place.
  EXPECT_EQ(history[4], "[Deleted] " + Head("A", false));
  EXPECT_NE(result.Out.find("Panel10.Visible=true\n"), std::string::npos);
  EXPECT_NE(result.Out.find("Panel13.Visible=false\n"), std::string::npos);
  // Clean took the part away; the final names were never used and B never started.
  EXPECT_FALSE(HostFileExists(Games(FirstPartName("A", 0))));
  EXPECT_FALSE(HostFileExists(Games(PartName("A", kBootId, 0))));
  EXPECT_FALSE(HostFileExists(Games(PartName("B", kBootId, 0))));
  // A cancelled batch writes no record, so no list is created in a directory that had none.
  EXPECT_FALSE(HostFileExists(Games("ul.cfg")));
}

}  // namespace
