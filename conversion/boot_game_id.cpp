#include "conversion/boot_game_id.h"

#include "platform/rtl/text.h"
#include "storage/game_record.h"

namespace {

bool IsGameIdChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
         c == '.';
}

}  // namespace

std::string TakeGameId(const std::string& bootText) {
  const int backslash = rtl::Pos("\\", bootText);
  if (backslash == 0) return "";
  // A shorter id would be stored padded with zero bytes, and the part names the loaders build
  // from such a record are not the ones written here.
  const std::string id = rtl::Copy(bootText, backslash + 1, kGameIdSize);
  if (rtl::Length(id) != kGameIdSize) return "";
  for (char c : id) {
    if (!IsGameIdChar(c)) return "";
  }
  return id;
}
