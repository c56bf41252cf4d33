// Rename through kelvane-driver, a table of new names: the dialog, the notice, the line, both
// lists and the part files, which carry the hash of the trimmed new name or keep their old one.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "tests/operations/collection.h"

namespace {

const RecordFields kOld{"Old Name", "SLUS_210.01", 2, 0x14};
const RecordFields kOther{"Other Game", "SLES_510.02", 1, 0x12};
// What ul-old.cfg holds before the run: only a rewrite replaces it.
const RecordFields kEarlier{"Earlier Game", "SCES_520.03", 1, 0x14};

const std::string kNameInUse = "There is a game with the same name, please choose another.";
const std::string kWriteFailed = "It was impossible to write to disc,verify copy protection.";

struct RenameCase {
  const char* Name;
  std::string Typed;
  std::string NewName;   // the name the game ends with
  std::string Notice;    // the last notice shown, empty for none
  bool Written = false;  // ul.cfg and ul-old.cfg rewritten
  RecordFields Game = kOld;
  bool StrayPart = false;     // part 01 of the new name is on the disk already
  bool ReadOnlyList = false;  // ul.cfg cannot be rewritten
  std::string Selection = "0";
  bool Opens = true;  // the dialog shows
};

void PrintTo(const RenameCase& c, std::ostream* os) {
  *os << c.Name;
}

class RenameGameTest : public CollectionTest, public ::testing::WithParamInterface<RenameCase> {
 protected:
  static std::string Padded(const std::string& name) {
    return name + std::string(32 - name.size(), ' ');
  }

  // The printed line of the table's first game, without its selection mark.
  static std::string FirstLine(const std::string& out) {
    const size_t at = out.find("\nListBox1[0]");
    if (at == std::string::npos) return "";
    const size_t start = out.find('=', at) + 1;
    return out.substr(start, out.find('\n', start) - start);
  }
};

TEST_P(RenameGameTest, LeavesTheGameWholeUnderOneName) {
  const RenameCase& c = GetParam();
  Build({c.Game, kOther});
  const std::string list = ListFile();
  WriteBytes(drive_.Host("g/ul-old.cfg"), MakeGamesList({kEarlier}));
  const RecordFields renamed{c.NewName, c.Game.GameId, c.Game.PartCount, c.Game.MediaType,
                             c.Written ? uint8_t{0} : c.Game.StateByte};
  const std::string stray = "ul." + HashGameName(TrimSpaces(c.Typed)) + "." + c.Game.GameId + ".01";
  if (c.StrayPart) WriteBytes(drive_.Host("g/" + stray), "stray");
  if (c.ReadOnlyList) {
    ASSERT_EQ(::chmod(drive_.Host("g/ul.cfg").c_str(), 0444), 0);
  }

  const std::string out = Run("select ListBox1 " + c.Selection +
                              "\n"
                              "click Button35\n"
                              "print Panel32 Visible\n"
                              "print Label81 Caption\n"
                              "type Edit2 " +
                              c.Typed +
                              "\n"
                              "click Button37\n"
                              "print Panel32 Visible\n"
                              "print Panel18 Caption\n"
                              "print File1 Enabled\n"
                              "items ListBox1\n");
  EXPECT_TRUE(Printed(out, "Panel32.Visible=" + std::string(c.Opens ? "true" : "false"))) << out;
  if (c.Opens) {
    EXPECT_TRUE(Printed(out, "Label81.Caption=" + TrimSpaces(c.Game.Name))) << out;
  }
  EXPECT_TRUE(Printed(out, "Panel18.Caption=" + c.Notice)) << out;
  EXPECT_TRUE(Printed(out, "File1.Enabled=true")) << out;
  // The line names the game and its last part as the disk now has them.
  const std::string line = FirstLine(out);
  EXPECT_EQ(line.substr(0, 32), Padded(c.NewName)) << out;
  EXPECT_EQ(line.substr(62), PartsOf(renamed).back()) << out;

  EXPECT_EQ(ListFile(), c.Written ? MakeGamesList({renamed, kOther}) : list);
  EXPECT_EQ(SafetyCopy(), c.Written ? ListFile() : MakeGamesList({kEarlier}));
  std::vector<std::string> parts = PartsOf({renamed, kOther});
  if (c.StrayPart) {
    parts.push_back(stray);
    std::sort(parts.begin(), parts.end());
    EXPECT_EQ(ReadBytes(drive_.Host("g/" + stray)), "stray");
  }
  EXPECT_EQ(PartFiles(), parts);
}

RenameCase Case(const char* name, const std::string& typed, const std::string& newName,
                const std::string& notice, bool written) {
  RenameCase c;
  c.Name = name;
  c.Typed = typed;
  c.NewName = newName;
  c.Notice = notice;
  c.Written = written;
  return c;
}

std::vector<RenameCase> Cases() {
  std::vector<RenameCase> cases = {
      Case("SpacesAroundAreTrimmed", "  New Name  ", "New Name", "", true),
      Case("ItsOwnNameRewritesTheListAndKeepsTheParts", "Old Name", "Old Name", "", true),
      Case("ANameTakenByAnotherGameOnceTrimmed", " Other Game ", "Old Name", kNameInUse, false),
      Case("OtherLetterCaseIsAnotherName", "OTHER GAME", "OTHER GAME", "", true),
      Case("NothingButSpacesDoesNothing", "   ", "Old Name", "", false),
      Case("TheEditKeeps32Characters", "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789",
           "ABCDEFGHIJKLMNOPQRSTUVWXYZ012345", "", true),
      Case("ANewPartNameTakenRenamesNothing", "New Name", "Old Name", kNameInUse, false),
      Case("AListThatCannotBeWrittenUndoesTheRenames", "New Name", "Old Name", kWriteFailed, false),
      // Its "Rename" is disabled while a BAD game is focused; the handler's own refusal is
      // tested on the window.
      Case("ABadGameIsRefused", "New Name", "Old Name", "", false),
      Case("TwoGamesSelectedDoNothing", "New Name", "Old Name", "", false),
  };
  cases[6].StrayPart = true;
  cases[7].ReadOnlyList = true;
  cases[8].Game.StateByte = 1;
  cases[8].Opens = false;
  cases[9].Selection = "0 1";
  cases[9].Opens = false;
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Names, RenameGameTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.Name); });

class RenameRecordTest : public CollectionTest {};

// The renamed game's record changes in its name field alone; the other records stay as read.
TEST_F(RenameRecordTest, ChangesOnlyTheName) {
  std::string game = MakeRecordBytes({"Old Name", "SLUS 210.01", 1, 0x13});
  game[50] = 5;
  game[60] = 6;
  const std::string unknown = MakeRecordBytes({"Other Game", "SLES_510.02", 6, 0x12});
  BuildBytes(game + unknown, {LoadedPartName(game)});
  Run("select ListBox1 0\nclick Button35\ntype Edit2 New Name\nclick Button37\n");
  std::string renamed = game;
  renamed.replace(0, 32, "New Name" + std::string(24, '\0'));
  EXPECT_EQ(ListFile(), renamed + unknown);
  EXPECT_EQ(SafetyCopy(), renamed + unknown);
  EXPECT_EQ(PartFiles(), std::vector<std::string>{LoadedPartName(renamed)});
}

}  // namespace
