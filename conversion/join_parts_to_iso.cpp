#include "conversion/join_parts_to_iso.h"

#include "conversion/iso_file_io.h"
#include "operations/copy_history.h"
#include "operations/progress_panel.h"
#include "operations/transfer_buffer.h"
#include "platform/rtl/file_ops.h"
#include "platform/rtl/io_result.h"
#include "platform/rtl/untyped_file.h"
#include "platform/ui/application.h"
#include "storage/files.h"
#include "storage/name_hash.h"
#include "storage/sizes.h"
#include "storage/temp_file.h"
#include "window/main_window.h"
#include "window/notices.h"

namespace {

// A part that cannot be opened leaves notice 3 pending.
bool OpenPart(rtl::File& part, const std::string& stem, int n) {
  rtl::AssignFile(part, BuildPartFileName(stem, n));
  rtl::Reset(part);
  if (rtl::IOResult() == 0) return true;
  NoticeCode = NoticeReadFailed;
  return false;
}

// Copies one part to the end of the image; false when it could not be read or written whole or
// a cancel came. Done counts the image's bytes. A failed read or a part of another size leaves
// notice 3 pending, a failed or short write notice 4; the batch tells them once it has ended.
bool AppendPart(rtl::File& part, rtl::File& image, int64_t expected, int64_t imageSize,
                int64_t& done, int batchCount) {
  int64_t inPart = 0;
  for (;;) {
    const int got = rtl::BlockRead(part, TransferBuffer, kTransferBlockSize);
    if (rtl::IOResult() != 0) {
      NoticeCode = NoticeReadFailed;
      return false;
    }
    if (got == 0) break;
    const int put = rtl::BlockWrite(image, TransferBuffer, got);
    if (rtl::IOResult() != 0 || put != got) {
      NoticeCode = NoticeWriteFailed;
      return false;
    }
    ui::Application.ProcessMessages();
    if (CancelFlag != 0) return false;
    done += put;
    inPart += put;
    const uint16_t percent = ComputePercent(imageSize, done);
    ShowCurrentProgress(percent);
    SetProgressTitle(kIsoTitle, Form1->ProgressBar1->Position(),
                     FormatBatchCounter(GamesDone, batchCount));
  }
  // A part that ends early or runs long is not the game's: the image would not be either.
  if (inPart == expected) return true;
  NoticeCode = NoticeReadFailed;
  return false;
}

}  // namespace

bool JoinPartsToIso(const std::string& stem, const std::string& imagePath, uint8_t partCount,
                    int batchCount) {
  Form1->Label21->Caption = "0 %";
  rtl::IOResult();
  rtl::File part;
  rtl::File image;
  // Where the image is written: under its own name when nothing had it, else beside the file of
  // that name, which it replaces only once it is whole.
  std::string written;
  bool created = OpenPart(part, stem, 0);
  // An image that a create would not truncate is not replaced either.
  if (created &&
      (!IsReplaceableName(imagePath) || !CreateFileOrTempBeside(image, imagePath, written))) {
    rtl::IOResult();
    NoticeCode = NoticeWriteFailed;
    created = false;
  }
  const bool beside = created && written != imagePath;
  const int head = AddHistoryHead(GameToIsoHistoryHead(imagePath));
  // Only a file this job wrote under the image's name is marked for "Clean"; an image there
  // before stays the user's until the new one takes its place.
  if (!created || beside) UnmarkHistoryHead(head);
  const int last = partCount - 1;
  const int64_t lastSize = GetFileSize64(BuildPartFileName(stem, last));
  const int64_t imageSize = last * PartSize + lastSize;
  Form1->Label22->Caption = FormatBatchCounter(GamesDone, batchCount);
  if (Form1->Button25->IsUsable()) Form1->Button25->SetFocus();

  bool whole = created;
  int64_t done = 0;
  for (int n = 0; whole && n <= last; ++n) {
    if (n > 0) whole = OpenPart(part, stem, n);
    if (whole) {
      whole = AppendPart(part, image, n < last ? PartSize : lastSize, imageSize, done, batchCount);
    }
    ShowBatchProgress(batchCount);
    Form1->ProgressBar2->Repaint();
    CloseIfOpen(part);
  }
  if (whole) {
    rtl::IOResult();
    rtl::FlushFile(image);
    rtl::CloseFile(image);
    whole = rtl::IOResult() == 0;
    if (!whole) NoticeCode = NoticeWriteFailed;
  }
  CloseIfOpen(part);
  CloseIfOpen(image);
  if (whole && done != imageSize) {
    NoticeCode = NoticeReadFailed;
    whole = false;
  }
  if (beside && whole && !rtl::ReplaceFile(written, imagePath)) {
    NoticeCode = NoticeWriteFailed;
    whole = false;
  }
  if (beside && !whole) rtl::DeleteFile(written);
  if (!whole) {
    AddHistoryStatus(kHistoryNotCompleted);
    Form1->Label21->Caption = "0 %";
    return false;
  }
  AddHistoryStatus(kHistoryCompleted);
  UnmarkHistoryHead(head);
  return true;
}
