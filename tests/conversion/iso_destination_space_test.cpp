// The free space that the two disc-image dialogs test before a job: that of the destination
// directory's own volume, whatever the drive list's text names.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <ostream>
#include <vector>

#include "tests/conversion/iso_fixture.h"
#include "tests/support/games_dir.h"

namespace {

// A directory on another volume than the temporary drive, when the host has one.
const char* const kOtherVolume = "/dev/shm";

// Free space in G. Other tests write GiBs meanwhile, so a shown value is only told to be the
// nearer of the two volumes' own, which SetUp wants kApart from each other.
double FreeSpaceOf(const std::string& hostDir) {
  struct statvfs info;
  if (statvfs(hostDir.c_str(), &info) != 0) return -1;
  return static_cast<double>(info.f_bavail) * static_cast<double>(info.f_frsize) / PartSize;
}
constexpr double kApart = 8;

// The numbers printed for Label, in order: "Label92.Caption=12.34 G".
std::vector<double> PrintedSizes(const std::string& out, const std::string& label) {
  std::vector<double> sizes;
  const std::string prefix = label + ".Caption=";
  for (size_t at = out.find(prefix); at != std::string::npos; at = out.find(prefix, at + 1)) {
    sizes.push_back(std::stod(out.substr(at + prefix.size())));
  }
  return sizes;
}

bool OnOneVolume(const std::string& a, const std::string& b) {
  struct stat one, other;
  return stat(a.c_str(), &one) == 0 && stat(b.c_str(), &other) == 0 && one.st_dev == other.st_dev;
}

struct SpaceCase {
  const char* Name;
  const char* Open;       // opens the dialog
  const char* Directory;  // its destination directory list
  const char* Label;      // the free space it shows
};

void PrintTo(const SpaceCase& c, std::ostream* os) {
  *os << c.Name;
}

class IsoDestinationSpaceTest : public ::testing::TestWithParam<SpaceCase> {
 protected:
  void SetUp() override {
    std::string pattern = std::string(kOtherVolume) + "/kelvane-space-XXXXXX";
    if (!std::filesystem::is_directory(kOtherVolume) || mkdtemp(pattern.data()) == nullptr) {
      GTEST_SKIP() << "no second volume";
    }
    other_ = pattern;
    if (OnOneVolume(other_, drive_.Host(""))) GTEST_SKIP() << "no second volume";
    if (std::abs(FreeSpaceOf(other_) - FreeSpaceOf(drive_.Host(""))) < kApart) {
      GTEST_SKIP() << "the two volumes have the same free space";
    }
    WriteGamesDir(drive_, "games/", {{"Alpha", "SLUS_111.11", 1, 0x14}}, {{1 << 20}});
    // T:\out is on the drive's tree, its bytes on the other volume.
    std::filesystem::create_directory_symlink(other_, drive_.Host("out"));
  }
  void TearDown() override {
    if (!other_.empty()) std::filesystem::remove_all(other_);
  }
  TempDrive drive_{'T'};
  std::string other_;
};

TEST_P(IsoDestinationSpaceTest, ShowsTheFreeSpaceOfTheDirectorysOwnVolume) {
  const SpaceCase& c = GetParam();
  const std::string label = std::string(c.Label) + " Caption";
  DriverResult result = RunOnDrive(
      drive_, OpenListScript("T:\\games") + "select ListBox1 0\n" + c.Open + "\n" + "print " +
                  label + "\ndir " + c.Directory + " T:\\out\nprint " + label + "\nerrors\n");
  ASSERT_EQ(result.ExitCode, 0) << result.Err;
  EXPECT_EQ(result.Out.find("error:"), std::string::npos) << result.Out;
  const std::vector<double> shown = PrintedSizes(result.Out, c.Label);
  ASSERT_EQ(shown.size(), 2u) << result.Out;
  // Opened on the games directory: the drive's own volume; moved into T:\out: the other one.
  const double drive = FreeSpaceOf(drive_.Host("games"));
  const double other = FreeSpaceOf(other_);
  EXPECT_LT(std::abs(shown[0] - drive), std::abs(shown[0] - other)) << shown[0];
  EXPECT_LT(std::abs(shown[1] - other), std::abs(shown[1] - drive)) << shown[1];
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, IsoDestinationSpaceTest,
    ::testing::Values(SpaceCase{"FromIso", "click ConvertirISOajuego1", "DirectoryListBox5",
                                "Label92"},
                      SpaceCase{"ToIso", "click Button36\ndir DirectoryListBox1 T:\\games",
                                "DirectoryListBox1", "Label14"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
