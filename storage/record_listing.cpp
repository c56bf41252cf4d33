#include "storage/record_listing.h"

#include <cstddef>
#include <cstring>

#include "platform/rtl/io_result.h"
#include "platform/rtl/text.h"
#include "platform/rtl/untyped_file.h"
#include "storage/files.h"
#include "storage/game_line.h"
#include "storage/games_list_file.h"
#include "storage/plain_text.h"
#include "window/main_window.h"

namespace {

// Bytes from here on are listed as their value plus this, so small numbers read as digits.
constexpr int kCodedFrom = kRecordLinePlainLength;
constexpr uint8_t kCodeOffset = 48;
// The state byte's column, the first coded one.
constexpr int kStateColumn = kCodedFrom + 1;

}  // namespace

std::string FormatRecordLine(const GameRecord& rec) {
  uint8_t bytes[kRecordSize];
  std::memcpy(bytes, &rec, kRecordSize);
  std::string line(kRecordSize, ' ');
  for (int i = 0; i < kRecordSize; ++i) {
    if (i >= kCodedFrom) {
      line[i] = static_cast<char>(static_cast<uint8_t>(bytes[i] + kCodeOffset));
    } else if (bytes[i] != 0) {
      line[i] = static_cast<char>(bytes[i]);
    }
  }
  return line;
}

void LoadRecordListing(const std::string& dir, bool fromSafetyCopy) {
  ui::ListBox* listing = Form1->ListBox6;
  listing->Clear();
  rtl::IOResult();
  rtl::File file;
  rtl::AssignFile(file,
                  AddTrailingBackslash(dir) + (fromSafetyCopy ? kSafetyCopyName : kGamesListName));
  rtl::Reset(file);
  if (rtl::IOResult() != 0) return;
  GameRecord rec;
  bool failed = false;
  // A tail of fewer than 64 bytes is no record and is left out.
  while (ReadGameRecord(file, rec, failed))
    listing->Add(FormatRecordLine(rec), GetRecordBytes(rec));
  rtl::CloseFile(file);
  rtl::IOResult();
  // Listed in part, the file would be rewritten without the records after the failed read.
  if (failed) listing->Clear();
}

GameRecord BuildRecordFromRecordLine(const std::string& line) {
  std::string text = PadNameWithNul(line);
  // The list keeps a line only up to a zero character (a foreign byte 208 among the coded
  // ones); the characters lost with it read as zero characters rather than out of range.
  text.resize(kRecordSize, '\0');
  uint8_t bytes[kRecordSize];
  for (int i = 0; i < kRecordSize; ++i) {
    uint8_t b = static_cast<uint8_t>(text[i]);
    if (i >= kCodedFrom) b = static_cast<uint8_t>(b - kCodeOffset);
    // Back from a listing a space is a zero byte, also a coded 32.
    if (i >= kRecordNameSize && b == ' ') b = 0;
    bytes[i] = b;
  }
  GameRecord rec;
  std::memcpy(&rec, bytes, kRecordSize);
  return rec;
}

GameRecord GetListedRecord(int index) {
  const ui::ListBox& listing = *Form1->ListBox6;
  GameRecord rec;
  if (!ReadKeptRecord(listing.Data(index), rec))
    rec = BuildRecordFromRecordLine(listing.Item(index));
  return rec;
}

void ClearListedStateByte(int index) {
  ui::ListBox& listing = *Form1->ListBox6;
  std::string line = listing.Item(index);
  // A line cut at its state byte (a byte of 208 lists as the zero character that ends it) gets
  // the repaired byte in its place.
  if (rtl::Length(line) >= kStateColumn) {
    rtl::SetCharAt(line, kStateColumn, static_cast<char>(kCodeOffset));
  } else {
    line += static_cast<char>(kCodeOffset);
  }
  listing.SetItem(index, line);
  std::string bytes = listing.Data(index);
  if (bytes.size() != kRecordSize) return;
  bytes[offsetof(GameRecord, StateByte)] = 0;
  listing.SetData(index, bytes);
}

bool HasRecordListing() {
  return Form1->ListBox6->Count() > 0;
}

std::string GetRecordLineName(const std::string& line) {
  return TrimSpaces(rtl::Copy(line, 1, kRecordNameSize));
}
