/*
 * Runs the untyped-file calls on drive paths and compares their counts, handles and result codes
 * with what lies in the host tree. A file is assigned a path, opened by Reset, Rewrite, RewriteNew
 * or OpenForAppend, used and closed; a failed call leaves a code pending until rtl::IOResult reads
 * and clears it, or throws while an rtl::RaiseFileErrors lives. Tests therefore read the code
 * right after the call they judge, or it would turn up in a later check. A seam simulates a full
 * disk and a read error, and a small mounted tmpfs runs full or is write-protected in earnest.
 */
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/rtl/attributes.h"
#include "platform/rtl/failure.h"
#include "platform/rtl/fault_seam.h"
#include "platform/rtl/find_files.h"
#include "platform/rtl/io_result.h"
#include "platform/rtl/untyped_file.h"
#include "tests/rtl/rtl_fixture.h"

namespace {

using rtl_test::RtlTree;

class RtlFiles : public RtlTree {
 protected:
  // Writes Content through a freshly created untyped file; the count written.
  int WriteWhole(const std::string& path, const std::string& content) {
    // The caller must read the result code. If Rewrite failed, BlockWrite and CloseFile would fail
    // on the unopened file as well, and the pending code would end as 103 instead of the cause.
    rtl::File file;
    rtl::AssignFile(file, path);
    rtl::Rewrite(file);
    int put = rtl::BlockWrite(file, content.data(), static_cast<int>(content.size()));
    rtl::CloseFile(file);
    return put;
  }
};

// Codes without a text of their own fall back to "I/O error" and the number. That holds for 103,
// though the file calls leave it themselves, and for 1005, a host error carried above 1000.
TEST(RtlIoResult, MessagesAreThoseOfThePlatform) {
  const std::pair<int, const char*> cases[] = {
      {2, "File not found"},          {3, "Invalid filename"},          {4, "Too many open files"},
      {5, "File access denied"},      {100, "Read beyond end of file"}, {101, "Disk full"},
      {106, "Invalid numeric input"}, {103, "I/O error 103"},           {1005, "I/O error 1005"},
      {32, "I/O error 32"},
  };
  for (const auto& [code, message] : cases) EXPECT_EQ(rtl::IoErrorMessage(code), message);
}

// An errno without a platform code is carried as 1000 plus its value, which keeps it apart from
// the low codes: EIO is 5 on Linux and gives 1005, not the 5 of a denied access.
TEST(RtlIoResult, ErrnoValuesMapOntoThePlatformCodes) {
  const std::pair<int, int> cases[] = {
      {0, 0},      {ENOENT, 2},   {ENOTDIR, 3},  {ENAMETOOLONG, 3}, {EINVAL, 3},
      {EMFILE, 4}, {ENFILE, 4},   {EACCES, 5},   {EPERM, 5},        {EROFS, 5},
      {EISDIR, 5}, {ENOSPC, 101}, {EDQUOT, 101}, {EIO, 1000 + EIO}, {EBUSY, 1000 + EBUSY},
  };
  for (const auto& [error, code] : cases) {
    SCOPED_TRACE(std::strerror(error));
    EXPECT_EQ(rtl::IoCodeFromErrno(error), code);
  }
}

TEST_F(RtlFiles, TheResultCodeIsReadOnceAndCleared) {
  rtl::File file;
  rtl::AssignFile(file, "D:\\missing.bin");
  rtl::Reset(file);
  EXPECT_EQ(file.Handle, -1);
  EXPECT_EQ(rtl::IOResult(), 2);
  EXPECT_EQ(rtl::IOResult(), 0);

  // A success leaves a pending code alone; the next failure replaces it.
  rtl::Reset(file);
  MakeFile("there.bin", "x");
  rtl::File there;
  rtl::AssignFile(there, "D:\\there.bin");
  rtl::Reset(there);
  EXPECT_GE(there.Handle, 0);
  rtl::CloseFile(there);
  // The first close works and leaves the 2 of the failed Reset pending. This second one fails with
  // 103 and overwrites it, so one read empties the slot: a single code is kept, not a queue.
  rtl::CloseFile(there);
  EXPECT_EQ(rtl::IOResult(), 103);
  EXPECT_EQ(rtl::IOResult(), 0);

  rtl::SetIoError(5);
  // Storing 0 clears the pending 5, unlike a file call that succeeds, which leaves it.
  rtl::SetIoError(0);
  EXPECT_EQ(rtl::IOResult(), 0);
}

TEST_F(RtlFiles, UsingAFileThatIsNotOpenLeaves103) {
  rtl::File file;
  rtl::AssignFile(file, "D:\\never.bin");
  char buffer[4] = {};
  // The file has a path but was not opened. Transfers answer 0 and FileSize answers -1, so a count
  // of 0 alone does not tell a failed read from the end of a file; the code does.
  const std::vector<std::pair<const char*, std::function<void()>>> uses = {
      {"close", [&] { rtl::CloseFile(file); }},
      {"read", [&] { EXPECT_EQ(rtl::BlockRead(file, buffer, 4), 0); }},
      {"write", [&] { EXPECT_EQ(rtl::BlockWrite(file, buffer, 4), 0); }},
      {"seek", [&] { rtl::Seek(file, 0); }},
      {"size", [&] { EXPECT_EQ(rtl::FileSize(file), -1); }},
      {"flush", [&] { rtl::FlushFile(file); }},
  };
  for (const auto& [name, use] : uses) {
    SCOPED_TRACE(name);
    use();
    EXPECT_EQ(rtl::IOResult(), 103);
  }
  EXPECT_FALSE(HostExists("never.bin"));
}

TEST_F(RtlFiles, OpeningFailuresGiveTheirCodes) {
  MakeDir("dir");
  MakeFile("file.bin", "abc");
  // Writing never goes through a link onto the file it leads to, nor creates a missing one.
  ASSERT_EQ(symlink(Host("file.bin").c_str(), Host("link.bin").c_str()), 0);
  ASSERT_EQ(symlink(Host("nowhere.bin").c_str(), Host("dangling.bin").c_str()), 0);
  // Opening a pipe for writing normally waits for a reader, so an implementation that tried it
  // would hang here instead of failing.
  ASSERT_EQ(mkfifo(Host("pipe").c_str(), 0644), 0);
  struct Case {
    const char* what;
    std::string path;
    void (*open)(rtl::File&);
    int code;
  };
  // Code 2 means just the last name is missing; 3 means the way to it fails, through a missing
  // directory, a file used as a directory or an unmapped drive; 5 means something is there that
  // may not be opened this way.
  const Case cases[] = {
      {"read a missing file", "D:\\missing.bin", rtl::Reset, 2},
      {"append to a missing file", "D:\\missing.bin", rtl::OpenForAppend, 2},
      {"read in a missing directory", "D:\\nodir\\x.bin", rtl::Reset, 3},
      {"create in a missing directory", "D:\\nodir\\x.bin", rtl::Rewrite, 3},
      {"read below a file", "D:\\file.bin\\x", rtl::Reset, 3},
      {"read on a drive without root", "E:\\x.bin", rtl::Reset, 3},
      {"create on a drive without root", "E:\\x.bin", rtl::Rewrite, 3},
      {"read a directory", "D:\\dir", rtl::Reset, 5},
      {"create over a directory", "D:\\dir", rtl::Rewrite, 5},
      {"append to a directory", "D:\\dir", rtl::OpenForAppend, 5},
      {"create over a link", "D:\\link.bin", rtl::Rewrite, 5},
      {"create over a dangling link", "D:\\dangling.bin", rtl::Rewrite, 5},
      {"append to a link", "D:\\link.bin", rtl::OpenForAppend, 5},
      {"create over a pipe", "D:\\pipe", rtl::Rewrite, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rtl::File file;
    rtl::AssignFile(file, c.path);
    c.open(file);
    EXPECT_EQ(file.Handle, -1);
    EXPECT_EQ(rtl::IOResult(), c.code);
  }
  EXPECT_EQ(ReadFile("file.bin"), "abc");
  EXPECT_FALSE(HostExists("nodir"));
  EXPECT_FALSE(HostExists("nowhere.bin"));
  // Reading follows a link.
  rtl::File file;
  rtl::AssignFile(file, "D:\\link.bin");
  rtl::Reset(file);
  char buffer[4];
  EXPECT_EQ(rtl::BlockRead(file, buffer, sizeof buffer), 3);
  rtl::CloseFile(file);
  EXPECT_EQ(rtl::IOResult(), 0);
}

TEST_F(RtlFiles, BlocksAreReadAndWrittenWithTheirCounts) {
  EXPECT_EQ(WriteWhole("D:\\data.bin", "0123456789"), 10);
  EXPECT_EQ(rtl::IOResult(), 0);
  EXPECT_EQ(ReadFile("data.bin"), "0123456789");

  rtl::File file;
  // Neither the drive letter nor the name has the case used at creation, yet the file is found.
  rtl::AssignFile(file, "d:\\DATA.BIN");
  rtl::Reset(file);
  EXPECT_FALSE(file.Writable);
  EXPECT_EQ(rtl::FileSize(file), 10);
  char buffer[8];
  EXPECT_EQ(rtl::BlockRead(file, buffer, 8), 8);
  EXPECT_EQ(std::string(buffer, 8), "01234567");
  EXPECT_EQ(rtl::BlockRead(file, buffer, 8), 2);  // the rest
  EXPECT_EQ(rtl::BlockRead(file, buffer, 8), 0);  // the end: no error
  EXPECT_EQ(rtl::IOResult(), 0);
  rtl::Seek(file, 3);
  EXPECT_EQ(rtl::BlockRead(file, buffer, 2), 2);
  EXPECT_EQ(std::string(buffer, 2), "34");
  // Opened for reading only.
  EXPECT_EQ(rtl::BlockWrite(file, "zz", 2), 0);
  EXPECT_EQ(rtl::IOResult(), 5);
  rtl::CloseFile(file);
  EXPECT_EQ(rtl::IOResult(), 0);
  EXPECT_EQ(ReadFile("data.bin"), "0123456789");
}

TEST_F(RtlFiles, RewriteTruncatesAndAppendWritesAtTheEnd) {
  MakeFile("log.bin", "old content");
  EXPECT_EQ(WriteWhole("D:\\log.bin", "new"), 3);
  EXPECT_EQ(ReadFile("log.bin"), "new");

  rtl::File file;
  rtl::AssignFile(file, "D:\\LOG.BIN");
  rtl::OpenForAppend(file);
  ASSERT_GE(file.Handle, 0);
  EXPECT_TRUE(file.Writable);
  EXPECT_EQ(rtl::BlockWrite(file, "+tail", 5), 5);
  rtl::FlushFile(file);
  EXPECT_EQ(rtl::FileSize(file), 8);
  rtl::CloseFile(file);
  EXPECT_EQ(rtl::IOResult(), 0);
  EXPECT_EQ(ReadFile("log.bin"), "new+tail");
  // The upper-case path resolved to the existing log.bin; no second file was made beside it.
  EXPECT_FALSE(HostExists("LOG.BIN"));
}

TEST_F(RtlFiles, RewriteNewCreatesOnlyWhatDoesNotExist) {
  MakeFile("taken.bin", "someone's");
  MakeDir("dir");
  ASSERT_EQ(symlink(Host("nowhere.bin").c_str(), Host("dangling.bin").c_str()), 0);
  // TAKEN.BIN differs from the planted file in case alone and must still count as taken, which an
  // exclusive create on a case-sensitive host would not notice. A dangling link counts as taken
  // too.
  for (const char* path :
       {"D:\\taken.bin", "D:\\TAKEN.BIN", "D:\\dir", "D:\\nodir\\x.bin", "D:\\dangling.bin"}) {
    SCOPED_TRACE(path);
    rtl::File file;
    rtl::AssignFile(file, path);
    rtl::RewriteNew(file);
    EXPECT_EQ(file.Handle, -1);
    EXPECT_NE(rtl::IOResult(), 0);
  }
  EXPECT_EQ(ReadFile("taken.bin"), "someone's");
  EXPECT_FALSE(HostExists("nodir"));
  EXPECT_FALSE(HostExists("nowhere.bin"));

  rtl::File file;
  rtl::AssignFile(file, "D:\\fresh.bin");
  rtl::RewriteNew(file);
  ASSERT_GE(file.Handle, 0);
  EXPECT_TRUE(file.Writable);
  EXPECT_EQ(rtl::BlockWrite(file, "new", 3), 3);
  rtl::CloseFile(file);
  EXPECT_EQ(rtl::IOResult(), 0);
  EXPECT_EQ(ReadFile("fresh.bin"), "new");
}

TEST_F(RtlFiles, ASparseFileOfFiveGibibytesHasItsExactSize) {
  // 5368709120 bytes do not fit 32 bits; cut to 32 they would read as 1073741824.
  constexpr int64_t kSize = 5LL << 30;
  int fd = open(Host("big.iso").c_str(), O_CREAT | O_WRONLY, 0644);
  ASSERT_GE(fd, 0);
  ASSERT_EQ(ftruncate(fd, kSize), 0) << std::strerror(errno);
  ASSERT_EQ(pwrite(fd, "END!", 4, kSize - 4), 4);
  close(fd);

  rtl::File file;
  rtl::AssignFile(file, "D:\\big.iso");
  rtl::Reset(file);
  EXPECT_EQ(rtl::FileSize(file), kSize);
  rtl::Seek(file, kSize - 4);
  char tail[8];
  EXPECT_EQ(rtl::BlockRead(file, tail, 8), 4);
  EXPECT_EQ(std::string(tail, 4), "END!");
  rtl::CloseFile(file);
  EXPECT_EQ(rtl::IOResult(), 0);

  rtl::SearchRec rec;
  ASSERT_EQ(rtl::FindFirst("D:\\*.iso", rtl::faAnyFile, rec), 0);
  EXPECT_EQ(rec.Size, kSize);
  rtl::FindClose(rec);
}

TEST_F(RtlFiles, FileErrorsRaiseWhileAskedTo) {
  rtl::File file;
  rtl::AssignFile(file, "D:\\missing.bin");
  {
    rtl::RaiseFileErrors raising;
    try {
      rtl::Reset(file);
      ADD_FAILURE() << "no failure raised";
    } catch (const rtl::Failure& failure) {
      EXPECT_STREQ(failure.what(), "File not found");
    }
    EXPECT_EQ(rtl::IOResult(), 0);  // nothing left pending
    { rtl::RaiseFileErrors nested; }
    // Closing the unopened file fails with 103. It throws because the nested guard's end brought
    // back the outer setting rather than switching raising off.
    EXPECT_THROW(rtl::CloseFile(file), rtl::Failure);  // still raising after the nested one
  }
  rtl::Reset(file);  // pending again
  EXPECT_EQ(rtl::IOResult(), 2);
}

TEST_F(RtlFiles, AWriteBeyondTheSeamEndsShortWithDiskFull) {
  rtl::File file;
  rtl::AssignFile(file, "D:\\part.bin");
  rtl::Rewrite(file);
  // The limit counts the bytes written from here on: 7 fit, then 3 of the next 6, then none.
  rtl::SimulateDiskFullAfter(10);
  EXPECT_EQ(rtl::BlockWrite(file, "0123456", 7), 7);
  EXPECT_EQ(rtl::IOResult(), 0);
  EXPECT_EQ(rtl::BlockWrite(file, "789abc", 6), 3);  // the part that fitted
  EXPECT_EQ(rtl::IOResult(), 101);
  EXPECT_EQ(rtl::BlockWrite(file, "x", 1), 0);
  EXPECT_EQ(rtl::IOResult(), 101);
  {
    rtl::RaiseFileErrors raising;
    try {
      rtl::BlockWrite(file, "y", 1);
      ADD_FAILURE() << "no failure raised";
    } catch (const rtl::Failure& failure) {
      EXPECT_STREQ(failure.what(), "Disk full");
    }
  }
  rtl::SimulateDiskFullAfter(-1);
  EXPECT_EQ(rtl::BlockWrite(file, "!", 1), 1);
  rtl::CloseFile(file);
  EXPECT_EQ(rtl::IOResult(), 0);
  EXPECT_EQ(ReadFile("part.bin"), "0123456789!");
}

TEST_F(RtlFiles, AReadBeyondTheSeamFailsAsADamagedMediumDoes) {
  MakeFile("list.bin", std::string(100, 'r'));
  rtl::File file;
  rtl::AssignFile(file, "D:\\list.bin");
  rtl::Reset(file);
  // The limit of 74 bytes lets the first 64 through and 10 of the second read, which then fails.
  // Those 10 are consumed, so once the limit is lifted 100 - 74 = 26 remain.
  rtl::SimulateReadErrorAfter(64 + 10);
  char buffer[64];
  EXPECT_EQ(rtl::BlockRead(file, buffer, 64), 64);
  EXPECT_EQ(rtl::IOResult(), 0);
  EXPECT_EQ(rtl::BlockRead(file, buffer, 64), 10);
  EXPECT_EQ(rtl::IOResult(), rtl::kIoHostErrorBase + EIO);
  // The fixture's TearDown calls SimulateDiskFullAfter alone, so the read limit is lifted here,
  // before another test reads.
  rtl::SimulateReadErrorAfter(-1);
  EXPECT_EQ(rtl::BlockRead(file, buffer, 64), 26);
  rtl::CloseFile(file);
  EXPECT_EQ(rtl::IOResult(), 0);
}

// A small tmpfs mounted inside the tree, for what only a real filesystem shows.
class RtlSmallVolume : public RtlFiles {
 protected:
  static constexpr const char* kVolumeSize = "size=64k";

  void SetUp() override {
    RtlFiles::SetUp();
    MakeDir("vol");
    if (mount("kelvane-test", Host("vol").c_str(), "tmpfs", 0, kVolumeSize) != 0) {
      GTEST_SKIP() << "cannot mount a small tmpfs here (" << std::strerror(errno)
                   << "); this needs root and permission to mount";
    }
    // Set after the mount worked. A skip in SetUp leaves the test body out but still runs
    // TearDown, which must not unmount what was not mounted.
    mounted_ = true;
    rtl::SetDriveRoot('V', Host("vol"));
  }

  void TearDown() override {
    // Unmounting comes before the base TearDown, which drops the drive that Host needs. MNT_DETACH
    // lets it succeed even while a file on the volume is still open.
    if (mounted_ && umount2(Host("vol").c_str(), MNT_DETACH) != 0) {
      ADD_FAILURE() << "cannot unmount " << Host("vol") << ": " << std::strerror(errno);
    }
    RtlFiles::TearDown();
  }

  // Makes the volume write-protected, as a locked card would be.
  void WriteProtect() {
    // A remount changes the flags and keeps the files. It fails while a file on the volume is open
    // for writing, so close those first.
    ASSERT_EQ(
        mount("kelvane-test", Host("vol").c_str(), "tmpfs", MS_REMOUNT | MS_RDONLY, kVolumeSize), 0)
        << std::strerror(errno);
  }

  bool mounted_ = false;
};

TEST_F(RtlSmallVolume, AWriteThatRunsOutOfSpaceEndsShortWithDiskFull) {
  rtl::File file;
  rtl::AssignFile(file, "V:\\part.bin");
  rtl::Rewrite(file);
  ASSERT_EQ(rtl::IOResult(), 0);
  const std::vector<char> block(128 * 1024, 'x');  // twice the volume
  // How many bytes fit depends on the filesystem, so the count is checked against the size on disk
  // below, not against a number.
  int put = rtl::BlockWrite(file, block.data(), static_cast<int>(block.size()));
  EXPECT_LT(put, static_cast<int>(block.size()));
  EXPECT_EQ(rtl::IOResult(), 101);
  rtl::CloseFile(file);
  rtl::IOResult();
  struct stat st;
  ASSERT_EQ(stat(Host("vol/part.bin").c_str(), &st), 0);
  EXPECT_EQ(st.st_size, put);
  EXPECT_EQ(rtl::DiskFree(rtl::DriveNumber('V')), 0);
}

TEST_F(RtlSmallVolume, NothingIsCreatedOnAWriteProtectedVolume) {
  ASSERT_EQ(WriteWhole("V:\\ul.cfg", "records"), 7);
  WriteProtect();
  const std::pair<const char*, void (*)(rtl::File&)> cases[] = {
      {"V:\\ul.cfg", rtl::Rewrite},
      {"V:\\ul.cfg", rtl::OpenForAppend},
      {"V:\\new.cfg", rtl::Rewrite},
  };
  for (const auto& [path, open] : cases) {
    SCOPED_TRACE(path);
    rtl::File file;
    rtl::AssignFile(file, path);
    open(file);
    EXPECT_EQ(file.Handle, -1);
    EXPECT_EQ(rtl::IOResult(), 5);
  }
  EXPECT_EQ(ReadFile("vol/ul.cfg"), "records");
  EXPECT_FALSE(HostExists("vol/new.cfg"));
  // Reading still works.
  rtl::File file;
  rtl::AssignFile(file, "V:\\ul.cfg");
  rtl::Reset(file);
  EXPECT_EQ(rtl::IOResult(), 0);
  rtl::CloseFile(file);
}

}  // namespace
