// Games joined into ISO images: the batch through kelvane-driver, and the join of one game on
// parts that cannot be read whole.
#include <gtest/gtest.h>

#include <ostream>

#include <filesystem>
#include <functional>

#include "conversion/join_parts_to_iso.h"
#include "operations/copy_history.h"
#include "operations/progress_panel.h"
#include "platform/rtl/fault_seam.h"
#include "tests/conversion/iso_fixture.h"
#include "tests/support/games_dir.h"
#include "tests/support/window_fixture.h"

namespace {

using Lines = std::vector<std::string>;

// The first history line of a joined game. The mark is expected where a broken new image is left
// behind, not where the image is whole or an older file kept its place.
std::string IsoHead(const std::string& path, bool marked) {
  return std::string(marked ? "<MARKED>" : "") + "ISO: " + path + " [option: Create ISO]";
}

// T:\games with two one-part games whose parts hold patterns.
class ToIsoBatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    drive_.MakeDir("games/");
    drive_.MakeDir("out/");
    WriteBytes(drive_.Host("games/ul.cfg"), MakeGamesList({alpha_, beta_}));
    WriteBytes(drive_.Host("games/" + PartName("Alpha", alpha_.GameId, 0)), alphaPart_);
    WriteBytes(drive_.Host("games/" + PartName("Beta", beta_.GameId, 0)), betaPart_);
  }
  TempDrive drive_{'T'};
  const RecordFields alpha_{"Alpha", "SLUS_111.11", 1, 0x14};
  const RecordFields beta_{"Beta", "SLES_222.22", 1, 0x14};
  // Both parts are smaller than one block of 8388608 bytes (3145728 and 1048576), so each game is
  // joined in one block. The seeds differ, so an image made from the other game's part shows.
  const std::string alphaPart_ = Pattern(3 << 20, 'a');
  const std::string betaPart_ = Pattern(1 << 20, 'b');
};

TEST_F(ToIsoBatchTest, TwoGamesWithOneImageThereAlreadyAndSkipped) {
  WriteBytes(drive_.Host("out/Alpha.iso"), "old image");
  DriverResult result =
      RunOnDrive(drive_, OpenListScript("T:\\games") +
                             "select ListBox1 0 1\nrespond Panel37 Button43\nclick Button36\n"
                             "print Panel31 Caption\nprint Edit3 Text\nprint Edit3 ReadOnly\n"
                             "dir DirectoryListBox1 T:\\out\nclick Button31\n"
                             "print Label99 Caption\nitems ListBox5\nprint Label22 Caption\n"
                             "print Button25 Caption\nclick Button25\nitems ListBox1\nerrors\n");
  ASSERT_EQ(result.ExitCode, 0) << result.Err;
  EXPECT_EQ(result.Out.find("error:"), std::string::npos) << result.Out;
  EXPECT_NE(result.Out.find("Panel31.Caption=All games selected.\n"), std::string::npos);
  EXPECT_NE(result.Out.find("Edit3.Text=Default names\nEdit3.ReadOnly=true\n"), std::string::npos);
  EXPECT_NE(result.Out.find("Label99.Caption=Alpha.iso\n"), std::string::npos);
  EXPECT_EQ(ReadBytes(drive_.Host("out/Alpha.iso")), "old image");
  EXPECT_EQ(ReadBytes(drive_.Host("out/Beta.iso")), betaPart_);
  // The skipped game adds no entry: the list holds just the three lines for Beta, unmarked because
  // its image is whole.
  EXPECT_EQ(PrintedItems(result.Out, "ListBox5"),
            (Lines{IsoHead("T:\\out\\Beta.iso", false), "Status: Completed", kSeparator}));
  // The counter leaves out the skipped game: one game joined out of two selected gives (1/2).
  EXPECT_NE(result.Out.find("Label22.Caption=(1/2)\n"), std::string::npos);
  EXPECT_NE(result.Out.find("Button25.Caption=Close\n"), std::string::npos);
  // The skipped game is no longer selected.
  EXPECT_NE(result.Out.find("ListBox1[0]=Alpha"), std::string::npos) << result.Out;
  EXPECT_NE(result.Out.find("ListBox1[1]*=Beta"), std::string::npos) << result.Out;
}

