/*
 * Searches a temporary drive D: by pattern and attribute mask, and checks the names, sizes,
 * attributes and result codes that come back. The fixture's helpers put files on the host side,
 * and the search then sees them through drive paths. One search record carries the state from
 * FindFirst through FindNext to FindClose. The mask test at the end calls the matcher alone and
 * needs no drive.
 */
#include "platform/rtl/find_files.h"

#include "platform/rtl/attributes.h"
#include "platform/rtl/file_ops.h"
#include "tests/rtl/rtl_fixture.h"

namespace {

using rtl::faArchive;
using rtl::faDirectory;
using rtl::faHidden;
using rtl::faReadOnly;
using rtl::faSysFile;
using rtl_test::RtlTree;

class RtlFind : public RtlTree {
 protected:
  // The names FindFirst and FindNext hand out, in their order.
  std::vector<std::string> Find(const std::string& pattern, int attributes) {
    std::vector<std::string> names;
    rtl::SearchRec rec;
    // A failed search and one without a match both come back as an empty list, so tests that care
    // about the code call FindFirst themselves.
    int result = rtl::FindFirst(pattern, attributes, rec);
    while (result == 0) {
      names.push_back(rec.Name);
      result = rtl::FindNext(rec);
    }
    rtl::FindClose(rec);
    return names;
  }

