// A file error in the middle of cutting an image ends the batch in the error box, and the job
// leaves no file open behind it and no part that the history does not name.
#include <gtest/gtest.h>

#include <dirent.h>

#include <functional>
#include <ostream>

#include "conversion/create_game_from_iso.h"
#include "operations/copy_history.h"
#include "operations/progress_panel.h"
#include "platform/rtl/fault_seam.h"
#include "tests/conversion/iso_fixture.h"
#include "tests/support/window_fixture.h"

namespace {

// Counts directory entries, so ".", ".." and the descriptor that opendir itself holds are in the
// total. Each call adds the same extras, which makes only the difference between two calls
// meaningful.
int OpenDescriptors() {
  int count = 0;
  DIR* dir = opendir("/proc/self/fd");
  while (dir != nullptr && readdir(dir) != nullptr) ++count;
  if (dir != nullptr) closedir(dir);
  return count;
}

struct FileErrorCase {
  const char* Name;
  // Called after the image is written and the descriptors are counted, so the setup does not run
  // under the fault.
  std::function<void()> Fault;
  const char* Message;
};

void PrintTo(const FileErrorCase& c, std::ostream* os) {
  *os << c.Name;
}

class IsoFileErrorTest : public WindowTest, public ::testing::WithParamInterface<FileErrorCase> {
 protected:
  void TearDown() override {
    // Repeats the reset in the test body, so that an exception there cannot leave a fault armed
    // for the next test.
    rtl::SimulateReadErrorAfter(-1);
    rtl::SimulateDiskFullAfter(-1);
    WindowTest::TearDown();
  }
};

TEST_P(IsoFileErrorTest, EndsInTheErrorBoxWithEveryFileClosed) {
  const FileErrorCase& c = GetParam();
  WriteImage(drive_.Host("game.iso"), 3 * kBlock, {{100, kBootLine}});
  const std::string base = drive_.Win("games/") + "ul." + HashGameName("Game");
  CancelFlag = 0;
  const int before = OpenDescriptors();
  c.Fault();
  ui::Application.Dispatch([&] { CreateGameFromIso("Game", drive_.Win("game.iso"), 1, base, -1); });
  rtl::SimulateReadErrorAfter(-1);
  rtl::SimulateDiskFullAfter(-1);
  const auto errors = backend_->TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].Text, c.Message);
  EXPECT_EQ(OpenDescriptors(), before);
  // The head, still marked, and the part under its first name, named as soon as it was
  // created; no record is stored. "Clean" can take the part away.
  const std::string part = "ul." + HashGameName("Game") + "..00";
  EXPECT_EQ(Form1->ListBox5->Lines(),
            (std::vector<std::string>{"<MARKED>GAME:  Game [option: Create game from ISO]",
                                      "part: " + drive_.Win("games/" + part)}));
  EXPECT_TRUE(HostFileExists(Games(part)));
  EXPECT_FALSE(HostFileExists(Games("ul.cfg")));
  DeleteMarkedHistoryFiles();
  EXPECT_FALSE(HostFileExists(Games(part)));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, IsoFileErrorTest,
    ::testing::Values(FileErrorCase{"AReadThatFails",
                                    [] { rtl::SimulateReadErrorAfter(kBlock + 100); },
                                    "I/O error 1005"},
                      FileErrorCase{"ADiskThatFills",
                                    [] { rtl::SimulateDiskFullAfter(kBlock + 100); }, "Disk full"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
