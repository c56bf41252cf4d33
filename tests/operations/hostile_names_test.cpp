// Odd but legal Linux names and symbolic links where the program's own operations work: each
// acts on exactly the name it found or built, never through a link onto a file elsewhere, and
// creates its files exclusively. Every row ends with the same look at the file outside the
// directories worked on (its mode, its attributes and its bytes), at what the row planted and at
// the games listed.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "operations/copy_history.h"
#include "platform/rtl/text.h"
#include "storage/game_line.h"
#include "storage/games_list_file.h"
#include "storage/sizes.h"
#include "tests/conversion/iso_fixture.h"
#include "tests/operations/copy_fixture.h"
#include "tests/support/window_fixture.h"
#include "window/main_controls_lock.h"

namespace {

// The games of T:\games\, with small parts of bytes of their own.
const RecordFields kFirst{"First Game", "SLUS_210.01", 1, 0x14};
const RecordFields kSecond{"Second Game", "SLES_510.02", 1, 0x14};
constexpr size_t kFirstSize = 3000;
constexpr size_t kSecondSize = 2000;
const RecordFields kRenamed{"Renamed Game", "SLUS_210.01", 1, 0x14};
// What T:\dest\ lists for an "Overwrite": another game and an older First Game.
const RecordFields kDelta{"Delta", "SLPM_650.04", 1, 0x12};
const RecordFields kOldFirst{"First Game", "SLUS_210.01", 1, 0x12};
const std::string kOldPartBytes = "the part of the older game";
// A game that no list names, and the default name the recovery gives it.
const RecordFields kLost{"Lost Game", "SLES_523.41", 1, 0x14};
const RecordFields kGame0{"GAME0", "SLES_523.41", 1, 0x14};
// The image T:\iso\Third.iso, cut into T:\games\.
const std::string kIsoGame = "Third";
// The game of that name and id listed before the cut.
const RecordFields kOldIsoGame{"Third", kBootId, 1, 0x14};
constexpr int64_t kIsoSize = 1 << 20;
// A name of the form of a job's temporary files, planted as a leftover.
const std::string kTempFormName = "ul.~00C0FFEE.tmp";

const std::string kOutsideBytes = "bytes of a file that is not the program's";
constexpr mode_t kReadOnlyMode = 0444;
// For the rows where a write through a link would show in the bytes.
constexpr mode_t kWritableMode = 0640;
constexpr const char* kAttributeName = "user.kelvane.attrib";

// The history entry of the first game copied whole to T:\dest\, and of the image cut whole.
const std::vector<std::string> kCopiedEntry = {"GAME:  First Game [option: Copy] ",
                                               "part: ../dest/{first}", "Status: Completed",
                                               HistorySeparator};
const std::vector<std::string> kCutEntry = {"GAME:  Third [option: Create game from ISO]",
                                            "part: {iso}", "Status: Completed", HistorySeparator};
const char kWriteFailedText[] = "It was impossible to write to disc,verify copy protection.";

class HostileNamesTest;

// Names are relative to T:\games\; "../" leads to another directory of T: (T:\dest\ the copy's
// destination, T:\outside\ nothing of the program's). "{first}", "{second}", "{renamed}",
// "{lost}" and "{game0}" stand for part 00 of those games, "{iso}" for the image's part 00 and
// "{isofirst}" for the name the cut writes it under before its boot line is known.
struct HostileCase {
  const char* Name;
  // Puts the hostile entries in place before the list is loaded.
  std::function<void(HostileNamesTest&)> Plant;
  // What the user does.
  std::function<void(HostileNamesTest&)> Act;
  // The games in the table afterwards, each of them loading OK, and the games that
  // T:\dest\ul.cfg holds.
  std::vector<std::string> Listed;
  std::vector<std::string> Stored = {};
  // Names that must be regular files (a game's part with that game's bytes), links, just as
  // they were planted, or gone.
  std::vector<std::string> Files = {};
  std::vector<std::string> Links = {};
  std::vector<std::string> Kept = {};
  std::vector<std::string> Gone = {};
  // The copy history afterwards; a "part: " line's name is given as above.
  std::vector<std::string> History = {};
  // The notices shown.
  std::vector<std::string> Notices = {};
};

void PrintTo(const HostileCase& c, std::ostream* os) {
  *os << c.Name;
}

class HostileNamesTest : public WindowTest, public ::testing::WithParamInterface<HostileCase> {
 public:
  // T:\outside\target.bin, read-only unless a row says otherwise: what every link of a row
  // leads to.
  std::string Target() const { return drive_.Host("outside/target.bin"); }
  // Where a dangling link leads: nothing may ever be created there.
  std::string Nowhere() const { return drive_.Host("outside/nowhere.bin"); }

