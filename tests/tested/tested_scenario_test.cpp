// The tested-games file read and edited through kelvane-driver: scripts in tests/scenarios/
// over a file built here, their output exactly the .expected file beside them.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/run_driver.h"
#include "tests/support/storage_fixture.h"

namespace {

// Every kind of line end, a blank line, a line of spaces, a long line, a lower-case entry, and
// an entry after a Ctrl-Z.
const char kFixture[] =
    "Zelda\r\n"
    "*Broken Game\n"
    "\r\n"
    "+Fifa 2005 DNAS 1.04\r"
    "   \n"
    "Metal Gear Solid 3 Snake Eater, runs with the 1.04 patch applied\r\n"
    "ico\r\n"
    "\x1a"
    "Hidden after the end\r\n";

// Runs the scenario Name with T:\ as the start-up directory holding File; returns the file after.
std::string RunScenario(const std::string& name, const std::string& file) {
  TempDrive drive('T');
  WriteBytes(drive.Host("kelvane.ljs"), file);
  const std::string script =
      "drive T " + drive.HostRoot() + "\ncd T:\\\n" + ReadScenario(name + ".script");
  DriverResult result = RunDriver(script, {{"KELVANE_DRIVES", "T=" + drive.HostRoot()}});
  EXPECT_EQ(result.ExitCode, 0) << result.Err;
  EXPECT_EQ(result.Out, ReadScenario(name + ".expected")) << result.Err;
  return ReadBytes(drive.Host("kelvane.ljs"));
}

TEST(TestedScenarioTest, FileLoadedThroughTheDriver) {
  const std::string fixture = kFixture;
  EXPECT_EQ(RunScenario("tested_games_file", fixture), fixture);
}

TEST(TestedScenarioTest, EditedThroughTheDriver) {
  EXPECT_EQ(RunScenario("tested_games_edit", "Zelda\n*Ico\n"),
            "+Alpha, DNAS 1.02\r\n*Zelda II\r\n");
}

}  // namespace
