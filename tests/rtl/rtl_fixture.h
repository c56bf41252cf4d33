// The run-time layer's tests work in a temporary drive D:, the only drive mapped meanwhile, with
// the I/O result and the fault seam cleared around each test.
#pragma once

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "platform/rtl/drives.h"
#include "platform/rtl/fault_seam.h"
#include "platform/rtl/io_result.h"
#include "tests/support/storage_fixture.h"

namespace rtl_test {

class RtlTree : public ::testing::Test {
 protected:
  void SetUp() override {
    // D: alone answers, whatever the machine has mounted.
    rtl::ClearDriveTable();
    drive_.emplace('D');
    rtl::SimulateDiskFullAfter(-1);
    rtl::IOResult();
  }

  void TearDown() override {
    rtl::SimulateDiskFullAfter(-1);
    rtl::IOResult();
    drive_.reset();
    rtl::ClearDriveTable();
  }

  // The host path of a name relative to the tree.
  std::string Host(const std::string& relative = "") const {
    return relative.empty() ? drive_->HostRoot() : drive_->Host(relative);
  }

  void MakeDir(const std::string& relative) const {
    ASSERT_EQ(mkdir(Host(relative).c_str(), 0777), 0) << relative;
  }

  void MakeFile(const std::string& relative, const std::string& content = "") const {
    std::ofstream out(Host(relative), std::ios::binary);
    out << content;
    ASSERT_TRUE(out.good()) << relative;
  }

  std::string ReadFile(const std::string& relative) const {
    std::ifstream in(Host(relative), std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    return content.str();
  }

  bool HostExists(const std::string& relative) const {
    struct stat st;
    return lstat(Host(relative).c_str(), &st) == 0;
  }

  mode_t HostMode(const std::string& relative) const {
    struct stat st;
    return stat(Host(relative).c_str(), &st) == 0 ? st.st_mode : 0;
  }

  // True when the tree's filesystem keeps user extended attributes, where hidden, system and
  // archive live outside FAT.
  bool TreeKeepsUserAttributes() const {
    std::string probe = Host(".xattr-probe");
    int fd = open(probe.c_str(), O_CREAT | O_WRONLY, 0644);
    if (fd < 0) return false;
    close(fd);
    bool works = setxattr(probe.c_str(), "user.kelvane.probe", "1", 1, 0) == 0;
    unlink(probe.c_str());
    return works;
  }

 private:
  std::optional<TempDrive> drive_;
};

// Skips the test when hidden, system and archive cannot be kept in the tree.
#define SKIP_WITHOUT_USER_ATTRIBUTES()                                                         \
  do {                                                                                         \
    if (!TreeKeepsUserAttributes())                                                            \
      GTEST_SKIP() << "the filesystem of " << Host() << " keeps no user extended attributes, " \
                   << "so hidden, system and archive cannot be set there";                     \
  } while (0)

}  // namespace rtl_test