  void SetOutside(const std::string& bytes, mode_t mode = kReadOnlyMode) {
    chmod(Target().c_str(), 0644);
    WriteBytes(Target(), bytes);
    chmod(Target().c_str(), mode);
    outsideBytes_ = bytes;
    outsideMode_ = mode;
  }

  std::string Host(const std::string& name) const {
    const std::string expanded = Expand(name);
    return expanded.rfind("../", 0) == 0 ? drive_.Host(expanded.substr(3)) : Games(expanded);
  }

  void Link(const std::string& name, const std::string& target) const {
    std::filesystem::remove(Host(name));
    std::filesystem::create_symlink(target, Host(name));
  }

  void Stray(const std::string& name) const { WriteSparseFile(Host(name), PartSize / 8); }

  void Delete(const std::vector<int>& lines) {
    SelectLines(lines);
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
    SelectLines({line});
    InHandler([] { Form1->Button35Click(); });
    Form1->Edit2->SetText(name);
    InHandler([] { Form1->Button37Click(); });
  }

  // T:\dest\ lists Delta and an older First Game whose part holds other bytes; the user will
  // answer "Overwrite".
  void ListOldFirstAtDestination() {
    WriteBytes(drive_.Host("dest/ul.cfg"), MakeGamesList({kDelta, kOldFirst}));
    WriteBytes(Host("../dest/{first}"), kOldPartBytes);
    AnswerOverwrite();
  }

  // The Overwrite/Skip prompt's "Overwrite".
  void AnswerOverwrite() { backend_->Respond("Panel37", "Button42"); }

  // The first game to T:\dest\ through the copy dialog: "Copy", or "Move".
  void Copy() {
    Transfer([] { Form1->Button11Click(); });
  }
  void Move() {
    Transfer([] { Form1->Button29Click(); });
  }

  // Utils > "Recover games" on T:\games\, then "Close" and "Ignore".
  void Recover() {
    InHandler([] { Form1->Recuperarjuegos1Click(); });
    Form1->DirectoryListBox6->SetDirectory(GamesDir);
    InHandler([] { Form1->Button51Click(); });
    ASSERT_TRUE(Form1->Button34->Enabled) << "the recovery did not end";
    InHandler([] { Form1->Button34Click(); });
    InHandler([] { Form1->Button63Click(); });
  }

  // The image cut into T:\games\ through "Create games from ISO".
  void CutImage() {
    WriteImage(drive_.Host("iso/" + kIsoGame + ".iso"), kIsoSize, {{100, kBootLine}});
    InHandler([] { Form1->ConvertirISOajuego1Click(); });
    Form1->DirectoryListBox4->SetDirectory(drive_.Win("iso"));
    ASSERT_EQ(Form1->DirectoryListBox5->Directory(), drive_.Win("games"));
    ASSERT_EQ(Form1->FileListBox2->Count(), 1);
    Form1->FileListBox2->SetSelected(0, true);
    InHandler([] { Form1->FileListBox2Click(); });
    InHandler([] { Form1->Button39Click(); });
  }

