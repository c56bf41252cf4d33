// Copy and move end to end through kelvane-driver: the scripts in tests/scenarios/ answer the
// prompt with `respond`, cancel with `later`, and print what the window shows; the files they
// leave are checked here.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "tests/operations/copy_fixture.h"
#include "tests/support/run_driver.h"

namespace {

const RecordFields kAlpha{"Alpha", "SLUS_201.01", 1, 0x14};
const RecordFields kBeta{"Beta", "SLES_502.02", 2, 0x14};
const RecordFields kGamma{"Gamma", "SCUS_973.03", 3, 0x14};
// Listed at the destination before the copy, with a part of other bytes.
const RecordFields kOldBeta{"Beta", "SLES_502.02", 1, 0x14};
const RecordFields kDelta{"Delta", "SLPM_650.04", 1, 0x12};

constexpr size_t kWhole = PartSize;
const std::vector<std::vector<size_t>> kSizes = {{3000}, {kWhole, 1500}, {kWhole, kWhole, 700}};

std::string ReadScenario(const std::string& name) {
  std::ifstream in(std::string(KELVANE_SCENARIO_DIR) + "/" + name);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void ExpectPartsCopied(const TempDrive& drive, const RecordFields& game,
                       const std::vector<size_t>& sizes, const std::string& to) {
  EXPECT_TRUE(HoldsDataParts(drive, to, game, sizes)) << game.Name << " in " << to;
}

bool HasPart(const TempDrive& drive, const std::string& dir, const RecordFields& game, int part) {
  return HostFileExists(drive.Host(dir + PartFileName(game, part)));
}

// T:\g\ holds Alpha, Beta and Gamma; T:\d\ lists Delta and an older Beta.
void BuildSourceAndListedDestination(const TempDrive& drive) {
  WriteDataGamesDir(drive, "g/", {kAlpha, kBeta, kGamma}, kSizes);
  WriteDataGamesDir(drive, "d/", {kDelta, kOldBeta}, {{100}, {200}});
}

// Beta skipped: the destination lists Delta, the old Beta, then Alpha and Gamma whole.
void CheckSkipped(const TempDrive& drive) {
  EXPECT_EQ(LoaderGameNames(ReadBytes(drive.Host("d/ul.cfg"))),
            (std::vector<std::string>{"Delta", "Beta", "Alpha", "Gamma"}));
  ExpectPartsCopied(drive, kAlpha, kSizes[0], "d/");
  ExpectPartsCopied(drive, kGamma, kSizes[2], "d/");
  EXPECT_TRUE(HoldsPartData(drive.Host("d/" + PartFileName(kBeta, 0)), kOldBeta, 0, 200));
  EXPECT_FALSE(HasPart(drive, "d/", kBeta, 1));
  ExpectPartsCopied(drive, kAlpha, kSizes[0], "g/");
}

// Beta overwritten in place: same order, the new record and both new parts; no pending part
// is left beside them.
void CheckOverwritten(const TempDrive& drive) {
  const std::string list = ReadBytes(drive.Host("d/ul.cfg"));
  EXPECT_EQ(LoaderGameNames(list), (std::vector<std::string>{"Delta", "Beta"}));
  EXPECT_EQ(list.substr(64), MakeRecordBytes(kBeta));
  ExpectPartsCopied(drive, kBeta, kSizes[1], "d/");
  EXPECT_EQ(JobTemporaryFiles(drive.Host("d")), std::vector<std::string>{});
  EXPECT_EQ(LoaderGameNames(ReadBytes(drive.Host("g/ul.cfg"))),
            (std::vector<std::string>{"Alpha", "Gamma"}));
  EXPECT_FALSE(HasPart(drive, "g/", kBeta, 0));
  EXPECT_FALSE(HasPart(drive, "g/", kBeta, 1));
  ExpectPartsCopied(drive, kGamma, kSizes[2], "g/");
}

// Cancelled in Beta's second part, then cleaned: Alpha listed and whole at the destination,
// Beta's parts gone from there, nothing deleted from the source.
void CheckCancelledAndCleaned(const TempDrive& drive) {
  EXPECT_EQ(LoaderGameNames(ReadBytes(drive.Host("e/ul.cfg"))),
            (std::vector<std::string>{"Alpha"}));
  ExpectPartsCopied(drive, kAlpha, kSizes[0], "e/");
  EXPECT_FALSE(HasPart(drive, "e/", kBeta, 0));
  EXPECT_FALSE(HasPart(drive, "e/", kBeta, 1));
  EXPECT_FALSE(HasPart(drive, "e/", kGamma, 0));
  ExpectPartsCopied(drive, kAlpha, kSizes[0], "g/");
  ExpectPartsCopied(drive, kBeta, kSizes[1], "g/");
  ExpectPartsCopied(drive, kGamma, kSizes[2], "g/");
}

// Nothing was written anywhere.
void CheckRefused(const TempDrive& drive) {
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(drive.Host("g")),
                          std::filesystem::directory_iterator{}),
            8);  // ul.cfg, ul-old.cfg written by the load, and six parts
  ExpectPartsCopied(drive, kAlpha, kSizes[0], "g/");
  ExpectPartsCopied(drive, kGamma, kSizes[2], "g/");
}

void BuildSourceWithLink(const TempDrive& drive) {
  BuildSourceAndListedDestination(drive);
  std::filesystem::create_directory_symlink(drive.Host("g"), drive.Host("link"));
}

void CheckDirectories(const TempDrive& drive) {
  EXPECT_TRUE(std::filesystem::is_directory(drive.Host("d/a b c")));
  EXPECT_TRUE(std::filesystem::is_directory(drive.Host("top")));
  EXPECT_FALSE(std::filesystem::exists(drive.Host("d/ ")));
}

struct Scenario {
  const char* Name;
  std::function<void(const TempDrive&)> Build;
  std::function<void(const TempDrive&)> Check;
};

void PrintTo(const Scenario& scenario, std::ostream* os) {
  *os << scenario.Name;
}

class CopyScenarioTest : public ::testing::TestWithParam<Scenario> {};

TEST_P(CopyScenarioTest, PrintsWhatIsExpectedAndLeavesItsFiles) {
  const Scenario& scenario = GetParam();
  TempDrive drive('T');
  scenario.Build(drive);
  const std::string script = "drive T " + drive.HostRoot() + "\ncd T:\\\n" +
                             ReadScenario(std::string(scenario.Name) + ".script");
  // U: is the games directory under another drive letter.
  const std::string drives = "T=" + drive.HostRoot() + ";U=" + drive.Host("g");
  DriverResult result = RunDriver(script, {{"KELVANE_DRIVES", drives}});
  EXPECT_EQ(result.ExitCode, 0) << result.Err;
  EXPECT_EQ(result.Out, ReadScenario(std::string(scenario.Name) + ".expected")) << result.Err;
  scenario.Check(drive);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, CopyScenarioTest,
    ::testing::Values(
        Scenario{"copy_second_skipped", BuildSourceAndListedDestination, CheckSkipped},
        Scenario{"move_overwritten", BuildSourceAndListedDestination, CheckOverwritten},
        Scenario{"move_cancelled_then_cleaned", BuildSourceAndListedDestination,
                 CheckCancelledAndCleaned},
        Scenario{"copy_refused", BuildSourceWithLink, CheckRefused},
        Scenario{"copy_new_directory", BuildSourceAndListedDestination, CheckDirectories}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
