#include "operations/copy_games.h"

#include <array>

#include "operations/copy_history.h"
#include "operations/name_clash.h"
#include "operations/progress_panel.h"
#include "operations/transfer_buffer.h"
#include "platform/rtl/attributes.h"
#include "platform/rtl/file_identity.h"
#include "platform/rtl/file_ops.h"
#include "platform/rtl/flush_directory.h"
#include "platform/rtl/io_result.h"
#include "platform/rtl/text.h"
#include "platform/rtl/untyped_file.h"
#include "platform/ui/application.h"
#include "storage/files.h"
#include "storage/game_line.h"
#include "storage/game_record.h"
#include "storage/games_list_file.h"
#include "storage/name_hash.h"
#include "storage/sizes.h"
#include "window/games_list.h"
#include "window/main_window.h"
#include "window/notices.h"

std::string CopyDestination;

namespace {

// A part that the destination holds already is written beside it under this suffix and put in
// its place only when the whole game has been copied, so that a cancel or a pulled drive leaves
// the game that was there whole.
const std::string kPendingPartSuffix = ".tmp";
// A file with any of these cannot be created over or truncated.
constexpr int kLockedAttr = rtl::faReadOnly | rtl::faHidden | rtl::faSysFile;

void SetPartDigit(std::string& partName, int part) {
  rtl::SetCharAt(partName, rtl::Length(partName), static_cast<char>('0' + part));
}

// Closes both files; true when the destination closed without error.
bool CloseBoth(rtl::File& in, rtl::File& out) {
  rtl::IOResult();
  rtl::CloseFile(out);
  bool closed = rtl::IOResult() == 0;
  rtl::CloseFile(in);
  rtl::IOResult();
  return closed;
}

// What a game's parts went to before they are put in place.
struct PendingPart {
  bool Pending = false;  // written beside an existing file
  int HistoryLine = -1;  // its "part: " line
};

// Puts the parts that were written beside existing files in their places; their history lines
// then name where they are. False when one could not be put in place.
bool PutPendingPartsInPlace(std::string partName,
                            const std::array<PendingPart, MaxPartCount>& parts, int count) {
  for (int i = 0; i < count; ++i) {
    if (!parts[i].Pending) continue;
    SetPartDigit(partName, i);
    const std::string dst = CopyDestination + partName;
    if (!rtl::ReplaceFile(dst + kPendingPartSuffix, dst)) return false;
    Form1->ListBox5->SetItem(parts[i].HistoryLine, kHistoryPartPrefix + dst);
  }
  return true;
}

// The parts put in place and the rewritten ul.cfg are renames in the destination directory;
// until they reach the medium a pulled drive can lose them, and Move must not delete the
// source before that. False (notice 4 pending) when the medium does not take them.
bool FlushDestinationEntries() {
  if (rtl::FlushDirectory(CopyDestination)) return true;
  NoticeCode = NoticeWriteFailed;
  return false;
}

}  // namespace

void CopySelectedGames() {
  ui::ListBox& games = *Form1->ListBox1;
  const int64_t total = games.SelCount();
  GamesDone = 0;
  CopyDestination = AddTrailingBackslash(Form1->DirectoryListBox3->Directory());
  BeginProgressBatch(GamesDir, CopyDestination);
  ShowBatchProgress(total);
  for (int i = 0; i < games.Count() && CancelFlag == 0; ++i) {
    if (!games.Selected(i)) continue;
    ++GamesDone;
    const int head = AddHistoryHead(CopyHistoryHead(GetGameLineName(games.Item(i))));
    if (CopyGame(i) == kGameSkipped) {
      RemoveHistoryHead(head);
      games.SetSelected(i, false);
      --GamesDone;
    } else if (CancelFlag == 1) {
      AddHistoryStatus(kHistoryNotCompleted);
    } else {
      UnmarkHistoryHead(head);
      AddHistoryStatus(kHistoryCompleted);
    }
    ShowBatchProgress(total);
  }
}

