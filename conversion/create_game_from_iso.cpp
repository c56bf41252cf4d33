#include "conversion/create_game_from_iso.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "conversion/boot_game_id.h"
#include "conversion/boot_line.h"
#include "conversion/iso_file_io.h"
#include "conversion/iso_media_type.h"
#include "conversion/iso_names.h"
#include "conversion/iso_part_names.h"
#include "operations/copy_dialog.h"
#include "operations/copy_history.h"
#include "operations/name_clash.h"
#include "operations/progress_panel.h"
#include "operations/transfer_buffer.h"
#include "platform/rtl/file_ops.h"
#include "platform/rtl/io_result.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/text.h"
#include "platform/rtl/untyped_file.h"
#include "platform/ui/application.h"
#include "storage/files.h"
#include "storage/games_list_file.h"
#include "storage/name_hash.h"
#include "storage/plain_text.h"
#include "storage/temp_file.h"
#include "window/games_list.h"
#include "window/main_controls_lock.h"
#include "window/main_window.h"
#include "window/notices.h"
#include "window/program_main.h"
#include "window/selection.h"

namespace {

// "ul." and the eight digits of the name hash that end Base.
constexpr int kBaseNameLength = 11;

void ShowImagePercent(int64_t isoSize, int64_t done, int total) {
  const uint16_t percent = ComputePercent(isoSize, done);
  ShowCurrentProgress(percent);
  Form1->Label21->Repaint();
  SetProgressTitle(kGameTitle, percent, FormatBatchCounter(GamesDone, total));
}

// An image is done with, whole or not: the batch counter moves on.
void CountImageDone(int total) {
  ++GamesDone;
  ShowBatchProgress(total);
  SetProgressTitle(kGameTitle, Form1->ProgressBar1->Position(),
                   FormatBatchCounter(GamesDone, total));
}

std::string DirectoryOfBase(const std::string& base) {
  return rtl::Copy(base, 1, rtl::Length(base) - kBaseNameLength);
}

// The parts of the image being cut: the name each has now and its "part: " line.
struct CutParts {
  std::vector<std::string> Names;
  std::vector<int> Lines;
};

// However the cut ends, a file error's failure included, the parts still under temporary names
// go: written beside files of their names, they were to be kept only as a whole game.
class TemporaryPartsRemover {
 public:
  explicit TemporaryPartsRemover(const CutParts& parts) : parts_(parts) {}
  ~TemporaryPartsRemover() {
    for (const std::string& name : parts_.Names) {
      if (IsTempFileName(rtl::ExtractFileName(name))) rtl::DeleteFile(name);
    }
    rtl::IOResult();
  }
  TemporaryPartsRemover(const TemporaryPartsRemover&) = delete;
  TemporaryPartsRemover& operator=(const TemporaryPartsRemover&) = delete;

 private:
  const CutParts& parts_;
};

// Cuts the image into parts under their first names, while it looks for the boot line. Each
// part is named in the history as soon as it exists, so that "Clean" finds it however the cut
// ends. False when a cancel, a short write or an image shorter than measured stopped the cut;
// the last two leave notice 4 or 3 pending.
bool CutImageIntoParts(rtl::File& image, const std::string& base, int64_t isoSize, int total,
                       CutParts& parts, std::string& bootText) {
  uint8_t* const block = TransferBuffer + kTransferCarrySize;
  bool searching = true;
  int64_t done = 0;
  for (int n = 0;; ++n) {
    rtl::File part;
    FileCloser closer = CloseOnExit(part);
    std::string name;
    CreateIsoPart(part, BuildIsoPartName(base, n), name);
    parts.Names.push_back(name);
    parts.Lines.push_back(AddHistoryPart(name));
    int64_t inPart = 0;
    int got = 0;
    int put = 0;
    do {
      const int64_t room = PartSize - inPart;
      got =
          ReadIsoBlock(image, block, static_cast<int>(std::min<int64_t>(kTransferBlockSize, room)));
      put = WriteIsoBlock(part, block, got);
      // The device writes this block while the next one is read.
      rtl::StartFlushFile(part);
      ui::Application.ProcessMessages();
      inPart += put;
      done += put;
      if (searching) {
        const int at = FindBootLine(got, kBootPattern);
        if (at != 0) {
          bootText.assign(reinterpret_cast<const char*>(TransferBuffer + at), kBootTextSize);
          searching = false;
        }
      }
      // The last bytes of the carry area and the block go in front of the next block.
      std::memmove(TransferBuffer, TransferBuffer + got, kTransferCarrySize);
      ShowImagePercent(isoSize, done, total);
    } while (inPart < PartSize && got != 0 && put == got && CancelFlag == 0);
    CloseIsoFile(part);
    if (CancelFlag != 0) return false;
    if (put != got) {
      NoticeCode = NoticeWriteFailed;
      return false;
    }
    if (inPart < PartSize || done >= isoSize) break;
  }
  // An image that ended before its measured size was not read whole.
  if (done == isoSize) {
    // Once, at the end, as split and sync do: a flush at the end of every part leaves the
    // device idle while the next part is read. No part counts before this.
    for (const std::string& name : parts.Names) FlushIsoPart(name);
    return true;
  }
  NoticeCode = NoticeReadFailed;
  return false;
}

// Gives the parts their final names and stores the record; false (notice 4 pending) when that
// fails.
bool PlaceGame(const std::string& name, const std::string& isoPath, const std::string& base,
               const std::string& gameId, int index, CutParts& parts) {
  const std::string dir = DirectoryOfBase(base);
  return PlaceJobGame(dir, parts.Lines.front(), [&] {
    const bool renamed = RenamePartsToFinalNames(base, gameId, parts.Names);
    for (size_t k = 0; k < parts.Names.size(); ++k) {
      Form1->ListBox5->SetItem(parts.Lines[k], kHistoryPartPrefix + parts.Names[k]);
    }
    if (!renamed) return false;
    GameRecord rec;
    BuildGameRecord(name, static_cast<uint8_t>(parts.Names.size()), ChooseIsoMediaType(isoPath),
                    gameId, rec);
    return TryStoreGameRecord(dir, rec, index);
  });
}

// The game name of a file in a batch of several: its name up to ".iso".
std::string GameNameOfFile(const std::string& file) {
  const int extension = rtl::Pos(kIsoExtension, rtl::LowerCase(file));
  return rtl::Copy(file, 1, (extension == 0 ? rtl::Length(file) + 1 : extension) - 1);
}

}  // namespace

