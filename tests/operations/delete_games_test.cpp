// Delete through kelvane-driver: the prompt, the games gone from the table, both lists and the
// disk, and the parts that a game listed twice shares.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/operations/collection.h"

namespace {

// Each test lays out a games directory with its ul.cfg and part files, then runs one script that
// selects lines of ListBox1, opens the prompt with Button9 and answers it with Button23 to delete
// or Button24 to back out. The printed controls are checked first, then the two list files and the
// part files left on disk. The twin cases build their directory themselves, because there two
// lines of the list share one set of parts.
const RecordFields kFirst{"First Game", "SLUS_210.01", 1, 0x14};
const RecordFields kSecond{"Second Game", "SLES_510.02", 2, 0x14};
// Differs from kSecond only in the letter case of the id, so its record has other bytes while its
// part names differ in case alone.
const RecordFields kSecondLowerId{"Second Game", "sles_510.02", 2, 0x14};
const RecordFields kThird{"Third Game", "SCES_520.03", 1, 0x12};
// What the script prints for Panel18 when its caption is empty, which is how these tests see that
// a delete ended without a notice.
const std::string kNoNotice = "Panel18.Caption=";

class DeleteGamesTest : public CollectionTest {};

TEST_F(DeleteGamesTest, TwoOfThreeGoFromTheTableBothListsAndTheDisk) {
  Build({kFirst, kSecond, kThird});
  // Panel8 and Button1 are printed while the prompt is open, the rest after Button23 has closed
  // it, so the order of the script lines matters.
  const std::string out =
      Run("select ListBox1 0 2\n"
          "click Button9\n"
          "print Panel8 Visible\n"
          "print Panel12 Caption\n"
          "print Button1 Enabled\n"
          "click Button23\n"
          "print Panel8 Visible\n"
          "items ListBox1\n"
          "print Label5 Caption\n"
          "print Label7 Caption\n"
          "print Label8 Caption\n"
          "print Panel18 Caption\n");
  EXPECT_TRUE(Printed(out, "Panel8.Visible=true")) << out;
  // Two selected lines out of three are enough for this text; with a single line selected the
  // prompt shows that game's name.
  EXPECT_TRUE(Printed(out, "Panel12.Caption=All games selected")) << out;
  EXPECT_TRUE(Printed(out, "Button1.Enabled=false")) << out;
  EXPECT_TRUE(Printed(out, "Panel8.Visible=false")) << out;
  EXPECT_TRUE(Printed(out, "ListBox1.Count=1")) << out;
  EXPECT_NE(out.find("ListBox1[0]*=Second Game "), std::string::npos) << out;
  EXPECT_TRUE(Printed(out, "Label5.Caption=1")) << out;
  EXPECT_TRUE(Printed(out, "Label7.Caption=1")) << out;
  EXPECT_TRUE(Printed(out, "Label8.Caption=1.25 G")) << out;
  EXPECT_TRUE(Printed(out, kNoNotice)) << out;
  EXPECT_EQ(ListFile(), MakeGamesList({kSecond}));
  // While games remain, the safety copy follows the delete: it holds the same shortened list as
  // ul.cfg, not the state from before.
  EXPECT_EQ(SafetyCopy(), MakeGamesList({kSecond}));
  EXPECT_EQ(PartFiles(), PartsOf({kSecond}));
}

// The caption is the name column as the list shows it, trailing blanks included, so the expected
// text must keep them. Button24 backs out: both lines and all their parts stay, and Button9 can be
// used again.
TEST_F(DeleteGamesTest, OneGameShowsItsNameColumnWithItsPadding) {
  Build({kFirst, kSecond});
  const std::string out =
      Run("select ListBox1 1\n"
          "click Button9\n"
          "print Panel12 Caption\n"
          "click Button24\n"
          "print Panel8 Visible\n"
          "print Button9 Enabled\n"
          "items ListBox1\n");
  EXPECT_TRUE(Printed(out, "Panel12.Caption=Second Game                     ")) << out;
  EXPECT_TRUE(Printed(out, "Panel8.Visible=false")) << out;
  EXPECT_TRUE(Printed(out, "Button9.Enabled=true")) << out;
  EXPECT_TRUE(Printed(out, "ListBox1.Count=2")) << out;
  EXPECT_EQ(PartFiles(), PartsOf({kFirst, kSecond}));
}

// A select without an index clears the selection. That is needed because a line is already
// selected after the load, as the test of the last game shows by clicking Button9 straight away.
TEST_F(DeleteGamesTest, NothingSelectedOpensNoPrompt) {
  Build({kFirst});
  const std::string out =
      Run("select ListBox1\n"
          "click Button9\n"
          "print Panel8 Visible\n");
  EXPECT_TRUE(Printed(out, "Panel8.Visible=false")) << out;
  EXPECT_EQ(PartFiles(), PartsOf({kFirst}));
}

// Emptying the list is a case of its own: ul.cfg is deleted instead of being rewritten with 0
// bytes, and ul-old.cfg keeps both of its older records. The window then goes back to having no
// list open, with the controls that need one disabled and File1 enabled to open another.
TEST_F(DeleteGamesTest, TheLastGameDeletesTheListKeepsTheSafetyCopyAndCloses) {
  Build({kSecond});
  // The safety copy of an earlier state, which the load leaves alone.
  WriteBytes(drive_.Host("g/ul-old.cfg"), MakeGamesList({kFirst, kSecond}));
  const std::string out =
      Run("click Button9\n"
          "print Panel12 Caption\n"
          "click Button23\n"
          "items ListBox1\n"
          "print Button4 Caption\n"
          "print Label5 Caption\n"
          "print Label9 Caption\n"
          "print Close1 Enabled\n"
          "print Informegeneral1 Enabled\n"
          "print Button9 Enabled\n"
          "print File1 Enabled\n"
          "print Panel18 Caption\n");
  EXPECT_TRUE(Printed(out, "Panel12.Caption=Second Game                     ")) << out;
  EXPECT_TRUE(Printed(out, "ListBox1.Count=0")) << out;
  EXPECT_TRUE(Printed(out, "Button4.Caption=Games in")) << out;
  EXPECT_TRUE(Printed(out, "Label5.Caption=0")) << out;
  EXPECT_TRUE(Printed(out, "Label9.Caption=0")) << out;
  EXPECT_TRUE(Printed(out, "Close1.Enabled=false")) << out;
  EXPECT_TRUE(Printed(out, "Informegeneral1.Enabled=false")) << out;
  EXPECT_TRUE(Printed(out, "Button9.Enabled=false")) << out;
  EXPECT_TRUE(Printed(out, "File1.Enabled=true")) << out;
  EXPECT_TRUE(Printed(out, kNoNotice)) << out;
  EXPECT_FALSE(HostFileExists(drive_.Host("g/ul.cfg")));
  EXPECT_EQ(SafetyCopy(), MakeGamesList({kFirst, kSecond}));
  EXPECT_TRUE(PartFiles().empty());
}

TEST_F(DeleteGamesTest, ABadGameLeavesItsFilesForRestoreSpace) {
  const RecordFields broken{"Broken Game", "SLES_500.01", 2, 0x14};
  drive_.MakeDir("g/");
  WriteBytes(drive_.Host("g/ul.cfg"), MakeGamesList({kFirst, broken}));
  WriteGameParts(drive_, "g/", kFirst, {PartSize});
  // The record promises two parts but only part 00 is written, which makes the game a bad one.
  WriteGameParts(drive_, "g/", broken, {PartSize, -1});
  const std::string out =
      Run("select ListBox1 1\n"
          "click Button9\n"
          "click Button23\n"
          "items ListBox1\n");
  EXPECT_TRUE(Printed(out, "ListBox1.Count=1")) << out;
  EXPECT_EQ(ListFile(), MakeGamesList({kFirst}));
  // Part names are built from the name and the id, so the same game with a part count of 1 stands
  // for exactly the one file that was on disk. The delete took the line out of the list and left
  // that file.
  EXPECT_EQ(PartFiles(), PartsOf({kFirst, RecordFields{"Broken Game", "SLES_500.01", 1, 0x14}}));
}

// A game listed twice names the same part files from both lines.
struct TwinCase {
  // Ends up in the name of the generated test, so it may hold only letters, digits and
  // underscores.
  const char* Name;
  RecordFields Twin;  // listed third, sharing the parts of the first line
  // Line indexes as the select command takes them: 0 is kSecond, 1 is kFirst and 2 is Twin.
  const char* Selection;
  // In file order, since both lists are compared byte for byte.
  std::vector<RecordFields> Left;
  std::vector<RecordFields> PartsLeft;  // the games whose part files stay
};

// GoogleTest finds this by argument lookup and prints the case's name in place of its raw bytes.
void PrintTo(const TwinCase& c, std::ostream* os) {
  *os << c.Name;
}

// The base is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second ::testing::Test base.
class TwinDeleteTest : public DeleteGamesTest, public ::testing::WithParamInterface<TwinCase> {};

TEST_P(TwinDeleteTest, DeletesOnlyPartsThatNoLineLeftNames) {
  drive_.MakeDir("g/");
  WriteBytes(drive_.Host("g/ul.cfg"), MakeGamesList({kSecond, kFirst, GetParam().Twin}));
  WriteGameParts(drive_, "g/", kFirst, PartSizes(kFirst.PartCount));
  // Written once for both twins, as their lines lead to the same files.
  WriteGameParts(drive_, "g/", kSecond, PartSizes(kSecond.PartCount));
  const std::string out = Run(std::string("select ListBox1 ") + GetParam().Selection +
                              "\n"
                              "click Button9\n"
                              "click Button23\n"
                              "print Panel18 Caption\n");
  EXPECT_TRUE(Printed(out, kNoNotice)) << out;
  EXPECT_EQ(ListFile(), MakeGamesList(GetParam().Left));
  EXPECT_EQ(SafetyCopy(), MakeGamesList(GetParam().Left));
  EXPECT_EQ(PartFiles(), PartsOf(GetParam().PartsLeft));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TwinDeleteTest,
    ::testing::Values(
        TwinCase{"OneTwinKeepsTheParts", kSecond, "0", {kFirst, kSecond}, {kFirst, kSecond}},
        TwinCase{"OneTwinAndAnotherGame", kSecond, "1 2", {kSecond}, {kSecond}},
        // The drive finds a name in any letter case, so both lines name the same files.
        TwinCase{
            "ATwinWithItsIdInOtherCase", kSecondLowerId, "2", {kSecond, kFirst}, {kFirst, kSecond}},
        TwinCase{"BothTwinsDeleteThemWithoutANotice", kSecond, "0 2", {kFirst}, {kFirst}}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
