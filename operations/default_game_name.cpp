#include "operations/default_game_name.h"

#include "platform/rtl/attributes.h"
#include "platform/rtl/file_ops.h"
#include "platform/rtl/find_files.h"
#include "platform/rtl/text.h"
#include "storage/name_hash.h"

namespace {

const std::string kDefaultNameStem = "GAME";

bool HasEntry(const std::string& pattern) {
  rtl::SearchRec rec;
  const bool found = rtl::FindFirst(pattern, rtl::faAnyFile, rec) == 0;
  rtl::FindClose(rec);
  return found;
}

// Part K of the game as it is named before the recovery.
std::string OldPartName(const std::string& firstPartName, int k) {
  std::string name = firstPartName;
  rtl::SetCharAt(name, rtl::Length(name), static_cast<char>('0' + k));
  return name;
}

// Renames parts First down to 0 from their new names back to their old ones.
void RenameBack(const std::string& dir, const std::string& hash, const std::string& firstPartName,
                int first, const std::string& gameId) {
  for (int k = first; k >= 0; --k) {
    rtl::RenameFile(dir + BuildRecoveredPartName(hash, gameId, k),
                    dir + OldPartName(firstPartName, k));
  }
}

}  // namespace

void FindFreeDefaultGameName(const std::string& dir, std::string& name) {
  for (int64_t n = 0;; ++n) {
    name = kDefaultNameStem + rtl::IntToStr(n);
    if (!HasEntry(dir + "ul." + HashGameName(name) + ".*")) return;
  }
}

std::string BuildRecoveredPartName(const std::string& hash, const std::string& gameId, int k) {
  return "ul." + hash + "." + gameId + ".0" + static_cast<char>('0' + k);
}

bool RenameRecoveredGameParts(const std::string& dir, const std::string& newName,
                              const std::string& firstPartName, uint8_t count,
                              const std::string& gameId) {
  const std::string hash = HashGameName(newName);
  for (int k = 0; k < count; ++k) {
    if (!rtl::RenameFile(dir + OldPartName(firstPartName, k),
                         dir + BuildRecoveredPartName(hash, gameId, k))) {
      // Half renamed, the game would be neither under its old names nor under its new ones.
      RenameBack(dir, hash, firstPartName, k - 1, gameId);
      return false;
    }
  }
  return true;
}

void UndoRecoveredGameRenames(const std::string& dir, const std::string& newName,
                              const std::string& firstPartName, uint8_t count,
                              const std::string& gameId) {
  RenameBack(dir, HashGameName(newName), firstPartName, count - 1, gameId);
}
