// Telling one file or directory under two names apart from two files, and the free space of the
// volume that holds a path.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/rtl/file_identity.h"
#include "platform/rtl/file_ops.h"
#include "tests/rtl/rtl_fixture.h"

namespace rtl_test {
namespace {

class RtlFileIdentity : public RtlTree {
 protected:
  void TearDown() override {
    rtl::SetDriveRoot('E', "");
    rtl::SimulateDeleteFailure(false);
    RtlTree::TearDown();
  }
};

TEST_F(RtlFileIdentity, OneDirectoryUnderEveryNameIsTheSame) {
  MakeDir("games");
  MakeDir("other");
  std::filesystem::create_directory_symlink(Host("games"), Host("link"));
  rtl::SetDriveRoot('E', Host("games"));
  EXPECT_TRUE(rtl::IsSameFile("D:\\games\\", "D:\\GAMES"));
  EXPECT_TRUE(rtl::IsSameFile("D:\\games\\", "D:\\link\\"));
  EXPECT_TRUE(rtl::IsSameFile("D:\\games\\", "E:\\"));
  EXPECT_FALSE(rtl::IsSameFile("D:\\games\\", "D:\\other\\"));
  EXPECT_FALSE(rtl::IsSameFile("D:\\games\\", "D:\\missing\\"));
  EXPECT_FALSE(rtl::IsSameFile("D:\\missing\\", "D:\\missing\\"));
}

TEST_F(RtlFileIdentity, FilesAreTheSameOnlyWhenOneIsTheOther) {
  MakeFile("a.00", "same bytes");
  MakeFile("b.00", "same bytes");
  std::filesystem::create_hard_link(Host("a.00"), Host("c.00"));
  EXPECT_TRUE(rtl::IsSameFile("D:\\a.00", "D:\\c.00"));
  EXPECT_FALSE(rtl::IsSameFile("D:\\a.00", "D:\\b.00"));
}

TEST_F(RtlFileIdentity, TheFreeSpaceOfAPathAnswersOnlyForAMappedDrive) {
  MakeDir("games");
  // Other programs write meanwhile, so only that it answers.
  EXPECT_GT(rtl::DiskFreeOfPath("D:\\games"), 0);
  EXPECT_EQ(rtl::DiskFreeOfPath("Q:\\games"), -1);
}

TEST_F(RtlFileIdentity, TheSeamMakesDeletesFail) {
  MakeFile("a.00");
  rtl::SimulateDeleteFailure(true);
  EXPECT_FALSE(rtl::DeleteFile("D:\\a.00"));
  EXPECT_TRUE(rtl::FileExists("D:\\a.00"));
  rtl::SimulateDeleteFailure(false);
  EXPECT_TRUE(rtl::DeleteFile("D:\\a.00"));
}

}  // namespace
}  // namespace rtl_test
