/*
 * Checks text files read and written line by line on the temporary drive. A file is tied to a path
 * by AssignFile, opened by Reset, Rewrite or Append, used through ReadLn or WriteLn and ended by
 * CloseFile. The operations report through a shared result code that IOResult hands out and
 * clears, so the tests fetch it right after the step they check.
 */
#include "platform/rtl/text_file.h"

#include "platform/rtl/attributes.h"
#include "platform/rtl/fault_seam.h"
#include "platform/rtl/io_result.h"
#include "tests/rtl/rtl_fixture.h"

namespace {

using rtl_test::RtlTree;

class RtlTextFiles : public RtlTree {
 protected:
  std::vector<std::string> ReadLines(const std::string& path) {
    rtl::TextFile file;
    rtl::AssignFile(file, path);
    rtl::Reset(file);
    std::vector<std::string> lines;
    // Eof is asked before each read, so an empty file gives no lines and no read past the end. The
    // result code is left for the caller to fetch.
    while (!rtl::Eof(file)) {
      std::string line;
      rtl::ReadLn(file, line);
      lines.push_back(line);
    }
    rtl::CloseFile(file);
    return lines;
  }
};

TEST_F(RtlTextFiles, LinesEndAtCrLfLfOrALoneCr) {
  struct Case {
    const char* what;
    std::string content;
    std::vector<std::string> lines;
  };
  // Longer than two read-aheads of 4096 bytes, so the line has to be joined from several pieces.
  const std::string longLine(10000, 'a');
  // The CR is the last byte of the first read-ahead, its LF the first of the next.
  const std::string atSeam(4095, 'b');
  // An end of line closes a line and does not open another: "one\ntwo\n" gives two lines, not
  // three. After a Ctrl-Z the rest is dropped, but the text before it on the same line still
  // counts, as with "tw".
  const Case cases[] = {
      {"CR LF", "one\r\ntwo\r\n", {"one", "two"}},
      {"LF", "one\ntwo\n", {"one", "two"}},
      {"a lone CR", "one\rtwo", {"one", "two"}},
      {"no end on the last line", "one\r\ntwo", {"one", "two"}},
      {"empty lines", "\r\n\r\nx\r\n\n", {"", "", "x", ""}},
      {"a Ctrl-Z ends the file", "one\r\ntw\x1ao\r\nthree\r\n", {"one", "tw"}},
      {"a Ctrl-Z at the start", "\x1aone\r\n", {}},
      {"a long line", longLine + "\r\nend", {longLine, "end"}},
      {"CR LF across the read-ahead", atSeam + "\r\nnext\r\n", {atSeam, "next"}},
      {"an empty file", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MakeFile("list.txt", c.content);
    EXPECT_EQ(ReadLines("D:\\list.txt"), c.lines);
    EXPECT_EQ(rtl::IOResult(), 0);
  }
}

TEST_F(RtlTextFiles, ReadingPastTheEndGivesAnEmptyLineAnd100) {
  MakeFile("one.txt", "only\r\n");
  rtl::TextFile file;
  rtl::AssignFile(file, "D:\\one.txt");
  rtl::Reset(file);
  std::string line;
  rtl::ReadLn(file, line);
  EXPECT_EQ(line, "only");
  EXPECT_TRUE(rtl::Eof(file));
  rtl::ReadLn(file, line);
  EXPECT_EQ(line, "");
  EXPECT_EQ(rtl::IOResult(), 100);
  // Reading and writing the wrong way round.
  rtl::WriteLn(file, "no");
  EXPECT_EQ(rtl::IOResult(), 105);
  rtl::CloseFile(file);
  // The file is no longer open at the second close, which gives 103.
  rtl::CloseFile(file);
  EXPECT_EQ(rtl::IOResult(), 103);
  EXPECT_EQ(ReadFile("one.txt"), "only\r\n");
}

TEST_F(RtlTextFiles, LinesAreWrittenWithCrLfAndAppendedAtTheEnd) {
  rtl::TextFile file;
  rtl::AssignFile(file, "D:\\kelvane.ljs");
  rtl::Rewrite(file);
  rtl::WriteLn(file, "*Game one");
  rtl::WriteLn(file, "");
  std::string line;
  rtl::ReadLn(file, line);
  EXPECT_EQ(rtl::IOResult(), 104);
  rtl::CloseFile(file);
  EXPECT_EQ(ReadFile("kelvane.ljs"), "*Game one\r\n\r\n");

  // The record keeps its path after CloseFile, so it can be opened again without AssignFile.
  rtl::Append(file);
  rtl::WriteLn(file, "+Game two");
  rtl::CloseFile(file);
  EXPECT_EQ(rtl::IOResult(), 0);
  EXPECT_EQ(ReadFile("kelvane.ljs"), "*Game one\r\n\r\n+Game two\r\n");

  rtl::TextFile missing;
  rtl::AssignFile(missing, "D:\\missing.ljs");
  // Append does not create a file: a missing one gives 2 and stays missing.
  rtl::Append(missing);
  EXPECT_EQ(rtl::IOResult(), 2);
  EXPECT_FALSE(HostExists("missing.ljs"));
}

TEST_F(RtlTextFiles, TextFilesFollowTheCreationRules) {
  MakeFile("locked.ljs", "keep\r\n");
  ASSERT_EQ(rtl::FileSetAttr("D:\\locked.ljs", rtl::faReadOnly), 0);
  rtl::TextFile file;
  rtl::AssignFile(file, "D:\\locked.ljs");
  // Rewrite must be refused before it empties the file; the reads at the end show the old content,
  // and that Reset still works on a read-only file.
  rtl::Rewrite(file);
  EXPECT_EQ(rtl::IOResult(), 5);
  rtl::Append(file);
  EXPECT_EQ(rtl::IOResult(), 5);
  EXPECT_EQ(ReadLines("D:\\locked.ljs"), std::vector<std::string>{"keep"});
  EXPECT_EQ(ReadFile("locked.ljs"), "keep\r\n");
}

TEST_F(RtlTextFiles, WriteLnRunsIntoTheSeamLikeBlockWrite) {
  rtl::TextFile file;
  rtl::AssignFile(file, "D:\\full.txt");
  rtl::Rewrite(file);
  // Six bytes are left: "abc" with its CR LF takes five, so only the d of the second line fits.
  // That part stays on the disk and the call gives 101.
  rtl::SimulateDiskFullAfter(6);
  rtl::WriteLn(file, "abc");
  EXPECT_EQ(rtl::IOResult(), 0);
  rtl::WriteLn(file, "def");
  EXPECT_EQ(rtl::IOResult(), 101);
  rtl::CloseFile(file);
  EXPECT_EQ(ReadFile("full.txt"), "abc\r\nd");
}

}  // namespace
