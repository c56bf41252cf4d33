/*
 * Checks the translation of drive paths to host paths and back, the current directory, the filling
 * of the drive table and the disk sizes. Most tests start with D: mapped onto a small temporary
 * tree and then map more letters or rebuild the table. The table and the working directory belong
 * to the whole process, so a test that changes them sets up the state it needs first.
 */
#include <sys/statvfs.h>

#include <cstdlib>

#include "platform/rtl/drives.h"
#include "platform/rtl/file_ops.h"
#include "platform/rtl/paths.h"
#include "tests/rtl/rtl_fixture.h"

namespace {

using rtl_test::RtlTree;

class RtlPaths : public RtlTree {
 protected:
  void SetUp() override {
    // The base goes first, as MakeDir and MakeFile need the drive it sets up.
    RtlTree::SetUp();
    MakeDir("games");
    MakeFile("games/ul.cfg");
    MakeDir("Other");
  }

  std::string HostCwd() const {
    char cwd[PATH_MAX];
    return getcwd(cwd, sizeof cwd) != nullptr ? cwd : "";
  }
};

TEST_F(RtlPaths, WindowsPathsMapOntoTheDriveRoot) {
  struct Case {
    std::string path;
    std::string host;  // relative to the tree; "-" for none
  };
  // Parts that exist take the disk's spelling and the rest stays as written: in D:\other\x the
  // folder becomes Other, while x, which is not there, is kept.
  const Case cases[] = {
      {"D:\\", ""},
      {"D:", ""},
      {"d:\\", ""},
      {"D:\\games", "games"},
      {"D:\\games\\", "games"},               // a trailing backslash
      {"D:/games/ul.cfg", "games/ul.cfg"},    // slashes too
      {"D:\\GAMES\\UL.CFG", "games/ul.cfg"},  // found in another letter case
      {"D:\\other\\x", "Other/x"},
      {"D:\\games\\new.bin", "games/new.bin"},  // a new name keeps its spelling
      {"D:\\New\\Deeper\\x", "New/Deeper/x"},   // below a new name too
      {"D:\\games\\.\\..\\games\\ul.cfg", "games/ul.cfg"},
      {"D:\\..\\..\\games", "games"},  // ".." stops at the root
      {"D:\\\\games\\\\ul.cfg", "games/ul.cfg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(rtl::ToHostPath(c.path), Host(c.host));
  }
}

TEST_F(RtlPaths, PathsOfALetterWithoutRootGiveNothing) {
  // E: is not mapped, 1 is no drive letter and the last path is empty. The answer is an empty
  // path, and the existence checks then say no.
  for (const char* path : {"E:\\", "E:\\games\\ul.cfg", "1:\\x", ""}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(rtl::ToHostPath(path), "");
    EXPECT_FALSE(rtl::FileExists(path));
    EXPECT_FALSE(rtl::DirectoryExists(path));
  }
}

TEST_F(RtlPaths, AnExactSpellingWinsOverOtherCases) {
  // The tree now holds games and GAMES side by side, which needs a host filesystem that tells
  // letter case apart. G (71) sorts before g (103), so the mixed spelling at the end lands in
  // GAMES.
  MakeDir("GAMES");
  MakeFile("GAMES/UL.CFG");
  EXPECT_EQ(rtl::ToHostPath("D:\\GAMES\\UL.CFG"), Host("GAMES/UL.CFG"));
  EXPECT_EQ(rtl::ToHostPath("D:\\games\\ul.cfg"), Host("games/ul.cfg"));
  // No exact spelling: the first in byte order, so the answer does not depend on the disk.
  EXPECT_EQ(rtl::ToHostPath("D:\\Games\\Ul.Cfg"), Host("GAMES/UL.CFG"));
}

TEST_F(RtlPaths, HostNamesWithABackslashAreNeverMatched) {
  MakeFile("we\\ird");
  EXPECT_FALSE(rtl::IsWindowsName("we\\ird"));
  EXPECT_TRUE(rtl::IsWindowsName("weird"));
  EXPECT_FALSE(rtl::IsWindowsName(""));
  EXPECT_FALSE(rtl::FileExists("D:\\we\\ird"));
  EXPECT_EQ(rtl::ToWindowsPath(Host("we\\ird")), "");
}

TEST_F(RtlPaths, HostPathsMapBackThroughTheLongestRoot) {
  // C: and D: now hold the whole tree and E: only games, so games/ul.cfg lies under all three; E:
  // has the longest root and wins.
  rtl::SetDriveRoot('C', Host());
  rtl::SetDriveRoot('E', Host("games") + "/");  // a trailing slash is dropped
  EXPECT_EQ(rtl::DriveRoot('E'), Host("games"));
  struct Case {
    std::string host;
    std::string windows;
  };
  // The paths need not exist: nothing made gamesx or Other/y, yet both map.
  const Case cases[] = {
      {Host(), "C:\\"},  // C and D share the root: the first letter
      {Host() + "/", "C:\\"},
      {Host("Other"), "C:\\Other"},
      {Host("games"), "E:\\"},
      {Host("games/ul.cfg"), "E:\\ul.cfg"},
      {Host("gamesx/a"), "C:\\gamesx\\a"},  // a root holds only whole names
      {Host("games/../Other//./y"), "C:\\Other\\y"},
      {"/nowhere/else", ""},
      {"relative/path", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.host);
    EXPECT_EQ(rtl::ToWindowsPath(c.host), c.windows);
  }
  rtl::SetDriveRoot('F', "/");
  EXPECT_EQ(rtl::ToWindowsPath("/nowhere/else"), "F:\\nowhere\\else");
}

TEST_F(RtlPaths, RelativePathsStartAtTheCurrentDirectory) {
  ASSERT_TRUE(rtl::SetCurrentDir("D:\\GAMES"));
  EXPECT_EQ(rtl::GetCurrentDir(), "D:\\games");  // as the disk spells it
  EXPECT_EQ(HostCwd(), Host("games"));           // the process follows
  // A bare name, or one right after D:, goes on from the current directory; .. climbs from it, and
  // a leading backslash starts at the root of the current drive.
  EXPECT_EQ(rtl::ToHostPath("ul.cfg"), Host("games/ul.cfg"));
  EXPECT_EQ(rtl::ToHostPath("..\\other"), Host("Other"));
  EXPECT_EQ(rtl::ToHostPath("\\Other"), Host("Other"));
  EXPECT_EQ(rtl::ToHostPath("D:ul.cfg"), Host("games/ul.cfg"));
  EXPECT_TRUE(rtl::FileExists("UL.CFG"));

  rtl::SetDriveRoot('E', Host("Other"));
  EXPECT_EQ(rtl::ToHostPath("E:x"), Host("Other/x"));  // another drive: from its root

  ASSERT_TRUE(rtl::SetCurrentDir("d:\\"));
  EXPECT_EQ(rtl::GetCurrentDir(), "D:\\");
  EXPECT_EQ(HostCwd(), Host());
}

TEST_F(RtlPaths, SetCurrentDirRefusesWhatIsNoDirectory) {
  // A good directory is set first, so the loop can see that a refusal moves neither the layer's
  // directory nor the process's.
  ASSERT_TRUE(rtl::SetCurrentDir("D:\\games"));
  for (const char* path : {"D:\\missing", "D:\\games\\ul.cfg", "E:\\", ""}) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(rtl::SetCurrentDir(path));
    EXPECT_EQ(rtl::GetCurrentDir(), "D:\\games");
    EXPECT_EQ(HostCwd(), Host("games"));
  }
}

TEST_F(RtlPaths, TheCurrentDirectoryStartsFromTheHostProcess) {
  // The process is moved directly, without SetCurrentDir; once the table is rebuilt, the current
  // directory is worked out from where the process stands.
  ASSERT_EQ(chdir(Host("games").c_str()), 0);
  rtl::ClearDriveTable();
  rtl::SetDriveRoot('D', Host());
  EXPECT_EQ(rtl::GetCurrentDir(), "D:\\games");

  // A host directory that no drive holds: the root of the first drive.
  ASSERT_EQ(chdir("/"), 0);
  rtl::ClearDriveTable();
  // G: is set first, yet D: answers below: the first drive goes by letter, not by the order of
  // setting.
  rtl::SetDriveRoot('G', Host("games"));
  rtl::SetDriveRoot('D', Host());
  EXPECT_EQ(rtl::GetCurrentDir(), "D:\\");

  rtl::ClearDriveTable();
  EXPECT_EQ(rtl::GetCurrentDir(), "");
  EXPECT_EQ(rtl::ToHostPath("ul.cfg"), "");
}

class RtlDriveTable : public RtlTree {
 protected:
  void TearDown() override {
    // The variable belongs to the process and would otherwise reach later tests that load the
    // table.
    unsetenv("KELVANE_DRIVES");
    RtlTree::TearDown();
  }
};

TEST_F(RtlDriveTable, KelvaneDrivesReplacesTheWholeTable) {
  // C and e are taken, e as E: and without its closing slashes. The other entries are dropped: X
  // has no absolute root, Q has no equals sign, =/x has no letter and D= has no root. D: was
  // mapped by the fixture, so its empty root afterwards shows that the old table is gone.
  std::string text = "C=" + Host() + ";e=" + Host() + "/games//;X=relative;Q;=/x;D=";
  ASSERT_EQ(setenv("KELVANE_DRIVES", text.c_str(), 1), 0);
  rtl::LoadDriveTable();
  EXPECT_EQ(rtl::DriveRoot('C'), Host());
  EXPECT_EQ(rtl::DriveRoot('E'), Host("games"));
  for (char letter : {'D', 'X', 'Q', 'Z', 'A'}) {
    SCOPED_TRACE(letter);
    EXPECT_EQ(rtl::DriveRoot(letter), "");
  }
}

TEST_F(RtlDriveTable, TheDefaultTableHasTheSystemRootAndTheMountedVolumes) {
  unsetenv("KELVANE_DRIVES");
  rtl::LoadDriveTable();
  EXPECT_EQ(rtl::DriveRoot('C'), "/");
  std::string previous;
  // What is mounted differs by machine, so only the rules are checked. Without volumes D: is empty
  // and the loop ends at once.
  for (char letter = 'D'; letter <= 'Z'; ++letter) {
    std::string root = rtl::DriveRoot(letter);
    if (root.empty()) {
      // Letters are handed out without gaps.
      for (char later = letter; later <= 'Z'; ++later) EXPECT_EQ(rtl::DriveRoot(later), "");
      break;
    }
    SCOPED_TRACE(root);
    EXPECT_TRUE(root.rfind("/media/", 0) == 0 || root.rfind("/run/media/", 0) == 0 ||
                root.rfind("/mnt/", 0) == 0);
    // Strictly rising roots mean that the letters follow the sorted paths and no root gets two
    // letters.
    EXPECT_LT(previous, root);
    previous = root;
  }
}

TEST(RtlDriveNumbers, LettersAndNumbersCorrespond) {
  EXPECT_EQ(rtl::DriveLetter(1), 'A');
  EXPECT_EQ(rtl::DriveLetter(3), 'C');
  EXPECT_EQ(rtl::DriveLetter(26), 'Z');
  EXPECT_EQ(rtl::DriveLetter(0), '\0');
  EXPECT_EQ(rtl::DriveLetter(27), '\0');
  EXPECT_EQ(rtl::DriveNumber('C'), 3);
  EXPECT_EQ(rtl::DriveNumber('c'), 3);
  EXPECT_EQ(rtl::DriveNumber('Z'), 26);
  EXPECT_EQ(rtl::DriveNumber('1'), 0);
}

TEST_F(RtlPaths, DiskSizesComeFromTheDriveRoot) {
  struct statvfs info;
  ASSERT_EQ(statvfs(Host().c_str(), &info), 0);
  const int d = rtl::DriveNumber('D');
  // statvfs counts f_blocks in units of f_frsize, not of f_bsize.
  EXPECT_EQ(rtl::DiskSize(d), static_cast<int64_t>(info.f_blocks) * info.f_frsize);
  EXPECT_GT(rtl::DiskSize(d), 0);
  // Free space moves with other programs' writes; only its bounds are sure.
  EXPECT_GE(rtl::DiskFree(d), 0);
  EXPECT_LE(rtl::DiskFree(d), rtl::DiskSize(d));

  rtl::SetDriveRoot('E', Host("gone"));  // a root that does not exist does not answer
  // E: has a root that is missing, F: has none, and the last three numbers stand for no letter.
  // The answer is -1 because 0 is a possible amount of free space.
  for (int number : {rtl::DriveNumber('E'), rtl::DriveNumber('F'), 0, -3, 27}) {
    SCOPED_TRACE(number);
    EXPECT_EQ(rtl::DiskSize(number), -1);
    EXPECT_EQ(rtl::DiskFree(number), -1);
  }
}

}  // namespace
