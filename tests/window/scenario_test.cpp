// Scripts in tests/scenarios/ run through kelvane-driver over a fixture built here; their output
// must be exactly the .expected file beside them.
#include <gtest/gtest.h>

#include <functional>

#include "storage/game_record.h"
#include "storage/helpers.h"
#include "storage/name_hash.h"
#include "tests/support/games_dir.h"
#include "tests/support/run_driver.h"
#include "tests/support/storage_fixture.h"

namespace {

// T:\g\ with an OK game, an OK game without id and a two-part game missing its second part.
void BuildMixedList(const TempDrive& drive) {
  const RecordSpec good{"Good Game", "SLUS_200.62", 1, 0x14};
  const RecordSpec noId{"No Id Game", "", 1, 0x12};
  const RecordSpec broken{"Broken Game", "SLES_500.01", 2, 0x14};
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

// The drive U:, whose root holds a list of two games.
void BuildListAtARoot(const TempDrive& drive) {
  const RecordSpec first{"First Game", "SLUS_210.01", 1, 0x14};
  const RecordSpec second{"Second Game", "SLES_510.02", 2, 0x14};
  WriteGamesDir(drive, "u/", {first, second}, {{PartSize}, {PartSize, PartSize / 4}});
}

struct Scenario {
  const char* Name;
  std::function<void(const TempDrive&)> Build;
};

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
  EXPECT_EQ(result.ExitCode, 0) << result.Err;
  EXPECT_EQ(result.Out, ReadScenario(std::string(scenario.Name) + ".expected")) << result.Err;
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScenarioTest,
                         ::testing::Values(Scenario{"open_games_list", BuildMixedList},
                                           Scenario{"empty_games_list", BuildEmptyList},
                                           Scenario{"drive_lists", BuildListAtARoot}),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
