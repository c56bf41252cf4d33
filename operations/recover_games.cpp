#include "operations/recover_games.h"

#include <cstdint>

#include "operations/copy_dialog.h"
#include "operations/default_game_name.h"
#include "operations/first_part_name.h"
#include "operations/game_parts_probe.h"
#include "operations/match_first_part.h"
#include "operations/name_clash.h"
#include "platform/rtl/attributes.h"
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

void ListFirstParts(const std::string& dir) {
  ui::ListBox& names = *Form1->ListBox7;
  names.Clear();
  rtl::SearchRec rec;
  for (int found = rtl::FindFirst(dir + kFirstPartPattern, kFirstPartAttr, rec); found == 0;
       found = rtl::FindNext(rec)) {
    names.Add(rec.Name);
  }
  rtl::FindClose(rec);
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

// Pass 1: the games that ul.cfg describes are set aside, and ul.cfg is rewritten from its own
// records with their state bytes repaired. False when the rewrite failed and the run ended.
bool SetAsideListedGames(const std::string& dir) {
  ui::ListBox& names = *Form1->ListBox7;
  int i = 0;
  while (i < names.Count()) {
    if (MatchFirstPartToListing(dir, names.Item(i), kMatchOnly)) {
      names.Delete(i);
      ++AnalysedNames;
      ShowRecoverProgress();
    } else {
      ++i;
    }
  }
  OverwriteFlag = 1;
  NoticeCode = kNoticeNone;
  GameRecord none{};
  StoreGameRecord(dir, none, -1);
  if (NoticeCode == kNoticeNone) return true;
  EndRecoveryWithNotice();
  return false;
}

// Pass 2: the games that ul-old.cfg still describes get their old records back. False when a
// record could not be stored and the run ended.
bool RestoreSafetyCopyGames(const std::string& dir) {
  LoadRecordListing(dir, true);
  ui::ListBox& names = *Form1->ListBox7;
  int i = 0;
  while (i < names.Count()) {
    if (!MatchFirstPartToListing(dir, names.Item(i), kMatchAndStore)) {
      ++i;
      continue;
    }
    if (NoticeCode != kNoticeNone) {
      EndRecoveryWithNotice();
      return false;
    }
    names.Delete(i);
    ++AnalysedNames;
    ++RecoveredGames;
    ShowRecoverProgress();
  }
  return true;
}

// Registers one complete game under a free default name. The record is stored only when every
// part was renamed, and the parts get their names back when it cannot be: a game is never left
// half renamed, nor with a record that names parts it does not have. False when the record could
// not be stored (notice 4 pending); Recovered says whether the game was registered.
bool RegisterDefaultNamedGame(const std::string& dir, const std::string& name, uint8_t partCount,
                              uint8_t mediaType, bool& recovered) {
  recovered = false;
  std::string newName;
  FindFreeDefaultGameName(dir, newName);
  const std::string gameId = GetFirstPartGameId(name);
  GameRecord rec;
  BuildGameRecord(newName, partCount, mediaType, gameId, rec);
  if (!RenameRecoveredGameParts(dir, newName, name, partCount, gameId)) return true;
  OverwriteFlag = 0;
  NoticeCode = kNoticeNone;
  StoreGameRecord(dir, rec, -1);
  if (NoticeCode != kNoticeNone) {
    UndoRecoveredGameRenames(dir, newName, name, partCount, gameId);
    return false;
  }
  recovered = true;
  return true;
}

// Pass 3: every other complete game under a default name. Names of neither first-part form
// stay as they are and count as not recoverable.
void RegisterRemainingGames(const std::string& dir) {
  ui::ListBox& names = *Form1->ListBox7;
  NotRecoverable = names.Count();
  for (int i = 0; i < names.Count(); ++i) {
    const std::string name = names.Item(i);
    uint8_t partCount = 0;
    uint8_t mediaType = 0;
    if (IsFirstPartName(name) && ProbeGameParts(dir + name, partCount, mediaType)) {
      bool recovered = false;
      if (!RegisterDefaultNamedGame(dir, name, partCount, mediaType, recovered)) {
        EndRecoveryWithNotice();
        return;
      }
      if (recovered) {
        ++RecoveredGames;
        --NotRecoverable;
      }
    }
    ++AnalysedNames;
    ShowRecoverProgress();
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

void EnableRecoverCloseButton() {
  Form1->Button34->Enabled = true;
}

// Utils > "Recover games".
void TForm1::Recuperarjuegos1Click() {
  LockMainControls();
  FillDriveLists();
  Panel40->Visible = true;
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
