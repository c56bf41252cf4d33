// A directory's names read once for a job: the rename rule holds as without them, the layer's
// own changes are seen at once, and another program's file is never replaced.
#include "platform/rtl/dir_names.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/rtl/attributes.h"
#include "platform/rtl/file_ops.h"
#include "platform/rtl/find_files.h"
#include "platform/rtl/untyped_file.h"
#include "tests/rtl/rtl_fixture.h"

namespace {

using rtl_test::RtlTree;
using Names = std::vector<std::string>;

// How the rename rule is put to the test: as it is, in a scope, and in a scope on a file system
// that refuses the kernel's no-replace rename.
struct RenameMode {
  const char* Name;
  bool Scoped;
  bool NoReplaceRefused;
};

const RenameMode kModes[] = {
    {"WithoutAScope", false, false},
    {"InAScope", true, false},
    {"InAScopeWithoutTheNoReplaceFlag", true, true},
};

void PrintTo(const RenameMode& mode, std::ostream* os) {
  *os << mode.Name;
}

class RtlDirNames : public RtlTree {
 protected:
  void TearDown() override {
    rtl::SimulateNoReplaceRefused(false);
    RtlTree::TearDown();
  }

  // Made through the layer, as the job itself makes a file.
  static void CreateByLayer(const std::string& path) {
    rtl::File file;
    rtl::AssignFile(file, path);
    rtl::RewriteNew(file);
    ASSERT_EQ(rtl::IOResult(), 0) << path;
    rtl::CloseFile(file);
  }

