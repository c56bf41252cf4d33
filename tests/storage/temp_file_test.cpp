// The files that rewrites and jobs write before they take their places: one form of name in the
// target's own directory, never anyone else's file taken over, and what a killed run leaves is
// an obsolete file to Restore space.
#include <gtest/gtest.h>

#include <filesystem>

#include "operations/restore_space.h"
#include "storage/games_list_file.h"
#include "storage/temp_file.h"
#include "tests/support/window_fixture.h"

namespace {

class TempFileTest : public WindowTest {};

TEST_F(TempFileTest, IsCreatedBesideItsTargetUnderTheOneFormOfName) {
  TempFile temp;
  ASSERT_TRUE(CreateTempFile(GamesDir + "ul.cfg", temp));
  rtl::CloseFile(temp.File);
  ASSERT_EQ(temp.Path.rfind(GamesDir, 0), 0u) << temp.Path;
  const std::string name = temp.Path.substr(GamesDir.size());
  EXPECT_TRUE(IsTempFileName(name)) << name;
  EXPECT_EQ(JobTemporaryFiles(Games("")), std::vector<std::string>{name});
  for (const char* other : {"ul.cfg", "ul-old.cfg", "ul.cfg.1F3A9C02.tmp",
                            "ul.1F3A9C02.SLUS_203.12.00", "ul.~1f3a9c02.tmp", "ul.~1F3A9C0.tmp"}) {
    EXPECT_FALSE(IsTempFileName(other)) << other;
  }
}

TEST_F(TempFileTest, ALeftoverOfAKilledRunIsObsoleteToRestoreSpace) {
  const RecordFields game{"Game", "SLUS_203.12", 1, 0x14};
  WriteBytes(Games("ul.cfg"), MakeGamesList({game}));
  WriteParts(game, {2048});
  InHandler([] { LoadGamesListFile(GamesListPath); });
  // The safety copy's rewrite, killed part way.
  TempFile temp;
  ASSERT_TRUE(CreateTempFile(GamesDir + "ul-old.cfg", temp));
  ASSERT_EQ(rtl::BlockWrite(temp.File, "half a list", 11), 11);
  rtl::CloseFile(temp.File);
  const std::string name = temp.Path.substr(GamesDir.size());
  EXPECT_FALSE(IsListedGameFile(name));
  InHandler([] { ScanLostSpace(true); });
  EXPECT_EQ(JobTemporaryFiles(Games("")), std::vector<std::string>{});
  EXPECT_TRUE(HostFileExists(Games("ul.cfg")));
}

// A directory or a link to nowhere of the name asked for is left as it is; the file goes beside.
TEST_F(TempFileTest, CreatesTheNameAskedForOnlyWhenNothingHasIt) {
  std::filesystem::create_directory(Games("a directory"));
  std::filesystem::create_symlink(Games("nowhere/made"), Games("a link"));
  for (const std::string taken : {"a directory", "a link"}) {
    rtl::File file;
    std::string path;
    ASSERT_TRUE(CreateFileOrTempBeside(file, GamesDir + taken, path)) << taken;
    rtl::CloseFile(file);
    EXPECT_TRUE(IsTempFileName(path.substr(GamesDir.size()))) << path;
  }
  EXPECT_TRUE(std::filesystem::is_directory(Games("a directory")));
  EXPECT_TRUE(std::filesystem::is_symlink(Games("a link")));
  EXPECT_FALSE(std::filesystem::exists(Games("nowhere")));
  rtl::File file;
  std::string path;
  ASSERT_TRUE(CreateFileOrTempBeside(file, GamesDir + "free", path));
  rtl::CloseFile(file);
  EXPECT_EQ(path, GamesDir + "free");
}

}  // namespace