int CopyGame(int index) {
  Form1->ProgressBar1->SetPosition(0);
  const std::string line = Form1->ListBox1->Item(index);
  // The game's record as it was read, stored once the parts are in place.
  const GameRecord record = GetGameLineRecord(index);
  const uint8_t count = GetGameLinePartCount(line);
  std::string partName = GetGameLinePartName(kLastPartName, line);
  const std::string name = GetGameLineName(line);
  Form1->Label23->Caption = name;
  Form1->Label21->Caption = "0 %";
  ui::Application.ProcessMessages();
  if (CancelFlag == 1) return kGameTaken;
  int clashIndex = -1;
  if (CheckNameClash(CopyDestination, name, clashIndex)) {
    // Records that cannot be read would be lost by storing into their file: stop here.
    if (ClashCheckFailed == 1) {
      CancelFlag = 1;
      return kGameTaken;
    }
    if (OverwriteFlag == 0) return kGameSkipped;
  }
  if (partName.empty() || count < 1 || count > MaxPartCount) {
    CancelFlag = 1;
    return kGameTaken;
  }
  SetPartDigit(partName, count - 1);
  const int64_t total = (count - 1) * PartSize + GetFileSize64(GamesDir + partName);
  int64_t copied = 0;
  std::array<PendingPart, MaxPartCount> parts;
  for (int i = 0; i < count && CancelFlag == 0; ++i) {
    SetPartDigit(partName, i);
    const std::string src = GamesDir + partName;
    const std::string dst = CopyDestination + partName;
    parts[i].Pending = rtl::FileExists(dst);
    int result = kPartNotWhole;
    if (parts[i].Pending && rtl::IsSameFile(src, dst)) {
      // The destination is the source under another name: copying would empty it.
      NoticeCode = NoticeSameDirectory;
    } else if (parts[i].Pending && (rtl::FileGetAttr(dst) & kLockedAttr) != 0) {
      // Such a file cannot be created over; it is not put aside by a rename either.
      NoticeCode = NoticeReadFailed;
    } else {
      const int before = Form1->ListBox5->Count();
      result = CopyPartFile(copied, src, parts[i].Pending ? dst + kPendingPartSuffix : dst, total);
      if (Form1->ListBox5->Count() > before) parts[i].HistoryLine = before;
    }
    ShowCurrentProgress(ComputePercent(total, copied));
    Form1->Label21->Repaint();
    Form1->ProgressBar1->Repaint();
    if (result != kPartWhole) CancelFlag = 1;
  }
  if (CancelFlag == 0 &&
      (!PutPendingPartsInPlace(partName, parts, count) ||
       !TryStoreGameRecord(CopyDestination, record, clashIndex) || !FlushDestinationEntries())) {
    CancelFlag = 1;
  }
  return kGameTaken;
}

int CopyPartFile(int64_t& copied, const std::string& src, const std::string& dst, int64_t total) {
  rtl::IOResult();
  rtl::File in;
  rtl::AssignFile(in, src);
  rtl::Reset(in);
  if (rtl::IOResult() != 0) {
    // Nothing is created for a source that cannot be read.
    NoticeCode = NoticeReadFailed;
    return kPartNotWhole;
  }
  if (rtl::IsSameFile(src, dst)) {
    rtl::CloseFile(in);
    rtl::IOResult();
    NoticeCode = NoticeSameDirectory;
    return kPartNotWhole;
  }
  const int64_t size = rtl::FileSize(in);
  rtl::File out;
  rtl::AssignFile(out, dst);
  rtl::Rewrite(out);
  if (rtl::IOResult() != 0) {
    rtl::CloseFile(in);
    rtl::IOResult();
    NoticeCode = NoticeReadFailed;
    return kPartNotWhole;
  }
  // Only a file that this job created is named, so "Clean" deletes nothing else.
  AddHistoryPart(dst);
  Form1->Label21->Caption = "0 %";
  if (Form1->Button25->IsUsable()) Form1->Button25->SetFocus();
  int64_t written = 0;
  int got = 0;
  int put = 0;
  do {
    got = rtl::BlockRead(in, TransferBuffer, kTransferBlockSize);
    put = rtl::BlockWrite(out, TransferBuffer, got);
    // The device writes this block while the next one is read.
    rtl::StartFlushFile(out);
    ui::Application.ProcessMessages();
    copied += put;
    written += put;
    if (CancelFlag == 1 || rtl::IOResult() != 0) {
      CloseBoth(in, out);
      return kPartNotWhole;
    }
    const uint16_t percent = ComputePercent(total, copied);
    ShowCurrentProgress(percent);
    SetProgressTitle(kCopyingTitle, percent, Form1->Label22->Caption);
    Form1->Panel13->Repaint();
  } while (got > 0 && put == got);
  // The end of the source, or a short write that left no error.
  rtl::FlushFile(out);
  const bool flushed = rtl::IOResult() == 0;
  const bool closed = CloseBoth(in, out);
  const bool whole = got == 0 && flushed && closed && written == size &&
                     GetFileSize64(dst) == size && copied <= total;
  return whole ? kPartWhole : kPartNotWhole;
}