  using Names = std::vector<std::string>;
};

TEST_F(RtlFind, TheAttributeFilterSkipsWhatIsNotAskedFor) {
  SKIP_WITHOUT_USER_ATTRIBUTES();
  const std::pair<const char*, int> files[] = {
      {"normal.bin", 0},         {"readonly.bin", faReadOnly}, {"hidden.bin", faHidden},
      {"system.bin", faSysFile}, {"archive.bin", faArchive},   {"both.bin", faHidden | faSysFile},
  };
  for (const auto& [name, attributes] : files) {
    MakeFile(name, "x");
    ASSERT_EQ(rtl::FileSetAttr(std::string("D:\\") + name, attributes), 0);
  }
  MakeDir("sub.bin");
  struct Case {
    int attributes;
    Names found;
  };
  // Hidden, system and directory entries need their own bit in the mask; read-only and archive
  // files come with any mask. An entry with two such bits needs both: both.bin stays out under
  // faHidden alone and under faSysFile alone.
  const Case cases[] = {
      {0, {"archive.bin", "normal.bin", "readonly.bin"}},
      {faReadOnly | faArchive, {"archive.bin", "normal.bin", "readonly.bin"}},
      {faHidden, {"archive.bin", "hidden.bin", "normal.bin", "readonly.bin"}},
      {faSysFile, {"archive.bin", "normal.bin", "readonly.bin", "system.bin"}},
      {faDirectory, {"archive.bin", "normal.bin", "readonly.bin", "sub.bin"}},
      // What the part check asks for: a system file is not found.
      {faReadOnly | faHidden | faArchive,
       {"archive.bin", "hidden.bin", "normal.bin", "readonly.bin"}},
      {rtl::faAnyFile,
       {"archive.bin", "both.bin", "hidden.bin", "normal.bin", "readonly.bin", "sub.bin",
        "system.bin"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.attributes);
    EXPECT_EQ(Find("D:\\*.bin", c.attributes), c.found);
  }
  // The file is there, so the 2 below comes from its system attribute, not from a missing name.
  EXPECT_TRUE(rtl::FileExists("D:\\system.bin"));
  rtl::SearchRec rec;
  EXPECT_EQ(rtl::FindFirst("D:\\system.bin", 35, rec), 2);
}

TEST_F(RtlFind, AMatchCarriesItsNameSizeAndAttributes) {
  MakeDir("games");
  MakeFile("games/UL.CFG", std::string(128, 'r'));
  rtl::SearchRec rec;
  ASSERT_EQ(rtl::FindFirst("D:\\GAMES\\ul.cfg", rtl::faAnyFile, rec), 0);
  EXPECT_EQ(rec.Name, "UL.CFG");  // as the disk spells it
  EXPECT_EQ(rec.Size, 128);
  EXPECT_EQ(rec.Attr & faDirectory, 0);
  EXPECT_EQ(rtl::FindNext(rec), rtl::kFindNoMoreFiles);
  EXPECT_EQ(rtl::FindNext(rec), rtl::kFindNoMoreFiles);
  rtl::FindClose(rec);

  ASSERT_EQ(rtl::FindFirst("D:\\*", faDirectory, rec), 0);
  EXPECT_EQ(rec.Name, "games");
  EXPECT_EQ(rec.Attr, faDirectory);
  EXPECT_EQ(rec.Size, 0);
  rtl::FindClose(rec);
}

TEST_F(RtlFind, EntriesComeSortedWithoutDotsAndBackslashNames) {
  // Sorting ignores letter case: in byte order Dir would come before b.bin. The host takes a
  // backslash as part of a name, but a drive path splits there, so that entry is left out.
  for (const char* name : {"b.bin", "A.bin", "c", "we\\ird.bin"}) MakeFile(name);
  MakeDir("Dir");
  EXPECT_EQ(Find("D:\\*.*", rtl::faAnyFile), (Names{"A.bin", "b.bin", "c", "Dir"}));
  EXPECT_EQ(Find("D:\\*", 0), (Names{"A.bin", "b.bin", "c"}));
}

TEST_F(RtlFind, FailuresAndRelativePatterns) {
  MakeDir("games");
  MakeFile("games/ul.cfg");
  rtl::SearchRec rec;
  // An existing folder without a match gives 2; a missing folder or an unmapped drive gives 3.
  EXPECT_EQ(rtl::FindFirst("D:\\games\\*.iso", 0, rec), 2);
  EXPECT_EQ(rtl::FindFirst("D:\\missing\\*.*", 0, rec), 3);
  EXPECT_EQ(rtl::FindFirst("E:\\*.*", 0, rec), 3);
  EXPECT_EQ(rtl::FindFirst("D:\\games\\", 0, rec), 2);
  EXPECT_TRUE(rec.Pending.empty());

  ASSERT_TRUE(rtl::SetCurrentDir("D:\\games"));
  EXPECT_EQ(Find("*.CFG", 0), Names{"ul.cfg"});
  EXPECT_EQ(Find("D:UL.*", 0), Names{"ul.cfg"});
  EXPECT_EQ(Find("\\games\\u?.cfg", 0), Names{"ul.cfg"});
}

TEST(RtlMask, PatternsMatchWithoutRegardToLetterCase) {
  struct Case {
    const char* name;
    const char* pattern;
    bool matches;
  };
  // A star may run across points and a question mark takes exactly one character: in ul.*.0? the
  // star takes BA16A184.SLUS_200.62 and .0? takes .00. A closing .* also matches a name that ends
  // before the point, so abc.* takes abc but not abcd.
  const Case cases[] = {
      {"ul.cfg", "UL.CFG", true},
      {"readme", "*.*", true},  // no point needed
      {"a.b.c", "*.*", true},
      {"a.b.c", "*.c", true},
      {"a.b.c", "*.b", false},
      {"abc", "a?c", true},
      {"ac", "a?c", false},
      {"abcd", "abc", false},
      {"abc", "abc.*", true},
      {"abc.d", "abc.*", true},
      {"abcd", "abc.*", false},
      {"ul.BA16A184.SLUS_200.62.00", "ul.*.0?", true},
      {"ul.BA16A184..00", "UL.ba16a184..0?", true},
      {"x", "", false},
      {"", "*", true},
      {"aXbXc", "*x*x*", true},
      {"aXb", "*x*x*", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " ~ " + c.pattern);
    EXPECT_EQ(rtl::MatchesMask(c.name, c.pattern), c.matches);
  }
}

}  // namespace
