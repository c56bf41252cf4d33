#include "operations/restore_space.h"

#include <unordered_set>

#include "platform/rtl/attributes.h"
#include "platform/rtl/dir_names.h"
#include "platform/rtl/find_files.h"
#include "platform/rtl/text.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "storage/files.h"
#include "storage/game_line.h"
#include "storage/games_list_file.h"
#include "storage/name_hash.h"
#include "storage/plain_text.h"
#include "storage/sizes.h"
#include "window/games_list.h"
#include "window/main_controls_lock.h"
#include "window/main_window.h"
#include "window/notices.h"
#include "window/status_line.h"

namespace {

// Hidden stray files are found; system files and directories are left out.
constexpr int kScanAttr = rtl::faReadOnly | rtl::faHidden | rtl::faArchive;
constexpr int kHundredths = 100;

// Counters of the last scan, read by the analysis after it.
int32_t AllFiles = 0;
int32_t GameFiles = 0;
int32_t EmptyFiles = 0;
int64_t StrayBytes = 0;
// Set by a restoring scan when a file it meant to delete is still there.
bool FilesLeft = false;

// The upper-cased part bases of the OK lines of the games table, taken once per scan: every file
// found is looked up in it.
std::unordered_set<std::string> OkPartBases;

void CollectOkPartBases() {
  OkPartBases.clear();
  for (const std::string& line : Form1->ListBox1->Lines()) {
    if (IsBadGameLine(line)) continue;
    const std::string base = GetGameLinePartBaseName(line);
    if (!base.empty()) OkPartBases.insert(UpperCaseAscii(base));
  }
}

// True when an OK line of the games table names its parts with Base (letter case ignored).
bool IsOkGamePartBase(const std::string& base) {
  return OkPartBases.count(UpperCaseAscii(base)) != 0;
}

// Only a failed delete is looked at again: whether the file is still there.
void DeleteStrayFile(const std::string& path) {
  if (!ForceDeleteFile(path) && FileOrLinkExists(path)) FilesLeft = true;
}

// Part 00 of each BAD game, should the scan have left it. A BAD line without a part name, or
// with the part name of an OK line (a game listed twice, one copy damaged), would send the
// delete to a file that is no part or to a part of a game that is kept.
void DeleteBadGamesFirstParts() {
  ui::ListBox& games = *Form1->ListBox1;
  const int count = games.Count();
  for (int i = 0; i < count; ++i) {
    const std::string line = games.Item(i);
    if (!IsBadGameLine(line)) continue;
    std::string base = GetGameLinePartBaseName(line);
    if (base.empty() || IsOkGamePartBase(base)) continue;
    std::string partsMap;
    CheckGameParts(kDeleteParts, partsMap, base, GamesDir, GetGameLinePartCount(line));
    if (NoticeCode == NoticeDeleteFailed) FilesLeft = true;
  }
  // The missing parts that these checks report are the ones just deleted.
  NoticeCode = kNoticeNone;
}

}  // namespace

void ScanLostSpace(bool restore) {
  AllFiles = 0;
  GameFiles = 0;
  EmptyFiles = 0;
  StrayBytes = 0;
  FilesLeft = false;
  Form1->Panel30->Visible = true;
  ui::Application.ProcessMessages();
  CollectOkPartBases();
  // The BAD games' first parts mostly went with the strays: each one missed, and each failed
  // delete looked at again, would read the whole directory.
  rtl::DirNamesScope dirNames(GamesDir);
  rtl::SearchRec rec;
  for (int found = rtl::FindFirst(GamesDir + "ul.*", kScanAttr, rec); found == 0;
       found = rtl::FindNext(rec)) {
    ++AllFiles;
    const std::string path = GamesDir + rec.Name;
    // The search has measured the entry it found under exactly this name.
    const int64_t size = rec.Size;
    if (size > 0 && IsListedGameFile(rec.Name)) {
      ++GameFiles;
      continue;
    }
    if (restore) DeleteStrayFile(path);
    if (size == 0) {
      ++EmptyFiles;
    } else {
      StrayBytes += size;
    }
  }
  rtl::FindClose(rec);
  if (restore) DeleteBadGamesFirstParts();
  Form1->Panel30->Visible = false;
}

bool IsListedGameFile(const std::string& name) {
  if (rtl::SameText(name, kGamesListName) || rtl::SameText(name, kSafetyCopyName)) return true;
  return IsOkGamePartBase(rtl::Copy(name, 1, rtl::Length(name) - kPartSuffixLength));
}

// In whole hundredths: a quotient in floating point could fall on either side of a half.
std::string FormatLostSpace(int64_t bytes) {
  const int64_t whole = bytes / PartSize;
  const int64_t rest = bytes % PartSize;
  const int64_t hundredths = whole * kHundredths + (rest * kHundredths + PartSize / 2) / PartSize;
  const int64_t fraction = hundredths % kHundredths;
  return rtl::IntToStr(hundredths / kHundredths) + "." + (fraction < 10 ? "0" : "") +
         rtl::IntToStr(fraction) + " G";
}

// "Rest. Spc.": the analysis. The decision rests on the list as the disk holds it now: games
// recovered into this directory since the load, or written by another program, would else
// count as stray and be deleted.
void TForm1::Button10Click() {
  // The user chose this with the games as they are: no notice of their errors, no lost place.
  ReloadGamesListQuietly();
  // Without a games table every part would look stray; the load has said why it has none.
  if (ListBox1->Count() == 0) return;
  LockMainControls();
  Button13->Enabled = true;
  Panel3->Visible = true;
  ScanLostSpace(false);
  Label12->Caption = "Analyzed";
  Label40->Caption = rtl::IntToStr(GameFiles);
  Label41->Caption = rtl::IntToStr(AllFiles - GameFiles - EmptyFiles);
  Label42->Caption = FormatLostSpace(StrayBytes);
  Label45->Caption = FormatFreeSpace(GamesDir);
  Label47->Caption = "[ " + rtl::Copy(GamesDir, 1, 2) + " ]";
  Label52->Caption = rtl::IntToStr(EmptyFiles);
  if (StrayBytes == 0 && EmptyFiles == 0) Button13->Enabled = false;
  // Only now is it settled whether "Restore space now" can be pressed.
  ui::FocusFirstButton(*Panel3);
  Panel3->Repaint();
}

// "Restore space now". The main controls stay locked throughout: the scan and the reload let
// input through, and a Delete, Sort or Reload run then would change the table being walked.
void TForm1::Button13Click() {
  Panel3->Visible = false;
  ScanLostSpace(true);
  ReloadGamesList();
  // The reload unlocks once it has read the games.
  LockMainControls();
  NoticeCode = kNoticeNone;
  RefreshStatusLine();
  if (FilesLeft) {
    // Its "Close" unlocks.
    NoticeCode = NoticeDeleteFailed;
    ShowNotice();
    return;
  }
  Panel7->Visible = true;
  ui::FocusFirstButton(*Panel7);
}

void TForm1::Button14Click() {
  UnlockMainControls();
  Panel3->Visible = false;
}

void TForm1::Button15Click() {
  Panel7->Visible = false;
  UnlockMainControls();
}
