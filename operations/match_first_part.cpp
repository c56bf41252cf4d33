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

}  // namespace

bool MatchFirstPartToListing(const std::string& dir, const std::string& fileName, uint8_t mode) {
  if (!IsFirstPartName(fileName)) return false;
  const std::string id = UpperCaseAscii(GetFirstPartIdColumn(fileName));
  const std::string hash = GetFirstPartHash(fileName);
  ui::ListBox& listing = *Form1->ListBox6;
  const int count = listing.Count();
  for (int i = 0; i < count; ++i) {
    ClearListedStateByte(i);
    const std::string line = listing.Item(i);
    const std::string lineId = TrimSpaces(UpperCaseAscii(rtl::Copy(line, kIdColumn, kIdLength)));
    const std::string lineName = GetRecordLineName(line);
    if (id != lineId || hash != HashGameName(lineName)) continue;
    uint8_t partCount = 0;
    uint8_t mediaType = 0;
    // The listed record's own bytes, repaired state byte and all: its line may have lost some.
    const GameRecord listed = GetListedRecord(i);
    if (!ProbeGameParts(dir + fileName, partCount, mediaType, listed.PartCount)) continue;
    if (mode == kMatchAndStore) {
      OverwriteFlag = 0;
      NoticeCode = kNoticeNone;
      StoreGameRecord(dir, listed, -1);
    }
    return true;
  }
  return false;
}