bool CreateGameFromIso(const std::string& name, const std::string& isoPath, int total,
                       const std::string& base, int index) {
  ui::Application.ProcessMessages();
  const int64_t isoSize = GetFileSize64(isoPath);
  if (isoSize > kMaxIsoSize) {
    AddHistoryHead(IsoToGameHistoryHead(name));
    Form1->Label21->Caption = "0 %";
    AddHistoryStatus(kHistoryNotCompleted);
    CountImageDone(total);
    return false;
  }
  std::memset(TransferBuffer, 0, kTransferCarrySize + 1);
  rtl::IOResult();
  rtl::File image;
  FileCloser closer = CloseOnExit(image);
  OpenIsoForReading(image, isoPath);
  const int head = AddHistoryHead(IsoToGameHistoryHead(name));
  ShowCurrentProgress(0);
  if (Form1->Button25->IsUsable()) Form1->Button25->SetFocus();

  CutParts parts;
  TemporaryPartsRemover remover(parts);
  std::string bootText;
  bool whole = CutImageIntoParts(image, base, isoSize, total, parts, bootText);
  CountImageDone(total);
  CloseIsoFile(image);

  std::string gameId;
  if (!bootText.empty()) {
    ui::Application.ProcessMessages();
    gameId = TakeGameId(bootText);
  }
  // Only a whole image takes the final names: until then a game of the same name and id keeps
  // its own parts.
  whole = whole && CancelFlag == 0 && PlaceGame(name, isoPath, base, gameId, index, parts);
  if (!whole) {
    Form1->Label21->Caption = "0 %";
    AddHistoryStatus(kHistoryNotCompleted);
    return false;
  }
  AddHistoryStatus(kHistoryCompleted);
  UnmarkHistoryHead(head);
  return true;
}

void CreateGamesFromSelectedIsos() {
  ui::FileListBox& images = *Form1->FileListBox2;
  const int total = images.SelCount();
  GamesDone = 0;
  Form1->Label22->Caption = FormatBatchCounter(GamesDone, total);
  const std::string source = AddTrailingBackslash(images.Directory());
  const std::string destination = Form1->DirectoryListBox5->Directory();
  bool intoGamesDir = false;
  for (int i = 0; i < images.Count(); ++i) {
    if (!images.Selected(i)) continue;
    const std::string& file = images.Item(i);
    const std::string name =
        rtl::Copy(total == 1 ? Form1->Edit4->Text() : GameNameOfFile(file), 1, kRecordNameSize);
    const std::string trimmed = TrimSpaces(name);
    const std::string base = AddTrailingBackslash(destination) + "ul." + HashGameName(trimmed);
    Form1->Label23->Caption = name;
    int index = -1;
    if (!CheckNameClash(destination, trimmed, index) || OverwriteFlag == 1) {
      if (CreateGameFromIso(name, source + file, total, base, index)) {
        intoGamesDir = intoGamesDir || IsGamesDirectory(destination);
      }
    } else {
      Form1->Label21->Caption = "0 %";
    }
    if (CancelFlag != 0) break;
  }
  ui::Application.Title = kApplicationTitle;
  // Records that went into the loaded list's directory would be dropped by the next rewrite of
  // its ul.cfg from a stale table.
  if (intoGamesDir) {
    // The reload checks every game afresh and would forget a failed store or an unreadable
    // destination list.
    const uint8_t batchNotice = NoticeCode;
    NoticeCode = kNoticeNone;
    ReloadGamesList();
    ui::ListBox& games = *Form1->ListBox1;
    if (games.Count() > 0) {
      games.SetItemIndex(games.Count() - 1);
      SelectOnlyFocusedGame();
    }
    LockMainControls();
    if (batchNotice != kNoticeNone) NoticeCode = batchNotice;
  }
}
