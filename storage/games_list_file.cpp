#include "storage/games_list_file.h"

#include <vector>

#include "operations/name_clash.h"
#include "platform/rtl/attributes.h"
#include "platform/rtl/dir_names.h"
#include "platform/rtl/file_ops.h"
#include "platform/rtl/io_result.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/text.h"
#include "platform/rtl/untyped_file.h"
#include "platform/ui/application.h"
#include "storage/files.h"
#include "storage/game_line.h"
#include "storage/name_hash.h"
#include "storage/record_listing.h"
#include "storage/sizes.h"
#include "storage/temp_file.h"
#include "window/games_list.h"
#include "window/main_window.h"
#include "window/notices.h"
#include "window/status_line.h"

namespace {

constexpr int kSafetyCopyAttr = rtl::faReadOnly | rtl::faHidden | rtl::faArchive;
// A file with any of these cannot be created over or truncated.
constexpr int kLockedAttr = rtl::faReadOnly | rtl::faHidden | rtl::faSysFile;
constexpr int kNoFile = -1;

// 1 until the first load has built the CRC table.
uint8_t CrcTablePending = 1;

bool IsLocked(int attr, int lockingAttr) {
  return attr != kNoFile && (attr & lockingAttr) != 0;
}

// Stops at the first failure: a short write (a full disk) or an error.
void WriteRecord(TempFile& temp, const GameRecord& rec, bool& whole) {
  if (!whole) return;
  int written = rtl::BlockWrite(temp.File, &rec, kRecordSize);
  whole = rtl::IOResult() == 0 && written == kRecordSize;
}

void ShowWriteFailed() {
  NoticeCode = NoticeWriteFailed;
  ShowNotice();
}

// Writes the record of every line of the games table.
void WriteGamesTable(TempFile& temp, bool& whole) {
  ui::ListBox* table = Form1->ListBox1;
  for (int i = 0; i < table->Count() && whole; ++i) WriteRecord(temp, GetGameLineRecord(i), whole);
}

// After an "Overwrite" with a listing, StoreGameRecord writes the listing back with the record in
// place of its line; otherwise it appends.
bool StoresInPlace() {
  return OverwriteFlag == 1 && HasRecordListing();
}

// Reads whole records into the games table; true when the file gave at least one and every
// read succeeded.
bool ReadGamesTable(const std::string& path, bool& errors) {
  rtl::File file;
  rtl::AssignFile(file, path);
  rtl::Reset(file);
  if (rtl::IOResult() != 0) return false;
  // Every game's parts are looked up in one reading of the directory's names.
  rtl::DirNamesScope dirNames(GamesDir);
  GameRecord rec;
  bool failed = false;
  // A tail of 1 to 63 bytes is no record: it is dropped, the records before it are read.
  while (ReadGameRecord(file, rec, failed)) {
    AddGameLine(rec);
    if (NoticeCode != kNoticeNone) errors = true;
  }
  rtl::CloseFile(file);
  rtl::IOResult();
  // A list cut short by a failed read is not shown: rewritten after a sort or a delete, it
  // would lose the games after the failure.
  if (failed) Form1->ListBox1->Clear();
  return !failed && Form1->ListBox1->Count() > 0;
}

}  // namespace

bool LoadGamesListFile(const std::string& path, bool reportGameErrors) {
  Form1->Panel5->Visible = false;
  if (CrcTablePending != 0) {
    CrcTablePending = 0;
    BuildCrcTable();
  }
  ui::ListBox* table = Form1->ListBox1;
  table->Clear();
  rtl::IOResult();
  bool errors = false;
  // A file without one whole record counts as empty, so a load never succeeds with no games.
  bool loaded = rtl::FileExists(path) && GetFileSize64(path) > 0 && ReadGamesTable(path, errors);
  if (loaded) {
    table->SetSelected(0, true);
    // Unreported, the last game's own code must not show either.
    if (errors) NoticeCode = reportGameErrors ? NoticeGamesWithErrors : kNoticeNone;
  } else {
    NoticeCode = NoticeReadFailed;
    ShowNotice();
  }
  Form1->Label9->Caption = FormatFreeSpace(path);
  Form1->Label7->Caption = "0";
  Form1->Label8->Caption = "0";
  Form1->Label5->Caption = "0";
  if (!rtl::FileExists(GamesDir + kSafetyCopyName)) WriteSafetyCopy(path);
  RefreshStatusLine();
  return loaded;
}

bool WriteGamesListFile(const std::string& path) {
  int attr = rtl::FileGetAttr(path);
  TempFile temp;
  // A locked ul.cfg stays as it is, as a failed create would leave it.
  if (IsLocked(attr, kLockedAttr) || !CreateTempFile(path, temp)) {
    ShowWriteFailed();
    return false;
  }
  ui::Application.ProcessMessages();
  bool whole = true;
  WriteGamesTable(temp, whole);
  if (!ReplaceWithTempFile(temp, path, whole, attr)) {
    ShowWriteFailed();
    return false;
  }
  WriteSafetyCopy(path);
  return true;
}

