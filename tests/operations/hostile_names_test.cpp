// Odd but legal Linux names and symbolic links in a games directory, through the program's own
// operations: each acts on exactly the name it found or built, never through a link onto a file
// elsewhere. Every row ends with the same look at the file outside the games directory (its mode,
// its attribute and its bytes) and at the games listed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/rtl/text.h"
#include "storage/game_line.h"
#include "storage/games_list_file.h"
#include "storage/sizes.h"
#include "tests/support/window_fixture.h"
#include "window/main_controls_lock.h"

namespace {

const RecordFields kFirst{"First Game", "SLUS_210.01", 1, 0x14};
const RecordFields kSecond{"Second Game", "SLES_510.02", 1, 0x14};
const RecordFields kRenamed{"Renamed Game", "SLUS_210.01", 1, 0x14};

const std::string kOutsideBytes = "bytes of a file that is not the program's";
constexpr mode_t kOutsideMode = 0444;
constexpr const char* kAttributeName = "user.kelvane.attrib";

class HostileNamesTest;

struct HostileCase {
  const char* Name;
  // Puts the hostile entries in place before the list is loaded.
  std::function<void(HostileNamesTest&)> Plant;
  // What the user does.
  std::function<void(HostileNamesTest&)> Act;
  // The games in the table afterwards, and names in T:\games\ that must be regular files, that
  // must still be links, and that must be gone. "{first}", "{second}" and "{renamed}" stand for
  // part 00 of those games; "../" leads to a job's other directory under T:\.
  std::vector<std::string> Listed;
  std::vector<std::string> Files;
  std::vector<std::string> Links;
  std::vector<std::string> Gone;
};

void PrintTo(const HostileCase& c, std::ostream* os) {
  *os << c.Name;
}

class HostileNamesTest : public WindowTest, public ::testing::WithParamInterface<HostileCase> {
 public:
  // T:\outside\target.bin, read-only: what every link of a row leads to.
  std::string Target() const { return drive_.Host("outside/target.bin"); }
  // Where a dangling link leads: nothing may ever be created there.
  std::string Nowhere() const { return drive_.Host("outside/nowhere.bin"); }

  void SetOutsideBytes(const std::string& bytes) {
    chmod(Target().c_str(), 0644);
    WriteBytes(Target(), bytes);
    chmod(Target().c_str(), kOutsideMode);
    outsideBytes_ = bytes;
  }

  std::string GamesHost(const std::string& name) const { return Games(Expand(name)); }

  void Link(const std::string& name, const std::string& target) const {
    std::filesystem::remove(GamesHost(name));
    std::filesystem::create_symlink(target, GamesHost(name));
  }

  void Stray(const std::string& name) const { WriteSparseFile(GamesHost(name), PartSize / 8); }

  void Delete(const std::vector<int>& lines) {
    Form1->ListBox1->ClearSelection();
    for (int line : lines) Form1->ListBox1->SetSelected(line, true);
    InHandler([] { Form1->Button9Click(); });
    InHandler([] { Form1->Button23Click(); });
  }

  void RestoreSpace() {
    InHandler([] { Form1->Button10Click(); });
    ASSERT_TRUE(Form1->Button13->Enabled) << "nothing obsolete found";
    InHandler([] { Form1->Button13Click(); });
    if (Form1->Panel7->Visible) InHandler([] { Form1->Button15Click(); });
  }

  void Rename(int line, const std::string& name) {
    Form1->ListBox1->ClearSelection();
    Form1->ListBox1->SetSelected(line, true);
    InHandler([] { Form1->Button35Click(); });
    Form1->Edit2->SetText(name);
    InHandler([] { Form1->Button37Click(); });
  }

 protected:
  void SetUp() override {
    WindowTest::SetUp();
    WriteBytes(Games("ul.cfg"), MakeGamesList({kFirst, kSecond}));
    WriteParts(kFirst, {PartSize / 2});
    WriteParts(kSecond, {PartSize / 4});
    drive_.MakeDir("outside/");
    SetOutsideBytes(kOutsideBytes);
  }

  static std::string PartOf(const RecordFields& game) {
    return BuildPartFileName(BuildPartBaseName(RecordOf(game)), 0);
  }

  static std::string Expand(std::string name) {
    const std::pair<std::string, std::string> marks[] = {{"{first}", PartOf(kFirst)},
                                                         {"{second}", PartOf(kSecond)},
                                                         {"{renamed}", PartOf(kRenamed)}};
    for (const auto& [mark, part] : marks) {
      const size_t at = name.find(mark);
      if (at != std::string::npos) name.replace(at, mark.size(), part);
    }
    return name;
  }

