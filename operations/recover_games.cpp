#include "operations/recover_games.h"

#include <cstdint>
#include <vector>

#include "operations/copy_dialog.h"
#include "operations/default_game_name.h"
#include "operations/first_part_name.h"
#include "operations/game_parts_probe.h"
#include "operations/match_first_part.h"
#include "operations/name_clash.h"
#include "platform/rtl/attributes.h"
#include "platform/rtl/dir_names.h"
#include "platform/rtl/file_ops.h"
#include "platform/rtl/find_files.h"
#include "platform/rtl/io_result.h"
#include "platform/rtl/text.h"
#include "platform/rtl/untyped_file.h"
#include "platform/ui/application.h"
#include "storage/files.h"
#include "storage/game_record.h"
#include "storage/games_list_file.h"
#include "storage/name_hash.h"
#include "storage/plain_text.h"
#include "storage/record_listing.h"
#include "storage/sizes.h"
#include "window/drive_lists.h"
#include "window/games_list.h"
#include "window/main_controls_lock.h"
#include "window/main_window.h"
#include "window/notices.h"

namespace {

const std::string kFirstPartPattern = "ul.*.00";
// The first parts that the passes take: hidden and system files and directories are left out.
constexpr int kFirstPartAttr = rtl::faReadOnly | rtl::faArchive;
constexpr int kPercentWidth = 3;

// The directory that "Analyze" took, with a trailing backslash: recovered, then offered to load.
std::string RecoverDir;
// The run's state, which the progress panel shows: its directory (empty until the run takes
// it) and its figures.
std::string RunDir;
int32_t TotalNames = 0;
int32_t AnalysedNames = 0;
int32_t RecoveredGames = 0;
int32_t NotRecoverable = 0;

// A games-list file with records in it; a missing one measures 4294967295.
bool HasGamesListRecords(const std::string& path) {
  return rtl::FileExists(path) && GetFileSize64(path) > 0;
}

// An empty ul.cfg where there is none; whether it could be made is not checked, since the first
// record stored creates it anyway or reports that it cannot.
void CreateEmptyGamesList(const std::string& path) {
  if (rtl::FileExists(path)) return;
  rtl::File file;
  rtl::AssignFile(file, path);
  rtl::Rewrite(file);
  if (rtl::IOResult() == 0) rtl::CloseFile(file);
  rtl::IOResult();
}

// The first parts among the directory's entries, in the order of the search.
void ListFirstParts(const std::string& dir) {
  ui::ListBox& names = *Form1->ListBox7;
  names.Clear();
  rtl::SearchRec entry;
  for (int found = rtl::FindFirst(dir + kFirstPartPattern, kFirstPartAttr, entry); found == 0;
       found = rtl::FindNext(entry)) {
    names.Add(entry.Name);
  }
  rtl::FindClose(entry);
}

// The loaded list's directory, letter case ignored, also when reached under another drive
// letter or path: its table must be read again after records were stored there.
bool IsLoadedDirectory(const std::string& dir) {
  return !GamesDir.empty() && IsGamesDirectory(dir);
}

// A run of the loaded directory may have stored records before the failure: the table is read
// again, or the next Sort, Delete or Move would write the list back without them.
void EndRecoveryWithNotice() {
  Form1->Panel43->Visible = false;
  ShowNotice();
  if (IsLoadedDirectory(RunDir)) ReloadGamesList();
}

// Every name dealt with by the first two passes: the run ends here.
bool EndWhenNoNamesLeft() {
  if (Form1->ListBox7->Count() > 0) return false;
  EnableRecoverCloseButton();
  AnalysedNames = TotalNames;
  ShowRecoverProgress();
  return true;
}

// Appends the records a pass gathered in one rewrite of ul.cfg: stored one at a time, every
// record would write the whole list again. False, with notice 4 pending, when they could not be.
bool StoreRecoveredRecords(const std::string& dir, const std::vector<GameRecord>& records) {
  if (records.empty()) return true;
  NoticeCode = kNoticeNone;
  AppendGameRecords(dir, records);
  return NoticeCode == kNoticeNone;
}

// Takes every name whose game the record listing describes out of the names left, telling
// Matched the listing's line; the list is written back once, as taking thousands of names one
// at a time from its front would move the rest each time.
template <typename Matched>
void TakeListedGames(const std::string& dir, Matched matched) {
  IndexRecordListing();
  ui::ListBox& names = *Form1->ListBox7;
  const std::vector<std::string> listed = names.Lines();
  std::vector<std::string> left;
  for (const std::string& name : listed) {
    const int line = MatchFirstPartToListing(dir, name);
    if (line == kNoListedLine) {
      left.push_back(name);
      continue;
    }
    matched(line);
    ++AnalysedNames;
    ShowRecoverProgress();
  }
  names.Clear();
  for (const std::string& name : left) names.Add(name);
}

// Pass 1: the games that ul.cfg describes are set aside, and ul.cfg is rewritten from its own
// records with their state bytes repaired. False when the rewrite failed and the run ended.
bool SetAsideListedGames(const std::string& dir) {
  TakeListedGames(dir, [](int) {});
  OverwriteFlag = 1;
  NoticeCode = kNoticeNone;
  GameRecord none{};
  StoreGameRecord(dir, none, -1);
  if (NoticeCode == kNoticeNone) return true;
  EndRecoveryWithNotice();
  return false;
}

// Pass 2: the games that ul-old.cfg still describes get their old records back. False when the
// records could not be stored and the run ended.
bool RestoreSafetyCopyGames(const std::string& dir) {
  LoadRecordListing(dir, true);
  std::vector<GameRecord> records;
  TakeListedGames(dir, [&records](int line) {
    records.push_back(GetListedRecord(line));
    ++RecoveredGames;
  });
  if (StoreRecoveredRecords(dir, records)) return true;
  EndRecoveryWithNotice();
  return false;
}

// A game of pass 3 whose parts were renamed to a default name, until its record is stored.
struct RenamedGame {
  std::string NewName;
  std::vector<std::string> PartNames;  // before the rename
  std::string GameId;
};

// Renames one complete game's parts to a free default name and gathers the record that names
// them; a game whose parts cannot all be renamed is left as it was. True when renamed.
bool RenameDefaultNamedGame(const std::string& dir, const std::string& name, const ProbedGame& game,
                            std::vector<GameRecord>& records, std::vector<RenamedGame>& renamed) {
  RenamedGame moved{"", game.PartNames, GetFirstPartGameId(name)};
  FindFreeDefaultGameName(moved.NewName);
  if (!RenameRecoveredGameParts(dir, moved.NewName, moved.PartNames, moved.GameId)) return false;
  GameRecord rec;
  BuildGameRecord(moved.NewName, game.PartCount, game.MediaType, moved.GameId, rec);
  records.push_back(rec);
  renamed.push_back(std::move(moved));
  return true;
}

// Pass 3: every other complete game under a default name. Names of neither first-part form
// (one with a wildcard, which the load cannot find) stay as they are and count as not
// recoverable. The default names pass over every entry of the directory. When the records cannot be
// stored the parts get their old names back: no game is left with parts that no record names under
// a name the user never gave it.
void RegisterRemainingGames(const std::string& dir) {
  CollectTakenDefaultNames(dir);
  ui::ListBox& names = *Form1->ListBox7;
  NotRecoverable = names.Count();
  std::vector<GameRecord> records;
  std::vector<RenamedGame> renamed;
  for (int i = 0; i < names.Count(); ++i) {
    const std::string name = names.Item(i);
    const ProbedGame game = IsFirstPartName(name) ? ProbeGameParts(dir, name) : ProbedGame{};
    if (game.Complete && RenameDefaultNamedGame(dir, name, game, records, renamed)) {
      ++RecoveredGames;
      --NotRecoverable;
    }
    ++AnalysedNames;
    ShowRecoverProgress();
  }
  if (!StoreRecoveredRecords(dir, records)) {
    for (const RenamedGame& game : renamed) {
      UndoRecoveredGameRenames(dir, game.NewName, game.PartNames, game.GameId);
    }
    EndRecoveryWithNotice();
    return;
  }
  EnableRecoverCloseButton();
  ShowRecoverProgress();
}

}  // namespace