 protected:
  void SetUp() override {
    WindowTest::SetUp();
    WriteBytes(Games("ul.cfg"), MakeGamesList({kFirst, kSecond}));
    WriteDataParts(drive_, "games/", kFirst, {kFirstSize});
    WriteDataParts(drive_, "games/", kSecond, {kSecondSize});
    drive_.MakeDir("dest/");
    drive_.MakeDir("iso/");
    drive_.MakeDir("outside/");
    SetOutside(kOutsideBytes);
  }

  static std::string Expand(std::string name) {
    const std::pair<std::string, std::string> marks[] = {
        {"{first}", PartFileName(kFirst, 0)},     {"{second}", PartFileName(kSecond, 0)},
        {"{renamed}", PartFileName(kRenamed, 0)}, {"{lost}", PartFileName(kLost, 0)},
        {"{game0}", PartFileName(kGame0, 0)},     {"{iso}", PartName(kIsoGame, kBootId, 0)},
        {"{isofirst}", PartName(kIsoGame, "", 0)}};
    for (const auto& [mark, part] : marks) {
      const size_t at = name.find(mark);
      if (at != std::string::npos) name.replace(at, mark.size(), part);
    }
    return name;
  }

  // The bytes a part of a known game must hold; empty for any other name.
  std::string ExpectedPartBytes(const std::string& name) const {
    const std::string file = std::filesystem::path(Expand(name)).filename().string();
    if (file == PartFileName(kFirst, 0)) return PartData(kFirst, 0, kFirstSize);
    if (file == PartFileName(kSecond, 0)) return PartData(kSecond, 0, kSecondSize);
    if (file == Expand("{iso}")) return ReadBytes(drive_.Host("iso/" + kIsoGame + ".iso"));
    return "";
  }

  // What an entry is: its type and mode, and a link's target or a small file's bytes.
  static std::string Describe(const std::string& host) {
    struct stat st;
    if (lstat(host.c_str(), &st) != 0) return "nothing";
    const std::string mode = " mode " + std::to_string(st.st_mode & 07777);
    if (S_ISLNK(st.st_mode)) return "link to " + std::filesystem::read_symlink(host).string();
    if (S_ISDIR(st.st_mode)) return "directory" + mode;
    // The sparse strays are told apart by their size.
    constexpr off_t kShownBytes = 1 << 16;
    return "file" + mode + " of " + std::to_string(st.st_size) + " bytes" +
           (st.st_size <= kShownBytes ? ": " + ReadBytes(host) : "");
  }

  static bool IsLink(const std::string& host) {
    struct stat st;
    return lstat(host.c_str(), &st) == 0 && S_ISLNK(st.st_mode);
  }

  static bool IsRegularFile(const std::string& host) {
    struct stat st;
    return lstat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  }

  std::vector<std::string> ListedGames() const {
    std::vector<std::string> names;
    for (const std::string& line : Form1->ListBox1->Lines()) names.push_back(GetGameLineName(line));
    return names;
  }

  std::vector<std::string> ExpandHistory(const std::vector<std::string>& lines) const {
    std::vector<std::string> expanded;
    for (const std::string& line : lines) {
      if (line.rfind(kHistoryPartPrefix, 0) != 0) {
        expanded.push_back(line);
        continue;
      }
      const std::string name = Expand(line.substr(kHistoryPartPrefix.size()));
      expanded.push_back(kHistoryPartPrefix +
                         drive_.Win(name.rfind("../", 0) == 0 ? name.substr(3) : "games/" + name));
    }
    return expanded;
  }

  // Every entry of the drive that is not in a directory of its own, and the temporary files of
  // each directory: a job leaves none of its own behind, and takes none over.
  std::map<std::string, std::vector<std::string>> Leftovers() const {
    std::map<std::string, std::vector<std::string>> found;
    for (const auto& entry : std::filesystem::directory_iterator(drive_.HostRoot())) {
      const std::string name = entry.path().filename().string();
      found["T:\\"].push_back(name);
      if (entry.is_directory() && name != "outside") {
        found[name] = JobTemporaryFiles(entry.path().string());
      }
    }
    std::sort(found["T:\\"].begin(), found["T:\\"].end());
    return found;
  }