  static bool IsLink(const std::string& host) {
    struct stat st;
    return lstat(host.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
  }

  static bool IsRegularFile(const std::string& host) {
    struct stat st;
    return lstat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  }

  static bool EntryExists(const std::string& host) {
    struct stat st;
    return lstat(host.c_str(), &st) == 0;
  }

  std::vector<std::string> ListedGames() const {
    std::vector<std::string> names;
    for (const std::string& line : Form1->ListBox1->Lines()) names.push_back(GetGameLineName(line));
    return names;
  }

  // The outside file as it was planted, and nothing else created beside it.
  void ExpectOutsideUntouched() const {
    struct stat st;
    ASSERT_EQ(lstat(Target().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, kOutsideMode);
    char value[16];
    EXPECT_LT(getxattr(Target().c_str(), kAttributeName, value, sizeof value), 0)
        << "the outside file got the program's attribute";
    EXPECT_EQ(ReadBytes(Target()), outsideBytes_);
    std::vector<std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(drive_.Host("outside"))) {
      entries.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(entries, std::vector<std::string>{"target.bin"})
        << "a file was created outside the games directory";
  }

 private:
  std::string outsideBytes_;
};

const HostileCase kCases[] = {
    {"StraysEndingInASpaceGoAndTheRealNamesStay",
     [](HostileNamesTest& t) {
       t.Stray("ul.cfg ");
       t.Stray("{first} ");
     },
     [](HostileNamesTest& t) { t.RestoreSpace(); },
     {"First Game", "Second Game"},
     {"ul.cfg", "{first}", "{second}"},
     {},
     {"ul.cfg ", "{first} "}},
    {"APartLinkedToAReadOnlyFileOutsideIsDeletedAsALink",
     [](HostileNamesTest& t) { t.Link("{first}", t.Target()); },
     [](HostileNamesTest& t) { t.Delete({0}); },
     {"Second Game"},
     {"ul.cfg", "ul-old.cfg", "{second}"},
     {},
     {"{first}"}},
    {"AStrayLinkIsRemovedByRestoreSpace",
     [](HostileNamesTest& t) { t.Link("ul.stray", t.Target()); },
     [](HostileNamesTest& t) { t.RestoreSpace(); },
     {"First Game", "Second Game"},
     {"ul.cfg", "{first}", "{second}"},
     {},
     {"ul.stray"}},
    {"ADanglingStrayLinkIsRemovedByRestoreSpace",
     [](HostileNamesTest& t) { t.Link("ul.dangling", t.Nowhere()); },
     [](HostileNamesTest& t) { t.RestoreSpace(); },
     {"First Game", "Second Game"},
     {"ul.cfg", "{first}", "{second}"},
     {},
     {"ul.dangling"}},
    {"TheListALinkGoesAsALinkWithTheLastGame",
     [](HostileNamesTest& t) {
       t.SetOutsideBytes(MakeGamesList({kFirst, kSecond}));
       t.Link("ul.cfg", t.Target());
     },
     [](HostileNamesTest& t) {
       t.Delete({0, 1});
     },
     {},
     {},
     {},
     {"ul.cfg", "{first}", "{second}"}},
    {"TheSafetyCopyALinkIsReplacedAtARewrite",
     [](HostileNamesTest& t) { t.Link("ul-old.cfg", t.Target()); },
     [](HostileNamesTest& t) { t.Delete({1}); },
     {"First Game"},
     {"ul.cfg", "ul-old.cfg", "{first}"},
     {},
     {"{second}"}},
    {"APartLinkedOutsideIsRenamedAsALink",
     [](HostileNamesTest& t) {
       t.Link("{first}", t.Target());
       t.Link("ul-old.cfg", t.Target());
     },
     [](HostileNamesTest& t) { t.Rename(0, kRenamed.Name); },
     {"Renamed Game", "Second Game"},
     {"ul.cfg", "ul-old.cfg", "{second}"},
     {"{renamed}"},
     {"{first}"}},
    {"ADanglingLinkAtTheNewPartNameStopsTheRename",
     [](HostileNamesTest& t) { t.Link("{renamed}", t.Nowhere()); },
     [](HostileNamesTest& t) { t.Rename(0, kRenamed.Name); },
     {"First Game", "Second Game"},
     {"ul.cfg", "{first}", "{second}"},
     {"{renamed}"},
     {}},
};

TEST_P(HostileNamesTest, TouchesNothingButItsOwnFiles) {
  const HostileCase& c = GetParam();
  c.Plant(*this);
  InHandler([] { LoadGamesListFile(GamesListPath); });
  UnlockMainControls();
  TakeNotices();
  c.Act(*this);
  EXPECT_EQ(ListedGames(), c.Listed);
  for (const std::string& name : c.Files) EXPECT_TRUE(IsRegularFile(GamesHost(name))) << name;
  for (const std::string& name : c.Links) EXPECT_TRUE(IsLink(GamesHost(name))) << name;
  for (const std::string& name : c.Gone) EXPECT_FALSE(EntryExists(GamesHost(name))) << name;
  ExpectOutsideUntouched();
}

INSTANTIATE_TEST_SUITE_P(Rows, HostileNamesTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.Name); });

// Linux names may hold a colon: a part's size is that file's, not that of the name after it.
class ColonInNameTest : public WindowTest {};

TEST_F(ColonInNameTest, APartNameWithAColonIsMeasuredAsItIs) {
  const RecordFields game{"Colon Game", "SLUS:210.01", 2, 0x14};
  WriteBytes(Games("ul.cfg"), MakeGamesList({game}));
  WriteParts(game, {PartSize, PartSize / 4});
  InHandler([] { LoadGamesListFile(GamesListPath); });
  ASSERT_EQ(Form1->ListBox1->Count(), 1);
  EXPECT_EQ(rtl::Copy(Form1->ListBox1->Item(0), kSizeNumberColumn, kSizeNumberWidth), "1.25");
}

}  // namespace
