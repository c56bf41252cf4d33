/*
 * Packs a game's trimmed name and id with its numbers into the fixed 64-byte record, reads the
 * name back as padded text, and tests the part count apart from building.
 */
#include "storage/game_record.h"

#include <algorithm>
#include <cstring>

#include "storage/plain_text.h"

void BuildGameRecord(const std::string& name, uint8_t partCount, uint8_t mediaType,
                     const std::string& gameId, GameRecord& rec) {
  std::string trimmedName = TrimSpaces(name);
  std::string trimmedId = TrimSpaces(gameId);
  // Clearing first supplies the zero padding after a short name or id, and the zeros of StateByte
  // and the reserved bytes, which no later line sets.
  std::memset(&rec, 0, sizeof rec);
  std::memcpy(rec.Name, trimmedName.data(), std::min<size_t>(trimmedName.size(), kRecordNameSize));
  // Three bytes, so the literal's terminating zero stays out of GameId.
  std::memcpy(rec.Prefix, "ul.", sizeof rec.Prefix);
  std::memcpy(rec.GameId, trimmedId.data(), std::min<size_t>(trimmedId.size(), kGameIdSize));
  rec.PartCount = partCount;
  rec.MediaType = mediaType;
  rec.Fixed = kRecordFixedValue;
}

std::string GetRecordName(const GameRecord& rec) {
  std::string name(kRecordNameSize, ' ');
  for (int i = 0; i < kRecordNameSize; ++i) {
    // A zero byte does not end the name: 'A', 0, 'B' reads as "A B".
    if (rec.Name[i] != 0) name[i] = static_cast<char>(rec.Name[i]);
  }
  return name;
}

bool HasValidPartCount(const GameRecord& rec) {
  // 8-bit arithmetic, so only the bytes 1 to 5 land on a digit.
  return IsPartCountDigit(static_cast<char>(static_cast<uint8_t>(rec.PartCount + '0')));
}

bool IsPartCountDigit(char c) {
  return c >= '1' && c <= '0' + MaxPartCount;
}
