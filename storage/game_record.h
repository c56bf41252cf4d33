// One game of a games list: the 64-byte record that the console-side loaders read, byte for byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

constexpr int kRecordSize = 64;
constexpr int kRecordNameSize = 32;
constexpr int kGameIdSize = 11;

constexpr uint8_t MaxPartCount = 5;
constexpr uint8_t MediaTypeCd = 0x12;
constexpr uint8_t MediaTypeDvd = 0x14;
// Byte 53 of every record we build.
constexpr uint8_t kRecordFixedValue = 8;

struct GameRecord {
  uint8_t Name[kRecordNameSize];  // zero-padded, no zero byte when 32 characters long
  uint8_t Prefix[3];              // "ul."
  uint8_t GameId[kGameIdSize];    // zero-filled when unknown
  uint8_t StateByte;              // 0; anything else makes the game BAD
  uint8_t PartCount;              // valid from 1 to MaxPartCount
  uint8_t MediaType;              // MediaTypeCd, MediaTypeDvd
  uint8_t Reserved1[4];
  uint8_t Fixed;  // kRecordFixedValue
  uint8_t Reserved2[10];
};
static_assert(sizeof(GameRecord) == kRecordSize);
static_assert(offsetof(GameRecord, Prefix) == 32);
static_assert(offsetof(GameRecord, GameId) == 35);
static_assert(offsetof(GameRecord, StateByte) == 46);
static_assert(offsetof(GameRecord, PartCount) == 47);
static_assert(offsetof(GameRecord, MediaType) == 48);
static_assert(offsetof(GameRecord, Fixed) == 53);

// Name and GameId are trimmed of spaces and cut to their fields; the counts are stored unchecked.
void BuildGameRecord(const std::string& name, uint8_t partCount, uint8_t mediaType,
                     const std::string& gameId, GameRecord& rec);
// The 32 name bytes, each zero byte as a space.
std::string GetRecordName(const GameRecord& rec);
// Name trimmed of spaces, cut to the field and zero-padded; the other bytes stay.
void SetRecordName(GameRecord& rec, const std::string& name);
// The record's 64 bytes as a text, the form a list line keeps it in.
std::string GetRecordBytes(const GameRecord& rec);
// A record kept by GetRecordBytes, as it is written back: the blanks (spaces, zero bytes) that
// end its name become zero bytes, since the load reads the name trimmed and the console reads it
// up to its first zero; every other byte as it was. False, Rec untouched, for anything but 64
// bytes.
bool ReadKeptRecord(const std::string& bytes, GameRecord& rec);
bool HasValidPartCount(const GameRecord& rec);
// '1' to '5'.
bool IsPartCountDigit(char c);
