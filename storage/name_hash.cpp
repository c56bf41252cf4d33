#include "storage/name_hash.h"

#include <cstdio>
#include <vector>

#include "platform/rtl/file_ops.h"
#include "platform/rtl/text.h"
#include "storage/files.h"
#include "storage/game_line.h"
#include "storage/plain_text.h"
#include "window/notices.h"

uint32_t CrcTable[256];

namespace {

constexpr uint32_t kCrcPolynomial = 0x04C11DB7;
constexpr uint32_t kTopBit = 0x80000000;

}  // namespace

void BuildCrcTable() {
  for (uint32_t a = 0; a < 256; ++a) {
    uint32_t r = a << 24;
    for (int bit = 0; bit < 8; ++bit) {
      r = (r & kTopBit) != 0 ? (r << 1) ^ kCrcPolynomial : r << 1;
    }
    CrcTable[a] = r;
  }
}

std::string HashGameName(const std::string& name) {
  uint32_t h = 0;
  // The loaders hash the name as a C string, its terminating zero included.
  std::string bytes = name + '\0';
  for (char c : bytes) {
    uint8_t b = static_cast<uint8_t>(c);
    h = (h << 8) ^ CrcTable[b ^ (h >> 24)];
  }
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08X", static_cast<unsigned>(h));
  return hex;
}

std::string BuildPartBaseName(const GameRecord& rec) {
  std::string base = "ul." + HashGameName(TrimSpaces(GetRecordName(rec))) + ".";
  if (rec.GameId[1] == 0) return base;
  // The loader reads the id as a C string, so a short or foreign id ends at its first zero
  // byte; our part names never hold a zero character.
  for (int i = 0; i < kGameIdSize && rec.GameId[i] != 0; ++i) {
    base += static_cast<char>(rec.GameId[i]);
  }
  return base;
}

std::string BuildPartFileName(const std::string& base, int k) {
  return base + ".0" + static_cast<char>('0' + k);
}

std::string GetGameLinePartName(int flag, const std::string& line) {
  return flag == kLastPartName ? GetGameLineLastPartName(line) : GetGameLinePartBaseName(line);
}

bool RenameGameParts(const std::string& newHash, const std::string& dir, std::string& partName,
                     uint8_t count) {
  // Nobody renames a game of no parts; leave its name alone too.
  if (count == 0) return true;
  std::string rest = rtl::Copy(partName, 4, rtl::Length(partName));
  int point = rtl::Pos(".", rest);
  if (point > 1) rtl::Delete(rest, 1, point - 1);
  std::string renamed = "ul." + newHash + rest;
  std::string old = partName;
  std::vector<std::string> from;
  std::vector<std::string> to;
  for (int k = 0; k < count; ++k) {
    char digit = static_cast<char>('0' + k);
    rtl::SetCharAt(old, rtl::Length(old), digit);
    rtl::SetCharAt(renamed, rtl::Length(renamed), digit);
    from.push_back(dir + old);
    to.push_back(dir + renamed);
  }
  // The same hash names the same files: there is nothing to rename.
  if (from != to) {
    // Every part or none: a game split between two hashes is BAD under both names. A new name
    // can be taken by a stray part of an earlier game of that name and id.
    for (const std::string& part : from) {
      if (!rtl::FileExists(part)) {
        NoticeCode = NoticeGamesWithErrors;
        return false;
      }
    }
    for (const std::string& part : to) {
      if (rtl::FileExists(part)) {
        NoticeCode = NoticeNameInUse;
        return false;
      }
    }
    if (!RenameFilesTogether(from, to)) {
      NoticeCode = NoticeWriteFailed;
      return false;
    }
  }
  partName = renamed;
  return true;
}