  // The outside file as it was planted, and nothing else created beside it.
  void ExpectOutsideUntouched() const {
    struct stat st;
    ASSERT_EQ(lstat(Target().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, outsideMode_);
    char value[16];
    EXPECT_LT(getxattr(Target().c_str(), kAttributeName, value, sizeof value), 0)
        << "the outside file got the program's attribute";
    std::string names(4096, '\0');
    const ssize_t length = listxattr(Target().c_str(), names.data(), names.size());
    names.resize(length < 0 ? 0 : static_cast<size_t>(length));
    EXPECT_EQ(names.find("user."), std::string::npos) << "the outside file got attributes";
    EXPECT_EQ(ReadBytes(Target()), outsideBytes_);
    std::vector<std::string> entries;
    for (const auto& entry : std::filesystem::directory_iterator(drive_.Host("outside"))) {
      entries.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(entries, std::vector<std::string>{"target.bin"})
        << "a file was created outside the directories worked on";
  }

  void SelectLines(const std::vector<int>& lines) {
    Form1->ListBox1->ClearSelection();
    for (int line : lines) Form1->ListBox1->SetSelected(line, true);
  }

  void Transfer(const std::function<void()>& start) {
    SelectLines({0});
    Form1->DirectoryListBox3->SetDirectory(drive_.Win("dest"));
    InHandler([] { Form1->Button1Click(); });
    InHandler(start);
  }

 private:
  std::string outsideBytes_;
  mode_t outsideMode_ = kReadOnlyMode;
};

const HostileCase kCases[] = {
    // Delete, Restore space and Rename in T:\games\.
    {.Name = "StraysEndingInASpaceGoAndTheRealNamesStay",
     .Plant =
         [](HostileNamesTest& t) {
           t.Stray("ul.cfg ");
           t.Stray("{first} ");
         },
     .Act = [](HostileNamesTest& t) { t.RestoreSpace(); },
     .Listed = {"First Game", "Second Game"},
     .Files = {"ul.cfg", "{first}", "{second}"},
     .Gone = {"ul.cfg ", "{first} "}},
    {.Name = "APartLinkedToAReadOnlyFileOutsideIsDeletedAsALink",
     .Plant = [](HostileNamesTest& t) { t.Link("{first}", t.Target()); },
     .Act = [](HostileNamesTest& t) { t.Delete({0}); },
     .Listed = {"Second Game"},
     .Files = {"ul.cfg", "ul-old.cfg", "{second}"},
     .Gone = {"{first}"}},
    {.Name = "AStrayLinkIsRemovedByRestoreSpace",
     .Plant = [](HostileNamesTest& t) { t.Link("ul.stray", t.Target()); },
     .Act = [](HostileNamesTest& t) { t.RestoreSpace(); },
     .Listed = {"First Game", "Second Game"},
     .Files = {"ul.cfg", "{first}", "{second}"},
     .Gone = {"ul.stray"}},
    {.Name = "ADanglingStrayLinkIsRemovedByRestoreSpace",
     .Plant = [](HostileNamesTest& t) { t.Link("ul.dangling", t.Nowhere()); },
     .Act = [](HostileNamesTest& t) { t.RestoreSpace(); },
     .Listed = {"First Game", "Second Game"},
     .Files = {"ul.cfg", "{first}", "{second}"},
     .Gone = {"ul.dangling"}},
    {.Name = "TheListALinkGoesAsALinkWithTheLastGame",
     .Plant =
         [](HostileNamesTest& t) {
           t.SetOutside(MakeGamesList({kFirst, kSecond}));
           t.Link("ul.cfg", t.Target());
         },
     .Act =
         [](HostileNamesTest& t) {
           t.Delete({0, 1});
         },
     .Listed = {},
     .Gone = {"ul.cfg", "{first}", "{second}"}},
    {.Name = "TheSafetyCopyALinkIsReplacedAtARewrite",
     .Plant = [](HostileNamesTest& t) { t.Link("ul-old.cfg", t.Target()); },
     .Act = [](HostileNamesTest& t) { t.Delete({1}); },
     .Listed = {"First Game"},
     .Files = {"ul.cfg", "ul-old.cfg", "{first}"},
     .Gone = {"{second}"}},
    {.Name = "APartLinkedOutsideIsRenamedAsALink",
     .Plant =
         [](HostileNamesTest& t) {
           t.Link("{first}", t.Target());
           t.Link("ul-old.cfg", t.Target());
         },
     .Act = [](HostileNamesTest& t) { t.Rename(0, kRenamed.Name); },
     .Listed = {"Renamed Game", "Second Game"},
     .Files = {"ul.cfg", "ul-old.cfg", "{second}"},
     .Links = {"{renamed}"},
     .Gone = {"{first}"}},
    {.Name = "ADanglingLinkAtTheNewPartNameStopsTheRename",
     .Plant = [](HostileNamesTest& t) { t.Link("{renamed}", t.Nowhere()); },
     .Act = [](HostileNamesTest& t) { t.Rename(0, kRenamed.Name); },
     .Listed = {"First Game", "Second Game"},
     .Files = {"ul.cfg", "{first}", "{second}"},
     .Kept = {"{renamed}"},
     .Notices = {kWriteFailedText}},

    // Copy and Move of the first game to T:\dest\; the part is created where nothing has its
    // name, else beside it, and put in place over the entry of its name.
    {.Name = "ACopyOverADanglingLinkAtThePartNameCreatesNothingElsewhere",
     .Plant = [](HostileNamesTest& t) { t.Link("../dest/{first}", t.Nowhere()); },
     .Act = [](HostileNamesTest& t) { t.Copy(); },
     .Listed = {"First Game", "Second Game"},
     .Stored = {"First Game"},
     .Files = {"{first}", "../dest/{first}"},
     .History = kCopiedEntry},
    {.Name = "ACopyOverALinkAtThePartNameLeavesTheFileItLeadsTo",
     .Plant =
         [](HostileNamesTest& t) {
           t.SetOutside(kOutsideBytes, kWritableMode);
           t.Link("../dest/{first}", t.Target());
         },
     .Act = [](HostileNamesTest& t) { t.Copy(); },
     .Listed = {"First Game", "Second Game"},
     .Stored = {"First Game"},
     .Files = {"{first}", "../dest/{first}"},
     .History = kCopiedEntry},
    {.Name = "AnOverwriteOfAListedPartLinkedToAReadOnlyFileReplacesTheLink",
     .Plant =
         [](HostileNamesTest& t) {
           t.ListOldFirstAtDestination();
           t.SetOutside(kOldPartBytes);
           t.Link("../dest/{first}", t.Target());
         },
     .Act = [](HostileNamesTest& t) { t.Copy(); },
     .Listed = {"First Game", "Second Game"},
     .Stored = {"Delta", "First Game"},
     .Files = {"../dest/{first}"},
     .History = kCopiedEntry},
    // The name an Overwrite once wrote the new part under, and one of the form a job's temporary
    // files have now: neither is written to, followed or taken over.
    {.Name = "AnOverwriteLeavesPendingNamesLinkedOutsideAlone",
     .Plant =
         [](HostileNamesTest& t) {
           t.ListOldFirstAtDestination();
           t.SetOutside(kOutsideBytes, kWritableMode);
           t.Link("../dest/{first}.tmp", t.Target());
           t.Link("../dest/" + kTempFormName, t.Target());
         },
     .Act = [](HostileNamesTest& t) { t.Copy(); },
     .Listed = {"First Game", "Second Game"},
     .Stored = {"Delta", "First Game"},
     .Files = {"../dest/{first}"},
     .Kept = {"../dest/{first}.tmp", "../dest/" + kTempFormName},
     .History = kCopiedEntry},
    {.Name = "AnOverwriteIsNotStoppedByADirectoryOrAReadOnlyFileAtAPendingName",
     .Plant =
         [](HostileNamesTest& t) {
           t.ListOldFirstAtDestination();
           std::filesystem::create_directory(t.Host("../dest/{first}.tmp"));
           WriteBytes(t.Host("../dest/" + kTempFormName), "the user's own");
           chmod(t.Host("../dest/" + kTempFormName).c_str(), kReadOnlyMode);
         },
     .Act = [](HostileNamesTest& t) { t.Copy(); },
     .Listed = {"First Game", "Second Game"},
     .Stored = {"Delta", "First Game"},
     .Files = {"../dest/{first}"},
     .Kept = {"../dest/{first}.tmp", "../dest/" + kTempFormName},
     .History = kCopiedEntry},
    {.Name = "ACopyIntoAListLinkedToAReadOnlyFileReplacesTheLink",
     .Plant =
         [](HostileNamesTest& t) {
           t.SetOutside(MakeGamesList({kDelta}));
           t.Link("../dest/ul.cfg", t.Target());
         },
     .Act = [](HostileNamesTest& t) { t.Copy(); },
     .Listed = {"First Game", "Second Game"},
     .Stored = {"Delta", "First Game"},
     .Files = {"../dest/{first}", "../dest/ul.cfg"},
     .History = kCopiedEntry},
    // The part is read through the link; the delete then takes the link alone.
    {.Name = "AMoveOfAPartLinkedToAReadOnlyFileDeletesTheLink",
     .Plant =
         [](HostileNamesTest& t) {
           t.SetOutside(PartData(kFirst, 0, kFirstSize));
           t.Link("{first}", t.Target());
         },
     .Act = [](HostileNamesTest& t) { t.Move(); },
     .Listed = {"Second Game"},
     .Stored = {"First Game"},
     .Files = {"ul.cfg", "{second}", "../dest/{first}"},
     .Gone = {"{first}"},
     .History = kCopiedEntry},

    // The recovery of T:\games\, where Lost Game's part is named by no list.
    {.Name = "ARecoveredPartLinkedToAReadOnlyFileIsRenamedAsALink",
     .Plant = [](HostileNamesTest& t) { t.Link("{lost}", t.Target()); },
     .Act = [](HostileNamesTest& t) { t.Recover(); },
     .Listed = {"First Game", "Second Game", "GAME0"},
     .Files = {"ul.cfg", "{first}", "{second}"},
     .Links = {"{game0}"},
     .Gone = {"{lost}"}},
    {.Name = "ADanglingLinkWithAFirstPartNameIsNotRecovered",
     .Plant = [](HostileNamesTest& t) { t.Link("{lost}", t.Nowhere()); },
     .Act = [](HostileNamesTest& t) { t.Recover(); },
     .Listed = {"First Game", "Second Game"},
     .Files = {"ul.cfg", "{first}", "{second}"},
     .Kept = {"{lost}"},
     .Gone = {"{game0}"}},
    {.Name = "StraysNamedLikePartsWithASpaceAtTheEndAreNotRecovered",
     .Plant =
         [](HostileNamesTest& t) {
           t.Stray("{first} ");
           t.Stray("{lost} ");
         },
     .Act = [](HostileNamesTest& t) { t.Recover(); },
     .Listed = {"First Game", "Second Game"},
     .Files = {"ul.cfg", "{first}", "{second}"},
     .Kept = {"{first} ", "{lost} "},
     .Gone = {"{lost}", "{game0}"}},
    // The list is rewritten (the listed games' state bytes, then the recovered game); the safety
    // copy, which the recovery reads, is left as it is.
    {.Name = "ARecoveryReplacesListsLinkedToAReadOnlyFile",
     .Plant =
         [](HostileNamesTest& t) {
           t.SetOutside(MakeGamesList({kFirst, kSecond}));
           t.Link("ul.cfg", t.Target());
           t.Link("ul-old.cfg", t.Target());
           t.Stray("{lost}");
         },
     .Act = [](HostileNamesTest& t) { t.Recover(); },
     .Listed = {"First Game", "Second Game", "GAME0"},
     .Files = {"ul.cfg", "{first}", "{second}", "{game0}"},
     .Kept = {"ul-old.cfg"},
     .Gone = {"{lost}"}},

    // The image cut into T:\games\: its part is created under the name without an id, then
    // renamed to the one with the boot line's id.
    {.Name = "ACutOverALinkAtThePartNameLeavesTheFileItLeadsTo",
     .Plant = [](HostileNamesTest& t) { t.Link("{iso}", t.Target()); },
     .Act = [](HostileNamesTest& t) { t.CutImage(); },
     .Listed = {"First Game", "Second Game", "Third"},
     .Files = {"ul.cfg", "{first}", "{second}", "{iso}"},
     .Gone = {"{isofirst}"},
     .History = kCutEntry},
    {.Name = "AnOverwritingCutOfAListedPartLinkedToAReadOnlyFileReplacesTheLink",
     .Plant =
         [](HostileNamesTest& t) {
           WriteBytes(t.Host("ul.cfg"), MakeGamesList({kFirst, kSecond, kOldIsoGame}));
           t.SetOutside(kOldPartBytes);
           t.Link("{iso}", t.Target());
           t.AnswerOverwrite();
         },
     .Act = [](HostileNamesTest& t) { t.CutImage(); },
     .Listed = {"First Game", "Second Game", "Third"},
     .Files = {"ul.cfg", "{first}", "{second}", "{iso}"},
     .Gone = {"{isofirst}"},
     .History = kCutEntry},
    {.Name = "ACutOverDanglingLinksAtThePartNamesCreatesNothingElsewhere",
     .Plant =
         [](HostileNamesTest& t) {
           t.Link("{isofirst}", t.Nowhere());
           t.Link("{iso}", t.Nowhere());
         },
     .Act = [](HostileNamesTest& t) { t.CutImage(); },
     .Listed = {"First Game", "Second Game", "Third"},
     .Files = {"ul.cfg", "{first}", "{second}", "{iso}"},
     .Kept = {"{isofirst}"},
     .History = kCutEntry},
};

TEST_P(HostileNamesTest, TouchesNothingButItsOwnFiles) {
  const HostileCase& c = GetParam();
  c.Plant(*this);
  std::vector<std::string> planted;
  for (const std::string& name : c.Kept) planted.push_back(Describe(Host(name)));
  InHandler([] { LoadGamesListFile(GamesListPath); });
  UnlockMainControls();
  TakeNotices();
  const auto leftovers = Leftovers();
  c.Act(*this);
  EXPECT_EQ(TakeNotices(), c.Notices);
  EXPECT_EQ(ListedGames(), c.Listed);
  for (const std::string& line : Form1->ListBox1->Lines()) {
    EXPECT_FALSE(IsBadGameLine(line)) << line;
  }
  EXPECT_EQ(LoaderGameNames(ReadBytes(drive_.Host("dest/ul.cfg"))), c.Stored);
  for (const std::string& name : c.Files) {
    EXPECT_TRUE(IsRegularFile(Host(name))) << name;
    const std::string bytes = ExpectedPartBytes(name);
    if (!bytes.empty()) {
      EXPECT_TRUE(ReadBytes(Host(name)) == bytes) << name << " holds other bytes";
    }
  }
  for (const std::string& name : c.Links) EXPECT_TRUE(IsLink(Host(name))) << name;
  for (size_t i = 0; i < c.Kept.size(); ++i) {
    EXPECT_EQ(Describe(Host(c.Kept[i])), planted[i]) << c.Kept[i];
  }
  for (const std::string& name : c.Gone) EXPECT_EQ(Describe(Host(name)), "nothing") << name;
  EXPECT_EQ(Form1->ListBox5->Lines(), ExpandHistory(c.History));
  EXPECT_EQ(Leftovers(), leftovers);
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
