/*
 * Fills, reads and checks the fixed-size game record. A new record is zeroed and then filled field
 * by field, its name through SetRecordName. GetRecordBytes and ReadKeptRecord form a round trip
 * that changes only the blanks ending the name.
 */
#include "storage/game_record.h"

#include <algorithm>
#include <cstring>

#include "storage/plain_text.h"

void BuildGameRecord(const std::string& name, uint8_t partCount, uint8_t mediaType,
                     const std::string& gameId, GameRecord& rec) {
  std::string trimmedId = TrimSpaces(gameId);
  // Must come first: StateByte, the reserved bytes and the rest of a short id are not set below.
  std::memset(&rec, 0, sizeof rec);
  SetRecordName(rec, name);
  std::memcpy(rec.Prefix, "ul.", sizeof rec.Prefix);
  std::memcpy(rec.GameId, trimmedId.data(), std::min<size_t>(trimmedId.size(), kGameIdSize));
  rec.PartCount = partCount;
  rec.MediaType = mediaType;
  rec.Fixed = kRecordFixedValue;
}

std::string GetRecordName(const GameRecord& rec) {
  std::string name(kRecordNameSize, ' ');
  for (int i = 0; i < kRecordNameSize; ++i) {
    if (rec.Name[i] != 0) name[i] = static_cast<char>(rec.Name[i]);
  }
  return name;
}

void SetRecordName(GameRecord& rec, const std::string& name) {
  const std::string trimmed = TrimSpaces(name);
  // Without this, "AB" stored over "ABCD" would still read "ABCD".
  std::memset(rec.Name, 0, sizeof rec.Name);
  std::memcpy(rec.Name, trimmed.data(), std::min<size_t>(trimmed.size(), kRecordNameSize));
}

std::string GetRecordBytes(const GameRecord& rec) {
  return std::string(reinterpret_cast<const char*>(&rec), sizeof rec);
}

bool ReadKeptRecord(const std::string& bytes, GameRecord& rec) {
  if (bytes.size() != sizeof rec) return false;
  std::memcpy(&rec, bytes.data(), sizeof rec);
  // Stops at the last character that is not blank, so blanks inside the name stay.
  for (int i = kRecordNameSize - 1; i >= 0 && (rec.Name[i] == ' ' || rec.Name[i] == 0); --i) {
    rec.Name[i] = 0;
  }
  return true;
}

// A count of 0 gives '0' and 6 gives '6', both refused; 255 wraps to '/'.
bool HasValidPartCount(const GameRecord& rec) {
  // 8-bit arithmetic, so only the bytes 1 to 5 land on a digit.
  return IsPartCountDigit(static_cast<char>(static_cast<uint8_t>(rec.PartCount + '0')));
}

bool IsPartCountDigit(char c) {
  return c >= '1' && c <= '0' + MaxPartCount;
}