  static Names Find(const std::string& pattern) {
    Names names;
    rtl::SearchRec rec;
    for (int found = rtl::FindFirst(pattern, rtl::faAnyFile, rec); found == 0;
         found = rtl::FindNext(rec)) {
      names.push_back(rec.Name);
    }
    rtl::FindClose(rec);
    return names;
  }
};

class RtlRenameRule : public RtlDirNames, public ::testing::WithParamInterface<RenameMode> {};

TEST_P(RtlRenameRule, ARenameReplacesNoFileInAnyLetterCase) {
  MakeFile("mine", "mine");
  MakeFile("UL.CFG", "list");
  MakeFile("ul.tmp", "tmp");
  std::optional<rtl::DirNamesScope> scope;
  if (GetParam().Scoped) scope.emplace("D:\\");
  rtl::SimulateNoReplaceRefused(GetParam().NoReplaceRefused);
  CreateByLayer("D:\\Made.Bin");

  EXPECT_FALSE(rtl::RenameFile("D:\\mine", "D:\\UL.CFG"));
  EXPECT_FALSE(rtl::RenameFile("D:\\mine", "D:\\ul.cfg"));
  EXPECT_FALSE(rtl::RenameFile("D:\\mine", "D:\\made.bin")) << "a name the scope did not read";
  EXPECT_EQ(ReadFile("UL.CFG"), "list");
  EXPECT_EQ(ReadFile("mine"), "mine");
  EXPECT_FALSE(HostExists("ul.cfg"));
  EXPECT_FALSE(HostExists("made.bin"));

  EXPECT_TRUE(rtl::RenameFile("D:\\ul.tmp", "D:\\UL.TMP")) << "its own name in another case";
  EXPECT_EQ(ReadFile("UL.TMP"), "tmp");
  EXPECT_FALSE(HostExists("ul.tmp"));
  EXPECT_TRUE(rtl::RenameFile("D:\\mine", "D:\\free"));
  EXPECT_EQ(ReadFile("free"), "mine");
}

INSTANTIATE_TEST_SUITE_P(Modes, RtlRenameRule, ::testing::ValuesIn(kModes),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(RtlDirNames, TheLayersOwnChangesAreSeenAtOnce) {
  MakeDir("games");
  MakeFile("games/old.bin", "old");
  rtl::DirNamesScope scope("D:\\games");
  CreateByLayer("D:\\games\\Made.bin");
  EXPECT_TRUE(rtl::FileExists("D:\\games\\MADE.BIN"));
  EXPECT_TRUE(rtl::CreateDir("D:\\games\\Sub"));
  EXPECT_TRUE(rtl::DirectoryExists("D:\\games\\SUB"));
  EXPECT_EQ(Find("D:\\games\\*"), (Names{"Made.bin", "old.bin", "Sub"}));

  ASSERT_TRUE(rtl::RenameFile("D:\\games\\made.bin", "D:\\games\\Moved.bin"));
  EXPECT_TRUE(rtl::FileExists("D:\\games\\MOVED.BIN"));
  ASSERT_TRUE(rtl::ReplaceFile("D:\\games\\Moved.bin", "D:\\games\\OLD.BIN"));
  EXPECT_EQ(ReadFile("games/old.bin"), "");
  {
    // A scope within it holds the same names and leaves them when it goes.
    rtl::DirNamesScope inner("D:\\games\\");
    ASSERT_TRUE(rtl::DeleteFile("D:\\games\\Old.Bin"));
  }
  // A name gone is gone from the scope: a file made under another spelling of it takes that one.
  CreateByLayer("D:\\games\\MADE.BIN");
  CreateByLayer("D:\\games\\MOVED.BIN");
  CreateByLayer("D:\\games\\OLD.BIN");
  EXPECT_EQ(Find("D:\\games\\*"), (Names{"MADE.BIN", "MOVED.BIN", "OLD.BIN", "Sub"}));
}

// The directory is known by what it is: a change made through a link to it is seen too.
TEST_F(RtlDirNames, AChangeThroughAnotherPathIsSeen) {
  MakeDir("games");
  ASSERT_EQ(symlink(Host("games").c_str(), Host("link").c_str()), 0);
  rtl::DirNamesScope scope("D:\\games");
  CreateByLayer("D:\\link\\New.bin");
  EXPECT_TRUE(rtl::FileExists("D:\\games\\NEW.BIN"));
  ASSERT_TRUE(rtl::DeleteFile("D:\\link\\New.bin"));
  EXPECT_EQ(Find("D:\\games\\*"), Names{});
}

// Moved by the layer, the directory keeps its names; the one made under its old name has its own.
TEST_F(RtlDirNames, AScopeFollowsItsDirectoryMovedByTheLayer) {
  MakeDir("games");
  rtl::DirNamesScope scope("D:\\games");
  ASSERT_TRUE(rtl::RenameFile("D:\\games", "D:\\moved"));
  MakeDir("games");
  MakeFile("games/UL.NEW", "new");
  EXPECT_TRUE(rtl::FileExists("D:\\games\\ul.new"));
  CreateByLayer("D:\\moved\\Made.bin");
  EXPECT_TRUE(rtl::FileExists("D:\\moved\\MADE.BIN"));
}

// Another program's file made during the scope is found as spelled only; a rename to another
// spelling of it makes a twin, which this disk allows, and the file keeps what it holds.
TEST_F(RtlDirNames, AFileAnotherProgramMakesMeanwhileIsNeverReplaced) {
  MakeFile("mine", "mine");
  MakeFile("also", "also");
  rtl::DirNamesScope scope("D:\\");
  MakeFile("UL.OTHER", "other");
  EXPECT_TRUE(rtl::FileExists("D:\\UL.OTHER"));
  EXPECT_FALSE(rtl::FileExists("D:\\ul.other"));
  EXPECT_FALSE(rtl::RenameFile("D:\\mine", "D:\\UL.OTHER"));
  EXPECT_TRUE(rtl::RenameFile("D:\\also", "D:\\ul.other"));
  EXPECT_EQ(ReadFile("UL.OTHER"), "other");
  EXPECT_EQ(ReadFile("ul.other"), "also");
  EXPECT_EQ(ReadFile("mine"), "mine");
}

}  // namespace