bool DirHasFirstParts(const std::string& dir) {
  rtl::SearchRec rec;
  const bool found =
      rtl::FindFirst(AddTrailingBackslash(dir) + kFirstPartPattern, rtl::faAnyFile, rec) == 0;
  rtl::FindClose(rec);
  return found;
}

void UpdateRecoverPossibility() {
  const bool possible = DirHasFirstParts(Form1->DirectoryListBox6->Directory());
  Form1->Label105->Caption = possible ? "Yes" : "No";
  Form1->Button51->Enabled = possible;
}

void RecoverGamesInDir() {
  TotalNames = 0;
  AnalysedNames = 0;
  RecoveredGames = 0;
  NotRecoverable = 0;
  RunDir.clear();
  // A notice left by an earlier operation is not this run's: it would end the run part way.
  NoticeCode = kNoticeNone;
  Form1->Button34->Enabled = false;
  ShowRecoverProgress();
  RunDir = RecoverDir;
  const std::string dir = RunDir;
  const bool hasList = HasGamesListRecords(dir + kGamesListName);
  const bool hasSafetyCopy = HasGamesListRecords(dir + kSafetyCopyName);
  if (hasList) {
    LoadRecordListing(dir, false);
  } else {
    CreateEmptyGamesList(dir + kGamesListName);
  }
  // Every part looked up, and every default name's parts renamed, in one reading of the
  // directory's names.
  rtl::DirNamesScope dirNames(dir);
  ListFirstParts(dir);
  TotalNames = Form1->ListBox7->Count();
  ShowRecoverProgress();
  if (hasList && HasRecordListing() && !SetAsideListedGames(dir)) return;
  if (EndWhenNoNamesLeft()) return;
  if (hasSafetyCopy && !RestoreSafetyCopyGames(dir)) return;
  if (EndWhenNoNamesLeft()) return;
  RegisterRemainingGames(dir);
}