TEST_F(ToIsoBatchTest, OneGameTakesTheNameTypedWithItsForbiddenCharactersReplaced) {
  DriverResult result = RunOnDrive(
      drive_, OpenListScript("T:\\games") +
                  "select ListBox1 1\nclick Button36\nprint Panel31 Caption\nprint Edit3 Text\n"
                  "type Edit3  My: Game \ndir DirectoryListBox1 T:\\out\nclick Button31\n"
                  "print Label23 Caption\nerrors\n");
  ASSERT_EQ(result.ExitCode, 0) << result.Err;
  // The caption pads the name to 32 characters: 4 for Beta and 28 spaces.
  EXPECT_NE(result.Out.find("Panel31.Caption=Beta" + std::string(28, ' ') + "\n"),
            std::string::npos);
  EXPECT_NE(result.Out.find("Edit3.Text=Beta.iso\n"), std::string::npos);
  // The typed text has a space at each end. The label shows it trimmed, with .iso added and the
  // colon still in place.
  EXPECT_NE(result.Out.find("Label23.Caption=My: Game.iso\n"), std::string::npos);
  // Only the file name loses the colon. It becomes a space, and with the space already after it
  // the name holds two in a row.
  EXPECT_EQ(ReadBytes(drive_.Host("out/My  Game.iso")), betaPart_);
}

// A cancel in the middle of the second of three games: the second image stays for "Clean", the
// third is not started.
TEST_F(ToIsoBatchTest, ACancelInTheSecondOfThreeGamesStopsTheBatch) {
  const RecordFields gamma{"Gamma", "SCES_333.33", 1, 0x14};
  WriteBytes(drive_.Host("games/ul.cfg"), MakeGamesList({alpha_, beta_, gamma}));
  // Three blocks in place of the fixture's 1 MiB, so that a cancel after the first block leaves
  // two unwritten.
  const std::string betaPart = Pattern(3 * kBlock, 'c');
  WriteBytes(drive_.Host("games/" + PartName("Beta", beta_.GameId, 0)), betaPart);
  WriteBytes(drive_.Host("games/" + PartName("Gamma", gamma.GameId, 0)), "gamma");
  // Messages are processed once before the batch, then after each block: the third is the
  // second game's first block.
  DriverResult result = RunOnDrive(
      drive_, OpenListScript("T:\\games") +
                  "select ListBox1 0 1 2\nclick Button36\ndir DirectoryListBox1 T:\\out\n"
                  "later 3 click Button25\nclick Button31\nitems ListBox5\nprint Label22 Caption\n"
                  "errors\n");
  ASSERT_EQ(result.ExitCode, 0) << result.Err;
  EXPECT_EQ(result.Out.find("error:"), std::string::npos) << result.Out;
  EXPECT_EQ(ReadBytes(drive_.Host("out/Alpha.iso")), alphaPart_);
  // Beta.iso ends at the block after which the cancel was seen: 8388608 of its 25165824 bytes.
  EXPECT_EQ(ReadBytes(drive_.Host("out/Beta.iso")), betaPart.substr(0, kBlock));
  EXPECT_FALSE(HostFileExists(drive_.Host("out/Gamma.iso")));
  EXPECT_EQ(PrintedItems(result.Out, "ListBox5"),
            (Lines{IsoHead("T:\\out\\Alpha.iso", false), "Status: Completed", kSeparator,
                   IsoHead("T:\\out\\Beta.iso", true), "Status: Not completed", kSeparator}));
  // The cancelled game counts as well: Alpha is done and Beta was begun, so (2/3).
  EXPECT_NE(result.Out.find("Label22.Caption=(2/3)\n"), std::string::npos) << result.Out;
}

// One game joined in process, on parts set up to fail.
struct JoinCase {
  const char* Name;
  uint8_t PartCount;
  // Runs before the join: writes the parts and other files of the case, then may arm a fault.
  std::function<void(const TempDrive&)> Build;
  bool Whole;
  // True where the join fails with no older image there and a first part to read; false where it
  // succeeds or an older image stays.
  bool Marked;
  std::string Image;  // what the image holds afterwards; "*" for anything
  uint8_t Notice;     // left for the end of the batch
};

// Failures name the case, not its bytes.
void PrintTo(const JoinCase& c, std::ostream* os) {
  *os << c.Name;
}

class JoinPartsTest : public WindowTest, public ::testing::WithParamInterface<JoinCase> {
 protected:
  // The test body clears only the disk-full fault, so the read fault is cleared here, before the
  // base class tears down, and does not reach the next case.
  void TearDown() override {
    rtl::SimulateReadErrorAfter(-1);
    WindowTest::TearDown();
  }
};

// The part names without their last piece: the join gets this stem, and the cases write .00 and
// .01 after it.
const std::string kStem = "games/ul.00000000.SLUS_203.12";
// 3 MiB, so a fault set at 1 MiB strikes inside the part, after some data has gone through.
const std::string kPart = Pattern(3 << 20, 'p');
const std::string kElsewhere = "a file elsewhere";

void WritePart(const TempDrive& d) {
  WriteBytes(d.Host(kStem + ".00"), kPart);
}