void WriteSafetyCopy(const std::string& path) {
  // Beside the list, whatever letter case the disk gives the list's own name.
  const std::string copy = rtl::ExtractFilePath(path) + kSafetyCopyName;
  int oldAttr = rtl::FileGetAttr(copy);
  // Writable again for the rewrite; the old attributes come back when it fails.
  rtl::FileSetAttr(copy, rtl::faArchive);
  TempFile temp;
  bool written = !IsLocked(rtl::FileGetAttr(copy), kLockedAttr) && CreateTempFile(copy, temp);
  if (written) {
    bool whole = true;
    WriteGamesTable(temp, whole);
    written = ReplaceWithTempFile(temp, copy, whole, kNoFile);
  }
  if (!written) {
    if (oldAttr != kNoFile) rtl::FileSetAttr(copy, oldAttr);
    ShowWriteFailed();
    return;
  }
  rtl::FileSetAttr(copy, kSafetyCopyAttr);
}

void StoreGameRecord(const std::string& dir, const GameRecord& record, int index) {
  if (!StoresInPlace()) {
    AppendGameRecords(dir, {record});
    return;
  }
  const std::string target = AddTrailingBackslash(dir) + kGamesListName;
  const int attr = rtl::FileGetAttr(target);
  // Creating over a locked file fails.
  TempFile temp;
  if (IsLocked(attr, kLockedAttr) || !CreateTempFile(target, temp)) {
    NoticeCode = NoticeWriteFailed;
    return;
  }
  bool whole = true;
  const int count = Form1->ListBox6->Count();
  for (int i = 0; i < count && whole; ++i) {
    WriteRecord(temp, i == index ? record : GetListedRecord(i), whole);
  }
  if (!ReplaceWithTempFile(temp, target, whole, attr)) NoticeCode = NoticeWriteFailed;
}

bool ReadWholeRecords(const std::string& path, std::vector<GameRecord>& records) {
  rtl::File source;
  rtl::AssignFile(source, path);
  rtl::Reset(source);
  if (rtl::IOResult() != 0) return false;
  GameRecord rec;
  bool failed = false;
  while (ReadGameRecord(source, rec, failed)) records.push_back(rec);
  rtl::CloseFile(source);
  rtl::IOResult();
  return !failed;
}

// An append is a rewrite too: the old records, then the new ones, put in place whole.
void AppendGameRecords(const std::string& dir, const std::vector<GameRecord>& records) {
  const std::string target = AddTrailingBackslash(dir) + kGamesListName;
  const int attr = rtl::FileGetAttr(target);
  // Appending to a read-only file fails.
  TempFile temp;
  if (IsLocked(attr, rtl::faReadOnly) || !CreateTempFile(target, temp)) {
    NoticeCode = NoticeWriteFailed;
    return;
  }
  std::vector<GameRecord> old;
  bool whole = attr == kNoFile || ReadWholeRecords(target, old);
  for (const GameRecord& rec : old) WriteRecord(temp, rec, whole);
  for (const GameRecord& rec : records) WriteRecord(temp, rec, whole);
  if (!ReplaceWithTempFile(temp, target, whole, attr)) NoticeCode = NoticeWriteFailed;
}

bool ReadGameRecord(rtl::File& file, GameRecord& rec, bool& failed) {
  // A code left pending elsewhere (a handler run while parts were checked) is not this read's.
  rtl::IOResult();
  int got = rtl::BlockRead(file, &rec, kRecordSize);
  if (rtl::IOResult() != 0) failed = true;
  return !failed && got == kRecordSize;
}

bool DirHasGamesListFile(const std::string& dir) {
  return rtl::FileExists(AddTrailingBackslash(dir) + kGamesListName);
}

bool TryStoreGameRecord(const std::string& dir, const GameRecord& record, int index) {
  const uint8_t pending = NoticeCode;
  NoticeCode = kNoticeNone;
  StoreGameRecord(dir, record, index);
  if (NoticeCode != kNoticeNone) return false;
  NoticeCode = pending;
  return true;
}

bool CanStoreGameRecord(const std::string& dir) {
  const std::string target = AddTrailingBackslash(dir) + kGamesListName;
  const int attr = rtl::FileGetAttr(target);
  const bool replacing = StoresInPlace();
  // What the store itself refuses: a locked file to create over, a read-only one to append to.
  if (IsLocked(attr, replacing ? kLockedAttr : rtl::faReadOnly)) return false;
  // The clash check has just listed the file: the listing is what the store writes back.
  const int64_t listed = attr == kNoFile ? 0 : Form1->ListBox6->Count();
  return CanWriteTempFile(target, (listed + (replacing ? 0 : 1)) * kRecordSize);
}
