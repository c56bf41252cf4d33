// Restore space and the recovery end to end: scripts in tests/scenarios/ run through
// kelvane-driver over a directory built here; their output must be the .expected file beside
// them, and the files must be left as each case says.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "operations/game_parts_probe.h"
#include "platform/rtl/attributes.h"
#include "storage/name_hash.h"
#include "storage/sizes.h"
#include "tests/support/games_dir.h"
#include "tests/support/run_driver.h"
#include "tests/support/storage_fixture.h"

namespace {

std::string ReadScenario(const std::string& name) {
  std::ifstream in(std::string(KELVANE_SCENARIO_DIR) + "/" + name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string PartName(const RecordFields& game, int k) {
  BuildCrcTable();
  return BuildPartFileName(BuildPartBaseName(RecordOf(game)), k);
}

void SetAttr(const TempDrive& drive, const std::string& relative, int attr) {
  ASSERT_EQ(rtl::FileSetAttr(drive.Win(relative), attr), 0) << relative;
}

void ExpectFiles(const TempDrive& drive, const std::string& dir,
                 const std::vector<std::string>& present, const std::vector<std::string>& gone) {
  for (const std::string& name : present) {
    EXPECT_TRUE(HostFileExists(drive.Host(dir + name))) << name << " should be there";
  }
  for (const std::string& name : gone) {
    EXPECT_FALSE(HostFileExists(drive.Host(dir + name))) << name << " should be gone";
  }
}

// Restore space: one OK game, a game BAD by its state byte, one missing a part, a hidden stray
// file, an empty file with an OK game's part name, a copy of the list, a system file and a
// subdirectory.
const RecordFields kGood{"Good Game", "SLUS_200.62", 1, 0x14};
const RecordFields kDamaged{"Damaged Game", "SLES_500.01", 1, 0x14, 1};
const RecordFields kMissing{"Missing Game", "SCUS_971.13", 2, 0x14};

void BuildLostSpace(const TempDrive& drive) {
  WriteGamesDir(drive, "r/", {kGood, kDamaged, kMissing},
                {{PartSize / 2}, {PartSize / 4}, {PartSize, -1}});
  WriteSparseFile(drive.Host("r/ul.hidden"), PartSize / 2);
  SetAttr(drive, "r/ul.hidden", rtl::faHidden);
  WriteBytes(drive.Host("r/" + PartName(kGood, 1)), "");
  WriteBytes(drive.Host("r/ul.cfg.bak"), MakeGamesList({kGood, kDamaged, kMissing}));
  WriteBytes(drive.Host("r/ul.system"), "system");
  SetAttr(drive, "r/ul.system", rtl::faSysFile);
  drive.MakeDir("r/ul.dir/");
  WriteBytes(drive.Host("r/ul.dir/ul.inner"), "inner");
}

void CheckLostSpace(const TempDrive& drive) {
  EXPECT_EQ(ReadBytes(drive.Host("r/ul.cfg")), MakeGamesList({kGood, kDamaged, kMissing}));
  ExpectFiles(drive, "r/",
              {"ul.cfg", "ul-old.cfg", PartName(kGood, 0), "ul.system", "ul.dir/ul.inner"},
              {PartName(kDamaged, 0), PartName(kMissing, 0), "ul.hidden", PartName(kGood, 1),
               "ul.cfg.bak"});
}

// Restore space: a game listed twice, the second copy BAD by its state byte, and a BAD record
// whose part count names no part; neither may lead the restore to a file it keeps.
const RecordFields kTwice{"Twice Game", "SLUS_201.11", 1, 0x14};
const RecordFields kTwiceDamaged{"Twice Game", "SLUS_201.11", 1, 0x14, 1};
const RecordFields kNoParts{"No Parts Game", "SLES_111.11", 0, 0x14};

void BuildListedTwice(const TempDrive& drive) {
  WriteGamesDir(drive, "t/", {kTwice, kTwiceDamaged, kNoParts}, {{PartSize / 2}});
  WriteBytes(drive.Host("t/.00"), "not a part");
  WriteBytes(drive.Host("t/ul.junk"), "junk");
}

void CheckListedTwice(const TempDrive& drive) {
  ExpectFiles(drive, "t/", {PartName(kTwice, 0), ".00"}, {"ul.junk"});
}

// Recovery into a directory without ul.cfg: a game that ul-old.cfg describes, two that nothing
// describes (one without id), and what must be left alone: a game with a gap, a single part of
// exactly a part's size, a backup named like a first part, and a hidden first part.
const RecordFields kOld{"Old Game", "SLUS_210.05", 2, 0x14};
const RecordFields kLost{"Lost One", "SLES_523.41", 1, 0x12};
const RecordFields kNoId{"No Id", "", 2, 0x14};
const RecordFields kGap{"Gap Game", "SLUS_300.01", 3, 0x14};
const RecordFields kExact{"Exact Game", "SLUS_300.02", 1, 0x14};
const RecordFields kHidden{"Hidden Game", "SLUS_300.03", 1, 0x14};

void BuildLostGames(const TempDrive& drive) {
  drive.MakeDir("v/");
  WriteBytes(drive.Host("v/ul-old.cfg"), MakeGamesList({kOld}));
  WriteGameParts(drive, "v/", kOld, {PartSize, PartSize / 3});
  WriteGameParts(drive, "v/", kLost, {CdSizeLimit});
  WriteGameParts(drive, "v/", kNoId, {PartSize, 5});
  WriteGameParts(drive, "v/", kGap, {PartSize, -1, 9});
  WriteGameParts(drive, "v/", kExact, {PartSize});
  WriteGameParts(drive, "v/", kHidden, {5});
  SetAttr(drive, "v/" + PartName(kHidden, 0), rtl::faHidden);
  WriteBytes(drive.Host("v/ul.backup.00"), "backup");
}

void CheckLostGames(const TempDrive& drive) {
  // Registered in the order of the search, by name (by hash).
  const RecordFields game0{"GAME0", kLost.GameId, 1, 0x12};
  const RecordFields game1{"GAME1", "", 2, 0x14};
  EXPECT_EQ(ReadBytes(drive.Host("v/ul.cfg")), MakeGamesList({kOld, game0, game1}));
  EXPECT_EQ(ReadBytes(drive.Host("v/ul-old.cfg")), MakeGamesList({kOld}));
  ExpectFiles(drive, "v/",
              {PartName(kOld, 0), PartName(kOld, 1), PartName(game0, 0), PartName(game1, 0),
               PartName(game1, 1), PartName(kGap, 0), PartName(kGap, 2), PartName(kExact, 0),
               PartName(kHidden, 0), "ul.backup.00"},
              {PartName(kNoId, 0), PartName(kNoId, 1), PartName(kLost, 0)});
}

// Recovery of the loaded directory, whose list holds a record damaged only by its state byte.
const RecordFields kHurt{"Hurt Game", "SLUS_400.01", 2, 0x14, 1};
const RecordFields kFine{"Fine Game", "SLUS_400.02", 1, 0x14};
// Cut from an image of exactly two parts: its record says how many it has.
const RecordFields kWhole{"Whole Game", "SLUS_400.03", 2, 0x14};

void BuildDamagedRecord(const TempDrive& drive) {
  WriteGamesDir(drive, "d/", {kHurt, kFine, kWhole},
                {{PartSize, 9}, {PartSize / 2}, {PartSize, PartSize}});
}

void CheckDamagedRecord(const TempDrive& drive) {
  RecordFields repaired = kHurt;
  repaired.StateByte = 0;
  EXPECT_EQ(ReadBytes(drive.Host("d/ul.cfg")), MakeGamesList({repaired, kFine, kWhole}));
  ExpectFiles(drive, "d/",
              {PartName(kHurt, 0), PartName(kHurt, 1), PartName(kFine, 0), PartName(kWhole, 0),
               PartName(kWhole, 1)},
              {});
}

struct Scenario {
  const char* Name;
  const char* OpenDir;  // the list opened before the script, or none
  std::function<void(const TempDrive&)> Build;
  std::function<void(const TempDrive&)> Check;
};

void PrintTo(const Scenario& scenario, std::ostream* os) {
  *os << scenario.Name;
}

class OperationsScenarioTest : public ::testing::TestWithParam<Scenario> {};

TEST_P(OperationsScenarioTest, PrintsWhatIsExpectedAndLeavesTheFilesAsTheyMustBe) {
  const Scenario& scenario = GetParam();
  TempDrive drive('T');
  scenario.Build(drive);
  if (HasFatalFailure()) return;
  std::string script = "drive T " + drive.HostRoot() + "\ncd T:\\\n";
  if (*scenario.OpenDir != '\0') script += OpenListScript(scenario.OpenDir);
  script += ReadScenario(std::string(scenario.Name) + ".script");
  DriverResult result = RunDriver(script, {{"KELVANE_DRIVES", "T=" + drive.HostRoot()}});
  EXPECT_EQ(result.ExitCode, 0) << result.Err;
  EXPECT_EQ(result.Out, ReadScenario(std::string(scenario.Name) + ".expected")) << result.Err;
  scenario.Check(drive);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, OperationsScenarioTest,
    ::testing::Values(Scenario{"restore_space", "T:\\r", BuildLostSpace, CheckLostSpace},
                      Scenario{"restore_listed_twice", "T:\\t", BuildListedTwice, CheckListedTwice},
                      Scenario{"recover_games", "", BuildLostGames, CheckLostGames},
                      Scenario{"recover_damaged_record", "T:\\d", BuildDamagedRecord,
                               CheckDamagedRecord}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
