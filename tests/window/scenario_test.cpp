// Scripts in tests/scenarios/ run through kelvane-driver over a fixture built here; their output
// must be exactly the .expected file beside them, and the driver must end with the exit code
// the table gives.
#include <gtest/gtest.h>

#include <functional>

#include "storage/game_record.h"
#include "storage/name_hash.h"
#include "storage/sizes.h"
#include "tests/support/games_dir.h"
#include "tests/support/run_driver.h"
#include "tests/support/storage_fixture.h"

namespace {

// T:\g\ with an OK game, an OK game without id and a two-part game missing its second part.
void BuildMixedList(const TempDrive& drive) {
  const RecordFields good{"Good Game", "SLUS_200.62", 1, 0x14};
  const RecordFields noId{"No Id Game", "", 1, 0x12};
  const RecordFields broken{"Broken Game", "SLES_500.01", 2, 0x14};
  drive.MakeDir("g/");
  WriteBytes(drive.Host("g/ul.cfg"), MakeGamesList({good, noId, broken}));
  WriteGameParts(drive, "g/", good, {PartSize / 2});
  WriteGameParts(drive, "g/", noId, {PartSize});
  WriteGameParts(drive, "g/", broken, {PartSize, -1});
}

// T:\e\ with a ul.cfg of 0 bytes.
void BuildEmptyList(const TempDrive& drive) {
  drive.MakeDir("e/");
  WriteBytes(drive.Host("e/ul.cfg"), "");
}

// T:\g\ for the selection: OK, BAD (a part missing), OK.
void BuildSelectionList(const TempDrive& drive) {
  WriteGamesDir(drive, "g/",
                {{"First Game", "SLUS_200.62", 1, 0x14},
                 {"Broken Game", "SLES_500.01", 2, 0x14},
                 {"Third Game", "SCES_111.11", 1, 0x12}},
                {{PartSize / 2}, {PartSize / 2, -1}, {PartSize / 2}});
}

// T:\g\ holds OK games with ids in two letter cases, one without id and two BAD ones whose
// ids would give other regions; T:\h\ holds BAD games only.
void BuildInfoLists(const TempDrive& drive) {
  constexpr int64_t kHalf = PartSize / 2;
  constexpr int64_t kQuarter = PartSize / 4;
  WriteGamesDir(
      drive, "g/",
      {{"Alpha", "slus_200.62", 1, 0x14},
       {"Beta", "SLUS_201.00", 2, 0x14},
       {"Gamma", "SLES_500.01", 1, 0x12},
       {"No Id", "", 1, 0x12},
       {"Broken", "SCUS_973.28", 2, 0x14},
       {"Changed", "SCES_111.11", 1, 0x14, 1}},
      {{kHalf}, {PartSize, kQuarter}, {PartSize}, {kQuarter}, {PartSize, -1}, {PartSize}});
  WriteGamesDir(drive, "h/",
                {{"Lost One", "SLPM_650.01", 1, 0x14, 2}, {"Lost Two", "SLPS_250.01", 1, 0x14}},
                {{PartSize}, {-1}});
}

void BuildNothing(const TempDrive&) {}

// The drive U:, whose root holds a list of two games.
void BuildListAtARoot(const TempDrive& drive) {
  const RecordFields first{"First Game", "SLUS_210.01", 1, 0x14};
  const RecordFields second{"Second Game", "SLES_510.02", 2, 0x14};
  WriteGamesDir(drive, "u/", {first, second}, {{PartSize}, {PartSize, PartSize / 4}});
}

struct Scenario {
  const char* Name;
  std::function<void(const TempDrive&)> Build;
  int ExitCode = 0;
  // What standard error must hold besides, empty for anything.
  const char* ErrorOutput = "";
};

void PrintTo(const Scenario& c, std::ostream* os) {
  *os << c.Name;
}

class ScenarioTest : public ::testing::TestWithParam<Scenario> {};

TEST_P(ScenarioTest, PrintsWhatIsExpected) {
  const Scenario& scenario = GetParam();
  TempDrive drive('T');
  drive.MakeDir("u/");
  scenario.Build(drive);
  const std::string script = "drive T " + drive.HostRoot() + "\ncd T:\\\n" +
                             ReadScenario(std::string(scenario.Name) + ".script");
  // Only the scenario's own drives answer, whatever the machine has mounted.
  const std::string drives = "T=" + drive.HostRoot() + ";U=" + drive.Host("u");
  DriverResult result = RunDriver(script, {{"KELVANE_DRIVES", drives}});
  EXPECT_EQ(result.ExitCode, scenario.ExitCode) << result.Err;
  EXPECT_EQ(result.Out, ReadScenario(std::string(scenario.Name) + ".expected")) << result.Err;
  EXPECT_NE(result.Err.find(scenario.ErrorOutput), std::string::npos) << result.Err;
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ScenarioTest,
    ::testing::Values(
        Scenario{"open_games_list", BuildMixedList}, Scenario{"empty_games_list", BuildEmptyList},
        Scenario{"drive_lists", BuildListAtARoot},
        Scenario{"select_games", BuildSelectionList, 0, "ignored: ctrl+g\n"},
        Scenario{"general_information", BuildInfoLists, 0, "ignored: About1\n"},
        Scenario{"help_and_about", BuildInfoLists}, Scenario{"exit_short_cut", BuildNothing, 1},
        Scenario{"exit_item", BuildNothing, 1}, Scenario{"close_the_window", BuildNothing},
        Scenario{"end_of_input", BuildNothing}, Scenario{"sort_rename_delete", BuildMixedList}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
