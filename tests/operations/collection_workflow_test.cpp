// One collection taken through the program as a user would, in two sittings of kelvane-driver:
// images cut into games, the list renamed and sorted, both games copied to another drive, one
// deleted there and the other joined back into an image; then, that directory's ul.cfg deleted,
// its games recovered and loaded and its stray files removed. The files are checked as the
// console-side loader reads them.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/conversion/iso_fixture.h"
#include "tests/support/games_dir.h"

namespace {

const std::string kAlphaId = kBootId;
const std::string kBetaId = "SLES_512.34";
constexpr int64_t kAlphaSize = 3 * 1024 * 1024 + 2048;
constexpr int64_t kBetaSize = 1024 * 1024;

// The records the loader must find: names, ids, one part, CD images.
const RecordFields kAlpha{"Alpha Game", kAlphaId, 1, 0x12};
const RecordFields kZeta{"Zeta Game", kBetaId, 1, 0x12};
const RecordFields kGame0{"GAME0", kBetaId, 1, 0x12};
// The first parts the loader opens for them, by the hash of each name, spelled out here so that
// a hash that drifted shows.
const std::string kAlphaPart = "ul.2A2791D7.SLUS_203.12.00";
const std::string kZetaPart = "ul.1327D160.SLES_512.34.00";
const std::string kGame0Part = "ul.1698198A.SLES_512.34.00";
const std::string kBetaPart = "ul.EB989CA8.SLES_512.34.00";

class CollectionWorkflowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    drive_.MakeDir("iso/");
    drive_.MakeDir("games/");
    drive_.MakeDir("out/");
    drive_.MakeDir("u/copy/");
    // Zero-filled but for the boot line and a mark near the end, so that a part cut or joined
    // at a wrong offset shows.
    WriteImage(drive_.Host("iso/Alpha Game.iso"), kAlphaSize,
               {{70000, kBootLine}, {kAlphaSize - 100, "end of alpha"}});
    WriteImage(drive_.Host("iso/Beta.iso"), kBetaSize,
               {{5000, "BOOT2 = cdrom0:\\" + kBetaId + ";1"}, {kBetaSize - 7, "beta"}});
    alphaImage_ = ReadBytes(drive_.Host("iso/Alpha Game.iso"));
    betaImage_ = ReadBytes(drive_.Host("iso/Beta.iso"));
  }

  // Runs the scenario Name with T: on the tree and U: on its u/ as another drive.
  void RunScenario(const std::string& name) {
    const DriverResult result =
        RunOnDrive(drive_, ReadScenario(name + ".script"), drive_.Host("u"));
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    EXPECT_EQ(result.Out, ReadScenario(name + ".expected")) << result.Err;
  }

  std::string Part(const std::string& dir, const std::string& name) const {
    return ReadBytes(drive_.Host(dir + name));
  }
  bool HasPart(const std::string& dir, const std::string& name) const {
    return HostFileExists(drive_.Host(dir + name));
  }

  TempDrive drive_{'T'};
  std::string alphaImage_;
  std::string betaImage_;
};

TEST_F(CollectionWorkflowTest, GamesCutCopiedJoinedAndRecoveredKeepTheirBytes) {
  RunScenario("collection_workflow");
  // The games directory: the renamed game's part under its new name, the list and its safety
  // copy rewritten after the rename and the sort.
  EXPECT_EQ(ReadBytes(drive_.Host("games/ul.cfg")), MakeGamesList({kAlpha, kZeta}));
  EXPECT_EQ(ReadBytes(drive_.Host("games/ul-old.cfg")), MakeGamesList({kAlpha, kZeta}));
  EXPECT_EQ(Part("games/", kAlphaPart), alphaImage_);
  EXPECT_EQ(Part("games/", kZetaPart), betaImage_);
  EXPECT_FALSE(HasPart("games/", kBetaPart));
  // The copy on U:, after the delete there.
  EXPECT_EQ(ReadBytes(drive_.Host("u/copy/ul.cfg")), MakeGamesList({kAlpha}));
  EXPECT_EQ(Part("u/copy/", kAlphaPart), alphaImage_);
  EXPECT_FALSE(HasPart("u/copy/", kZetaPart));
  // Joined back, the image is the one cut.
  EXPECT_EQ(ReadBytes(drive_.Host("out/Alpha Game.iso")), alphaImage_);
  if (HasFailure()) return;

  // The list lost; a part that nothing lists and a stray file beside it.
  std::filesystem::remove(drive_.Host("u/copy/ul.cfg"));
  WriteBytes(drive_.Host("u/copy/" + kZetaPart), betaImage_);
  WriteBytes(drive_.Host("u/copy/ul.stray"), "stray");
  RunScenario("collection_recovered");
  // Alpha by its safety-copy record; the other game under a default name, its part renamed.
  EXPECT_EQ(ReadBytes(drive_.Host("u/copy/ul.cfg")), MakeGamesList({kAlpha, kGame0}));
  EXPECT_EQ(Part("u/copy/", kAlphaPart), alphaImage_);
  EXPECT_EQ(Part("u/copy/", kGame0Part), betaImage_);
  EXPECT_FALSE(HasPart("u/copy/", kZetaPart));
  EXPECT_FALSE(HostFileExists(drive_.Host("u/copy/ul.stray")));
  // The recovery read the safety copy and left it as the delete wrote it.
  EXPECT_EQ(ReadBytes(drive_.Host("u/copy/ul-old.cfg")), MakeGamesList({kAlpha}));
}

}  // namespace
