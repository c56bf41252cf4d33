/*
 * Checks how DOS-style file attributes, and the file operations that respect them, behave on a
 * Linux directory reached through drive-letter paths. Read-only is kept as the missing write
 * permission of the host file, while hidden, system and archive go into a user extended attribute.
 * Tests therefore change files through the rtl calls and then look at the host side for mode bits,
 * names and contents. Where the file system may not store user attributes, a test is skipped or
 * limits itself to what read-only alone can show.
 */
#include "platform/rtl/attributes.h"

#include <sys/stat.h>
#include <sys/xattr.h>

#include "platform/rtl/file_ops.h"
#include "platform/rtl/io_result.h"
#include "platform/rtl/untyped_file.h"
#include "tests/rtl/rtl_fixture.h"

namespace {

using rtl::faArchive;
using rtl::faDirectory;
using rtl::faHidden;
using rtl::faReadOnly;
using rtl::faSysFile;
using rtl_test::RtlTree;

// Read-only means that none of the three bits is left; a single remaining one would still let
// somebody write.
constexpr mode_t kAnyWrite = S_IWUSR | S_IWGRP | S_IWOTH;

class RtlAttributes : public RtlTree {};

TEST_F(RtlAttributes, AttributesAreSetAndReadBack) {
  SKIP_WITHOUT_USER_ATTRIBUTES();
  MakeFile("game.bin", "data");
  // The values are sums of 1 read-only, 2 hidden, 4 system and 32 archive: 35 is 1+2+32, 39 adds
  // system, 6 is 2+4. Zero comes last again, so clearing is tested after bits were really set.
  for (int attributes : {0, faReadOnly, faHidden, faSysFile, faArchive, 35, 39, 6, 0}) {
    SCOPED_TRACE(attributes);
    ASSERT_EQ(rtl::FileSetAttr("D:\\GAME.BIN", attributes), 0);
    EXPECT_EQ(rtl::FileGetAttr("D:\\game.bin"), attributes);
    // Read-only is the write permission itself, which other programs see.
    bool readOnly = (attributes & faReadOnly) != 0;
    EXPECT_EQ((HostMode("game.bin") & kAnyWrite) == 0, readOnly);
    if (!readOnly) {
      EXPECT_TRUE(HostMode("game.bin") & S_IWUSR);
    }
  }
  EXPECT_EQ(ReadFile("game.bin"), "data");
}

TEST_F(RtlAttributes, HiddenSystemAndArchiveLiveInTheExtendedAttribute) {
  SKIP_WITHOUT_USER_ATTRIBUTES();
  MakeFile("a.bin");
  ASSERT_EQ(rtl::FileSetAttr("D:\\a.bin", faHidden | faArchive), 0);
  // getxattr adds no terminator, so the zeroed buffer and the length one short of it keep the
  // value a valid C string.
  char value[16] = {};
  ASSERT_GT(getxattr(Host("a.bin").c_str(), "user.kelvane.attrib", value, sizeof value - 1), 0);
  // Decimal text of hidden 2 plus archive 32.
  EXPECT_STREQ(value, "34");
  // Written by another program in the same form.
  ASSERT_EQ(setxattr(Host("a.bin").c_str(), "user.kelvane.attrib", "6", 1, 0), 0);
  EXPECT_EQ(rtl::FileGetAttr("D:\\a.bin"), faHidden | faSysFile);
  // Nonsense reads as nothing set.
  ASSERT_EQ(setxattr(Host("a.bin").c_str(), "user.kelvane.attrib", "x2", 2, 0), 0);
  EXPECT_EQ(rtl::FileGetAttr("D:\\a.bin"), 0);
  // Clearing them all leaves no attribute behind.
  ASSERT_EQ(rtl::FileSetAttr("D:\\a.bin", 0), 0);
  // getxattr returns -1 once the attribute is gone; an attribute left with the text "0" would give
  // 1 and fail here.
  EXPECT_LT(getxattr(Host("a.bin").c_str(), "user.kelvane.attrib", value, sizeof value), 0);
}

TEST_F(RtlAttributes, DirectoriesAndMissingPaths) {
  MakeDir("games");
  EXPECT_EQ(rtl::FileGetAttr("D:\\games"), faDirectory);
  EXPECT_EQ(rtl::FileGetAttr("D:\\"), faDirectory);
  EXPECT_EQ(rtl::FileGetAttr("D:\\missing"), -1);
  EXPECT_EQ(rtl::FileGetAttr("E:\\games"), -1);
  // The result is an error code: 2 when the drive is there but the name is not, 3 when the drive
  // itself is not.
  EXPECT_EQ(rtl::FileSetAttr("D:\\missing", faArchive), 2);
  EXPECT_EQ(rtl::FileSetAttr("E:\\x", faArchive), 3);
  if (TreeKeepsUserAttributes()) {
    ASSERT_EQ(rtl::FileSetAttr("D:\\games", faHidden), 0);
    // The directory bit is added on reading; the call above set only hidden.
    EXPECT_EQ(rtl::FileGetAttr("D:\\games"), faDirectory | faHidden);
  }
}

TEST_F(RtlAttributes, WhereNothingCanBeStoredTheyReadAsNotSet) {
  // A named pipe cannot carry user attributes on any Linux filesystem.
  ASSERT_EQ(mkfifo(Host("pipe").c_str(), 0644), 0);
  // Success is reported although none of the three can be kept, so a caller cannot learn of the
  // loss from the result.
  EXPECT_EQ(rtl::FileSetAttr("D:\\pipe", faHidden | faSysFile | faArchive), 0);
  EXPECT_EQ(rtl::FileGetAttr("D:\\pipe"), 0);
  EXPECT_EQ(rtl::FileSetAttr("D:\\pipe", faReadOnly | faHidden), 0);
  // Read-only survives because it is in the mode bits, which a pipe has too.
  EXPECT_EQ(rtl::FileGetAttr("D:\\pipe"), faReadOnly);
}

TEST_F(RtlAttributes, ANewFileGetsTheArchiveAttribute) {
  SKIP_WITHOUT_USER_ATTRIBUTES();
  rtl::File file;
  rtl::AssignFile(file, "D:\\new.cfg");
  rtl::Rewrite(file);
  rtl::CloseFile(file);
  EXPECT_EQ(rtl::IOResult(), 0);
  EXPECT_EQ(rtl::FileGetAttr("D:\\new.cfg"), faArchive);
}

TEST_F(RtlAttributes, CreatingOverAProtectedFileFailsAndLeavesItUntouched) {
  SKIP_WITHOUT_USER_ATTRIBUTES();
  // Each of the three is tried alone first, since any one of them must be enough to refuse the
  // Rewrite.
  for (int attributes : {faReadOnly, faHidden, faSysFile, faReadOnly | faHidden | faArchive}) {
    SCOPED_TRACE(attributes);
    MakeFile("ul.cfg", "sixty-four bytes of records");
    ASSERT_EQ(rtl::FileSetAttr("D:\\ul.cfg", attributes), 0);
    rtl::File file;
    rtl::AssignFile(file, "D:\\UL.CFG");
    rtl::Rewrite(file);
    EXPECT_EQ(file.Handle, -1);
    EXPECT_EQ(rtl::IOResult(), 5);
    EXPECT_EQ(ReadFile("ul.cfg"), "sixty-four bytes of records");
    EXPECT_EQ(rtl::FileGetAttr("D:\\ul.cfg"), attributes);
    // Reading is allowed whatever the attributes.
    rtl::Reset(file);
    // The failed Rewrite leaves the name assigned, so Reset needs no new AssignFile.
    EXPECT_GE(file.Handle, 0);
    rtl::CloseFile(file);
    EXPECT_EQ(rtl::IOResult(), 0);
    // Cleared so that the next round's MakeFile does not meet a write-protected file.
    ASSERT_EQ(rtl::FileSetAttr("D:\\ul.cfg", 0), 0);
  }
  // Archive alone does not protect.
  ASSERT_EQ(rtl::FileSetAttr("D:\\ul.cfg", faArchive), 0);
  rtl::File file;
  rtl::AssignFile(file, "D:\\ul.cfg");
  rtl::Rewrite(file);
  rtl::CloseFile(file);
  EXPECT_EQ(rtl::IOResult(), 0);
  // A Rewrite that is allowed empties the existing file.
  EXPECT_EQ(ReadFile("ul.cfg"), "");
}

TEST_F(RtlAttributes, AppendingIsRefusedOnlyOnAReadOnlyFile) {
  MakeFile("ul.cfg", "abc");
  ASSERT_EQ(rtl::FileSetAttr("D:\\ul.cfg", faReadOnly), 0);
  rtl::File file;
  rtl::AssignFile(file, "D:\\ul.cfg");
  rtl::OpenForAppend(file);
  EXPECT_EQ(file.Handle, -1);
  EXPECT_EQ(rtl::IOResult(), 5);
  EXPECT_EQ(ReadFile("ul.cfg"), "abc");

  // Hidden needs the extended attribute, whereas the read-only part above works on any tree.
  // Hidden stops a Rewrite but not an append.
  if (TreeKeepsUserAttributes()) {
    ASSERT_EQ(rtl::FileSetAttr("D:\\ul.cfg", faHidden), 0);
    rtl::OpenForAppend(file);
    EXPECT_EQ(rtl::BlockWrite(file, "d", 1), 1);
    rtl::CloseFile(file);
    EXPECT_EQ(rtl::IOResult(), 0);
    EXPECT_EQ(ReadFile("ul.cfg"), "abcd");
  }
}

TEST_F(RtlAttributes, DeletingARefusesReadOnlyFilesAndDirectories) {
  MakeFile("locked.bin");
  MakeFile("plain.bin");
  MakeDir("dir");
  ASSERT_EQ(rtl::FileSetAttr("D:\\locked.bin", faReadOnly), 0);
  // Linux itself would unlink a read-only file, as only the directory's permissions count there;
  // the refusal has to come from the layer.
  EXPECT_FALSE(rtl::DeleteFile("D:\\locked.bin"));
  EXPECT_TRUE(HostExists("locked.bin"));
  EXPECT_FALSE(rtl::DeleteFile("D:\\dir"));
  EXPECT_TRUE(HostExists("dir"));
  EXPECT_FALSE(rtl::DeleteFile("D:\\missing.bin"));
  EXPECT_TRUE(rtl::DeleteFile("D:\\PLAIN.BIN"));
  EXPECT_FALSE(HostExists("plain.bin"));
  // Archive alone first, as a forced delete does.
  ASSERT_EQ(rtl::FileSetAttr("D:\\locked.bin", faArchive), 0);
  // FileSetAttr replaces the whole set, so setting archive alone took read-only away.
  EXPECT_TRUE(rtl::DeleteFile("D:\\locked.bin"));
  EXPECT_FALSE(HostExists("locked.bin"));

  if (TreeKeepsUserAttributes()) {
    MakeFile("hidden.bin");
    ASSERT_EQ(rtl::FileSetAttr("D:\\hidden.bin", faHidden | faSysFile), 0);
    EXPECT_TRUE(rtl::DeleteFile("D:\\hidden.bin"));
  }
}

TEST_F(RtlAttributes, RenamingNeverReplacesButReplaceFileDoes) {
  MakeFile("ul.new", "new");
  MakeFile("ul.cfg", "old");
  // The host tells ul.cfg and UL.CFG apart, so a plain rename would succeed and leave two files;
  // the layer must find the existing name in any letter case.
  EXPECT_FALSE(rtl::RenameFile("D:\\ul.new", "D:\\UL.CFG"));
  EXPECT_EQ(ReadFile("ul.cfg"), "old");
  EXPECT_FALSE(rtl::RenameFile("D:\\missing", "D:\\other"));
  EXPECT_TRUE(rtl::ReplaceFile("D:\\ul.new", "D:\\ul.cfg"));
  EXPECT_EQ(ReadFile("ul.cfg"), "new");
  EXPECT_FALSE(HostExists("ul.new"));

  EXPECT_TRUE(rtl::RenameFile("D:\\ul.cfg", "D:\\ul.tmp"));
  EXPECT_EQ(ReadFile("ul.tmp"), "new");
  // A change of letter case alone renames, as on Windows.
  EXPECT_TRUE(rtl::RenameFile("D:\\ul.tmp", "D:\\UL.TMP"));
  EXPECT_TRUE(HostExists("UL.TMP"));
  EXPECT_FALSE(HostExists("ul.tmp"));
  EXPECT_FALSE(rtl::RenameFile("D:\\UL.TMP", "E:\\x"));
  // Also for a name with a colon, which is no drive there.
  MakeFile("ul.a:b", "colon");
  EXPECT_TRUE(rtl::RenameFile("D:\\ul.a:b", "D:\\UL.A:B"));
  EXPECT_EQ(ReadFile("UL.A:B"), "colon");
  // A new name cut at its colon would have left a file called B.
  EXPECT_FALSE(HostExists("B"));
}

// A link is a name of its own: its attributes read as none set, setting them leaves the file it
// leads to as it was, and it goes as a link whatever that file is.
TEST_F(RtlAttributes, ALinkHasNoAttributesOfItsOwn) {
  MakeDir("dir");
  MakeFile("target.bin", "target");
  const bool stored = TreeKeepsUserAttributes();
  // Without stored attributes hidden would not read back, so only read-only is expected then.
  const int locked = stored ? faReadOnly | faHidden : faReadOnly;
  ASSERT_EQ(rtl::FileSetAttr("D:\\target.bin", locked), 0);
  const mode_t mode = HostMode("target.bin");
  ASSERT_EQ(symlink(Host("target.bin").c_str(), Host("link.bin").c_str()), 0);
  ASSERT_EQ(symlink(Host("dir").c_str(), Host("dirlink").c_str()), 0);
  ASSERT_EQ(symlink(Host("nowhere").c_str(), Host("dangling").c_str()), 0);

  EXPECT_EQ(rtl::FileGetAttr("D:\\link.bin"), 0);
  EXPECT_EQ(rtl::FileGetAttr("D:\\dirlink"), faDirectory);
  // A link that leads nowhere still exists as a name, so it gives 0 and not -1.
  EXPECT_EQ(rtl::FileGetAttr("D:\\dangling"), 0);
  for (int attributes : {faArchive, faReadOnly | faSysFile, 0}) {
    SCOPED_TRACE(attributes);
    EXPECT_EQ(rtl::FileSetAttr("D:\\link.bin", attributes), 0);
    EXPECT_EQ(rtl::FileGetAttr("D:\\link.bin"), 0);
    EXPECT_EQ(rtl::FileGetAttr("D:\\target.bin"), locked);
    EXPECT_EQ(HostMode("target.bin"), mode);
  }
  EXPECT_EQ(rtl::FileSetAttr("D:\\dangling", faArchive), 0);
  // Setting attributes through the dangling link must not create its target.
  EXPECT_FALSE(HostExists("nowhere"));

  // The target is read-only, yet the link can be deleted, because the protection belongs to the
  // target alone.
  EXPECT_TRUE(rtl::DeleteFile("D:\\link.bin"));
  EXPECT_TRUE(rtl::DeleteFile("D:\\dangling"));
  EXPECT_FALSE(HostExists("link.bin"));
  EXPECT_FALSE(HostExists("dangling"));
  EXPECT_EQ(ReadFile("target.bin"), "target");
  EXPECT_EQ(rtl::FileGetAttr("D:\\target.bin"), locked);
}

TEST_F(RtlAttributes, FilesAndDirectoriesAreToldApart) {
  MakeDir("games");
  MakeFile("games/ul.cfg");
  EXPECT_TRUE(rtl::FileExists("D:\\games\\UL.cfg"));
  EXPECT_FALSE(rtl::FileExists("D:\\games"));
  EXPECT_FALSE(rtl::FileExists("D:\\games\\"));
  EXPECT_TRUE(rtl::DirectoryExists("D:\\Games\\"));
  EXPECT_TRUE(rtl::DirectoryExists("D:\\"));
  EXPECT_FALSE(rtl::DirectoryExists("D:\\games\\ul.cfg"));

  EXPECT_TRUE(rtl::CreateDir("D:\\games\\backup"));
  EXPECT_TRUE(rtl::DirectoryExists("D:\\games\\backup"));
  EXPECT_FALSE(rtl::CreateDir("D:\\games\\backup"));  // exists
  EXPECT_FALSE(rtl::CreateDir("D:\\one\\two"));       // one level only
  // The failed call must not leave the parent behind.
  EXPECT_FALSE(HostExists("one"));
  EXPECT_FALSE(rtl::CreateDir("E:\\x"));
}

TEST(RtlErrorMode, SetErrorModeReturnsThePreviousMode) {
  unsigned original = rtl::SetErrorMode(1);
  EXPECT_EQ(rtl::SetErrorMode(7), 1u);
  // The last call both shows that 7 was stored and puts back the mode found at the start, so later
  // tests in this process are unaffected.
  EXPECT_EQ(rtl::SetErrorMode(original), 7u);
}

}  // namespace
