#include "operations/first_part_name.h"

#include "platform/rtl/text.h"
#include "storage/game_record.h"
#include "storage/plain_text.h"

namespace {

constexpr int kPrefixLength = 3;
constexpr int kHashStart = 4;
constexpr int kHashLength = 8;
constexpr int kHashEnd = 12;  // the point after the hash
constexpr int kIdStart = 13;
constexpr int kIdLength = kGameIdSize;
constexpr int kSuffixLength = 3;
const std::string kPrefix = "UL.";
const std::string kFirstPartSuffix = ".00";

// The eleven id characters of a first-part name with an id, as they stand; empty without one.
std::string GetFirstPartIdColumn(const std::string& name) {
  if (rtl::Length(name) != kFirstPartWithIdLength) return "";
  return rtl::Copy(name, kIdStart, kIdLength);
}

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

}  // namespace

bool IsFirstPartName(const std::string& name) {
  const int length = rtl::Length(name);
  if (length != kFirstPartWithIdLength && length != kFirstPartWithoutIdLength) return false;
  if (HoldsWildcards(name)) return false;
  if (UpperCaseAscii(rtl::Copy(name, 1, kPrefixLength)) != kPrefix) return false;
  if (rtl::Copy(name, length - kSuffixLength + 1, kSuffixLength) != kFirstPartSuffix) return false;
  if (rtl::CharAt(name, kHashEnd) != '.') return false;
  for (int i = kHashStart; i < kHashStart + kHashLength; ++i) {
    if (!IsHexDigit(rtl::CharAt(name, i))) return false;
  }
  if (length == kFirstPartWithoutIdLength) return true;
  // Trimmed, such an id would name other parts than the ones that are renamed to it.
  const std::string id = GetFirstPartIdColumn(name);
  return TrimSpaces(id) == id;
}

bool HoldsWildcards(const std::string& name) {
  return name.find_first_of("*?") != std::string::npos;
}

std::string GetFirstPartGameId(const std::string& name) {
  if (rtl::CharAt(name, kIdStart) == '.') return "";
  return TrimSpaces(rtl::Copy(name, kIdStart, kIdLength));
}