TEST_P(JoinPartsTest, EndsWholeOnlyWithEveryPartReadWhole) {
  const JoinCase& c = GetParam();
  c.Build(drive_);
  const std::string image = drive_.Win("image.iso");
  bool whole = false;
  InHandler([&] { whole = JoinPartsToIso(drive_.Win(kStem), image, c.PartCount, 1); });
  rtl::SimulateDiskFullAfter(-1);
  EXPECT_EQ(whole, c.Whole);
  EXPECT_EQ(Form1->ListBox5->Lines(),
            (Lines{IsoHead(image, c.Marked),
                   c.Whole ? "Status: Completed" : "Status: Not completed", kSeparator}));
  if (c.Image != "*") {
    EXPECT_EQ(ReadBytes(drive_.Host("image.iso")), c.Image);
  }
  EXPECT_EQ(NoticeCode, c.Notice);
  // No temporary file may stay on the drive, whether the image was replaced, left as it was or
  // broken off.
  EXPECT_EQ(JobTemporaryFiles(drive_.Host("")), Lines{});
  // Just one of the linked cases makes this file. Its bytes must be unchanged while image.iso
  // reads as the new image, which shows that the link was replaced and not written through.
  if (HostFileExists(drive_.Host("elsewhere"))) {
    EXPECT_EQ(ReadBytes(drive_.Host("elsewhere")), kElsewhere);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, JoinPartsTest,
    ::testing::Values(
        JoinCase{"OnePartReadWhole", 1, WritePart, true, false, kPart, kNoticeNone},
        JoinCase{"AReadThatFailsPartWay", 1,
                 [](const TempDrive& d) {
                   WritePart(d);
                   rtl::SimulateReadErrorAfter(1 << 20);
                 },
                 false, true, "*", NoticeReadFailed},
        JoinCase{"ADiskThatFills", 1,
                 [](const TempDrive& d) {
                   WritePart(d);
                   rtl::SimulateDiskFullAfter(1 << 20);
                 },
                 false, true, "*", NoticeWriteFailed},
        JoinCase{"AFirstPartShorterThanAPart", 2,
                 [](const TempDrive& d) {
                   // A part that is not the last must have the full part size. This one has 5
                   // bytes, so the join counts it as a failed read even though the last part is
                   // there.
                   WriteBytes(d.Host(kStem + ".00"), "short");
                   WriteBytes(d.Host(kStem + ".01"), "last");
                 },
                 false, true, "*", NoticeReadFailed},
        JoinCase{"AMissingFirstPartLeavesAnImageThatIsThere", 1,
                 [](const TempDrive& d) { WriteBytes(d.Host("image.iso"), "old image"); }, false,
                 false, "old image", NoticeReadFailed},
        // After an "Overwrite": the image there goes only for a whole new one.
        JoinCase{"AnImageThereIsReplacedWhole", 1,
                 [](const TempDrive& d) {
                   WritePart(d);
                   WriteBytes(d.Host("image.iso"), "old image");
                 },
                 true, false, kPart, kNoticeNone},
        // A create over it would be refused: nor is it replaced.
        JoinCase{"AReadOnlyImageThereStays", 1,
                 [](const TempDrive& d) {
                   WritePart(d);
                   WriteBytes(d.Host("image.iso"), "old image");
                   // Owner read without write: the join must leave the file alone, yet the test
                   // can still read it back to compare.
                   std::filesystem::permissions(d.Host("image.iso"),
                                                std::filesystem::perms::owner_read);
                 },
                 false, false, "old image", NoticeWriteFailed},
        JoinCase{"AnImageThereStaysWhenTheJoinFails", 1,
                 [](const TempDrive& d) {
                   WritePart(d);
                   WriteBytes(d.Host("image.iso"), "old image");
                   // The same fault as in ADiskThatFills, but with an older image present: that
                   // one must survive byte for byte, and the history line stays unmarked.
                   rtl::SimulateDiskFullAfter(1 << 20);
                 },
                 false, false, "old image", NoticeWriteFailed},
        JoinCase{"AnImageNameLinkedToAFileElsewhere", 1,
                 [](const TempDrive& d) {
                   WritePart(d);
                   WriteBytes(d.Host("elsewhere"), kElsewhere);
                   std::filesystem::create_symlink(d.Host("elsewhere"), d.Host("image.iso"));
                 },
                 true, false, kPart, kNoticeNone},
        JoinCase{"AnImageNameLinkedToNowhere", 1,
                 [](const TempDrive& d) {
                   WritePart(d);
                   // The target lies in a directory that is not made, so a create through the link
                   // would fail; a whole join means the link itself gave way to the image.
                   std::filesystem::create_symlink(d.Host("nowhere/made"), d.Host("image.iso"));
                 },
                 true, false, kPart, kNoticeNone}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