void ShowRecoverProgress() {
  Form1->Label123->Caption = RunDir;
  Form1->Label120->Caption = rtl::IntToStr(RecoveredGames);
  Form1->Label121->Caption = rtl::IntToStr(NotRecoverable);
  Form1->Label122->Caption = rtl::IntToStr(TotalNames);
  const int percent = ComputePercent(TotalNames, AnalysedNames);
  std::string number = rtl::IntToStr(percent);
  if (rtl::Length(number) < kPercentWidth) number.insert(0, kPercentWidth - number.size(), ' ');
  Form1->Label117->Caption = number + " %";
  Form1->ProgressBar3->SetPosition(percent);
}

// The run has ended: its "Close" is what the user answers now.
void EnableRecoverCloseButton() {
  Form1->Button34->Enabled = true;
  ui::FocusFirstButton(*Form1->Panel43);
}

// Utils > "Recover games".
void TForm1::Recuperarjuegos1Click() {
  LockMainControls();
  FillDriveLists();
  Panel40->Visible = true;
  ComboBoxEx6->SetFocus();
  UpdateRecoverPossibility();
}

void TForm1::DirectoryListBox6Change() {
  UpdateRecoverPossibility();
}

void TForm1::DirectoryListBox6Click() {}

void TForm1::Button52Click() {
  Panel40->Visible = false;
  UnlockMainControls();
}

// "Analyze". The directory is taken before the drive lists are refilled: a directory removed
// meanwhile would move the list to a drive's root, which would then be "recovered".
void TForm1::Button51Click() {
  RecoverDir = AddTrailingBackslash(DirectoryListBox6->Directory());
  BuildCrcTable();
  ui::Application.ProcessMessages();
  FillDriveLists();
  Panel40->Visible = false;
  if (!rtl::DirectoryExists(RecoverDir)) {
    NoticeCode = NoticeDirectoryGone;
    ShowNotice();
    return;
  }
  Panel43->Visible = true;
  RecoverGamesInDir();
}

void TForm1::Button34Click() {
  Panel43->Visible = false;
  Panel47->Visible = true;
  ui::FocusFirstButton(*Panel47);
}

// "Ignore". Recovered into the loaded directory, the games table no longer matches ul.cfg: the
// next Sort, Delete or Move would rewrite it, and its safety copy, without the recovered games.
void TForm1::Button63Click() {
  Panel47->Visible = false;
  if (IsLoadedDirectory(RecoverDir)) ReloadGamesList();
  UnlockMainControls();
}

// "Load": the recovered directory's ul.cfg through the open dialog's Load, as if chosen there.
// Without a ul.cfg (it could not be made, or was removed meanwhile) there is nothing to choose:
// the load's notice for a missing list is shown and the list open before stays as it was.
void TForm1::Button62Click() {
  ListBox1->Visible = true;
  FillDriveLists();
  Panel47->Visible = false;
  ui::Application.ProcessMessages();
  const std::string path = RecoverDir + kGamesListName;
  bool chosen = rtl::FileExists(path);
  if (chosen) {
    FileListBox1->SetFileName(path);
    chosen = !FileListBox1->FileName().empty();
  }
  if (!chosen) {
    NoticeCode = NoticeReadFailed;
    ShowNotice();
    return;
  }
  Button19Click();
  UnlockMainControls();
}
