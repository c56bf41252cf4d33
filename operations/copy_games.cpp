#include "operations/copy_games.h"

#include <array>

#include "operations/copy_history.h"
#include "operations/name_clash.h"
#include "operations/progress_panel.h"
#include "operations/transfer_buffer.h"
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
#include "storage/temp_file.h"
#include "window/games_list.h"
#include "window/main_window.h"
#include "window/notices.h"

std::string CopyDestination;

namespace {

using GameParts = std::array<CopiedPart, MaxPartCount>;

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

bool IsPending(const CopiedPart& part) {
  return !part.Path.empty() && part.Path != part.Name;
}

// Puts the parts that were written beside existing files in their places (a link of the
// part's name is replaced, not followed); their history lines then name where they are. False
// when one could not be put in place.
bool PutPendingPartsInPlace(GameParts& parts, int count) {
  for (int i = 0; i < count; ++i) {
    CopiedPart& part = parts[i];
    if (!IsPending(part)) continue;
    if (!rtl::ReplaceFile(part.Path, part.Name)) return false;
    part.Path = part.Name;
    Form1->ListBox5->SetItem(part.HistoryLine, kHistoryPartPrefix + part.Name);
  }
  return true;
}

// A game that did not complete takes away the temporary files it wrote; the old files beside
// them stay as they were.
void DiscardPendingParts(const GameParts& parts, int count) {
  for (int i = 0; i < count; ++i) {
    if (IsPending(parts[i])) rtl::DeleteFile(parts[i].Path);
  }
}

// The parts put in place and the rewritten ul.cfg are renames in the destination directory;
// until they reach the medium a pulled drive can lose them, and Move must not delete the
// source before that. False (notice 4 pending) when the medium does not take them.
bool FlushDestinationEntries() {
  if (rtl::FlushDirectory(CopyDestination)) return true;
  NoticeCode = NoticeWriteFailed;
  return false;
}

// Once every part is there whole: the parts take their places and the record is stored.
bool PlaceGame(const GameRecord& record, int clashIndex, GameParts& parts, int count) {
  return PlaceJobGame(CopyDestination, parts[0].HistoryLine, [&] {
    return PutPendingPartsInPlace(parts, count) &&
           TryStoreGameRecord(CopyDestination, record, clashIndex) && FlushDestinationEntries();
  });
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
  GameParts parts;
  for (int i = 0; i < count && CancelFlag == 0; ++i) {
    SetPartDigit(partName, i);
    const std::string dst = CopyDestination + partName;
    const int64_t before = copied;
    int result = kPartNotWhole;
    if (!IsReplaceableName(dst)) {
      // Such a name cannot be created over; it is not put aside by a rename either.
      NoticeCode = NoticeReadFailed;
    } else {
      result = CopyPartFile(copied, GamesDir + partName, dst, total, parts[i]);
    }
    // A part short of a whole one before the last would shift every byte after it.
    if (result == kPartWhole && i < count - 1 && copied - before != PartSize) {
      NoticeCode = NoticeReadFailed;
      result = kPartNotWhole;
    }
    ShowCurrentProgress(ComputePercent(total, copied));
    Form1->Label21->Repaint();
    Form1->ProgressBar1->Repaint();
    if (result != kPartWhole) CancelFlag = 1;
  }
  // The source changed since its size was measured.
  if (CancelFlag == 0 && copied != total) {
    NoticeCode = NoticeReadFailed;
    CancelFlag = 1;
  }
  if (CancelFlag == 0 && !PlaceGame(record, clashIndex, parts, count)) CancelFlag = 1;
  if (CancelFlag == 1) DiscardPendingParts(parts, count);
  return kGameTaken;
}

int CopyPartFile(int64_t& copied, const std::string& src, const std::string& dst, int64_t total,
                 CopiedPart& part) {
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
  part.Name = dst;
  if (!CreateFileOrTempBeside(out, dst, part.Path)) {
    rtl::CloseFile(in);
    rtl::IOResult();
    NoticeCode = NoticeReadFailed;
    return kPartNotWhole;
  }
  // Only a file that this job created is named, so "Clean" deletes nothing else.
  part.HistoryLine = AddHistoryPart(part.Path);
  Form1->Label21->Caption = "0 %";
  if (Form1->Button25->IsUsable()) Form1->Button25->SetFocus();
  int64_t written = 0;
  int got = 0;
  int put = 0;
  do {
    // A handler run in the last round of messages may have left a code of its own.
    rtl::IOResult();
    got = rtl::BlockRead(in, TransferBuffer, kTransferBlockSize);
    const bool readFailed = rtl::IOResult() != 0;
    put = rtl::BlockWrite(out, TransferBuffer, got);
    const bool writeFailed = rtl::IOResult() != 0 || put != got;
    // The device writes this block while the next one is read.
    rtl::StartFlushFile(out);
    ui::Application.ProcessMessages();
    copied += put;
    written += put;
    if (CancelFlag == 1 || readFailed || writeFailed) {
      CloseBoth(in, out);
      // A full disk or a failing medium is told once the batch has ended; a cancel is not.
      if (CancelFlag == 0) NoticeCode = readFailed ? NoticeReadFailed : NoticeWriteFailed;
      return kPartNotWhole;
    }
    const uint16_t percent = ComputePercent(total, copied);
    ShowCurrentProgress(percent);
    SetProgressTitle(kCopyingTitle, percent, Form1->Label22->Caption);
    Form1->Panel13->Repaint();
  } while (got > 0);
  rtl::IOResult();
  rtl::FlushFile(out);
  const bool flushed = rtl::IOResult() == 0;
  const bool closed = CloseBoth(in, out);
  if (!flushed || !closed || GetFileSize64(part.Path) != written) {
    NoticeCode = NoticeWriteFailed;
    return kPartNotWhole;
  }
  // The source changed while it was read.
  if (written != size || copied > total) {
    NoticeCode = NoticeReadFailed;
    return kPartNotWhole;
  }
  return kPartWhole;
}
