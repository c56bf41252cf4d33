#include "conversion/join_parts_to_iso.h"

#include "conversion/iso_file_io.h"
#include "operations/copy_history.h"
#include "operations/progress_panel.h"
#include "operations/transfer_buffer.h"
#include "platform/rtl/io_result.h"
#include "platform/rtl/untyped_file.h"
#include "platform/ui/application.h"
#include "storage/files.h"
#include "storage/name_hash.h"
#include "storage/sizes.h"
#include "window/main_window.h"

namespace {

bool OpenPart(rtl::File& part, const std::string& stem, int n) {
  rtl::AssignFile(part, BuildPartFileName(stem, n));
  rtl::Reset(part);
  return rtl::IOResult() == 0;
}

// Copies one part to the end of the image; false when it could not be read or written whole or
// a cancel came. Done counts the image's bytes.
bool AppendPart(rtl::File& part, rtl::File& image, int64_t expected, int64_t imageSize,
                int64_t& done, int batchCount) {
  int64_t inPart = 0;
  for (;;) {
    const int got = rtl::BlockRead(part, TransferBuffer, kTransferBlockSize);
    if (rtl::IOResult() != 0) return false;
    if (got == 0) break;
    const int put = rtl::BlockWrite(image, TransferBuffer, got);
    if (rtl::IOResult() != 0 || put != got) return false;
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
  return inPart == expected;
}

}  // namespace

bool JoinPartsToIso(const std::string& stem, const std::string& imagePath, uint8_t partCount,
                    int batchCount) {
  Form1->Label21->Caption = "0 %";
  rtl::IOResult();
  rtl::File part;
  rtl::File image;
  bool created = OpenPart(part, stem, 0);
  if (created) {
    rtl::AssignFile(image, imagePath);
    rtl::Rewrite(image);
    created = rtl::IOResult() == 0;
  }
  const int head = AddHistoryHead(GameToIsoHistoryHead(imagePath));
  // Only a file this job wrote is marked for "Clean"; an image it never touched stays the user's.
  if (!created) UnmarkHistoryHead(head);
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
    rtl::FlushFile(image);
    rtl::CloseFile(image);
    whole = rtl::IOResult() == 0 && done == imageSize;
  }
  CloseIfOpen(part);
  CloseIfOpen(image);
  if (!whole) {
    AddHistoryStatus(kHistoryNotCompleted);
    Form1->Label21->Caption = "0 %";
    return false;
  }
  AddHistoryStatus(kHistoryCompleted);
  UnmarkHistoryHead(head);
  return true;
}
