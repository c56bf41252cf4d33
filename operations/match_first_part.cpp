#include "operations/match_first_part.h"

#include "operations/first_part_name.h"
#include "operations/game_parts_probe.h"
#include "operations/name_clash.h"
#include "platform/rtl/text.h"
#include "storage/game_record.h"
#include "storage/games_list_file.h"
#include "storage/name_hash.h"
#include "storage/plain_text.h"
#include "storage/record_listing.h"
#include "window/main_window.h"
#include "window/notices.h"

namespace {

// Columns of a RecordLine.
constexpr int kIdColumn = 36;
constexpr int kIdLength = kGameIdSize;
constexpr int kStateColumn = 47;
constexpr int kPartCountColumn = 48;
constexpr char kCodedZero = '0';

// The part count a listed line gives; a line cut short before it (a zero character among the
// coded bytes) gives none.
uint8_t ListedPartCount(const std::string& line) {
  if (rtl::Length(line) < kPartCountColumn) return kPartCountUnknown;
  return static_cast<uint8_t>(rtl::CharAt(line, kPartCountColumn) - kCodedZero);
}

}  // namespace

bool MatchFirstPartToListing(const std::string& dir, const std::string& fileName, uint8_t mode) {
  if (!IsFirstPartName(fileName)) return false;
  const std::string id = UpperCaseAscii(GetFirstPartIdColumn(fileName));
  const std::string hash = GetFirstPartHash(fileName);
  ui::ListBox& listing = *Form1->ListBox6;
  const int count = listing.Count();
  for (int i = 0; i < count; ++i) {
    std::string line = listing.Item(i);
    // A line cut at its state byte (a byte of 208 lists as the zero character that ends it)
    // takes the repaired byte in its place; the rewrite gives back the bytes lost after it.
    if (rtl::Length(line) >= kStateColumn) {
      rtl::SetCharAt(line, kStateColumn, kCodedZero);
    } else {
      line += kCodedZero;
    }
    listing.SetItem(i, line);
    const std::string lineId = TrimSpaces(UpperCaseAscii(rtl::Copy(line, kIdColumn, kIdLength)));
    const std::string lineName = GetRecordLineName(line);
    if (id != lineId || hash != HashGameName(lineName)) continue;
    uint8_t partCount = 0;
    uint8_t mediaType = 0;
    if (!ProbeGameParts(dir + fileName, partCount, mediaType, ListedPartCount(line))) continue;
    if (mode == kMatchAndStore) {
      const GameRecord listed = BuildRecordFromRecordLine(line);
      GameRecord rec;
      BuildGameRecord(lineName, listed.PartCount, listed.MediaType, lineId, rec);
      OverwriteFlag = 0;
      NoticeCode = kNoticeNone;
      StoreGameRecord(dir, rec, -1);
    }
    return true;
  }
  return false;
}
