/*
 * Finds an unused default name and moves a recovered game's part files to the names derived from
 * its new name and id, or back. Renaming and undoing build the same two parallel path lists and
 * hand them to RenameFilesTogether in opposite order. The lists are not kept between the calls, so
 * the undo needs exactly the arguments of the rename.
 */
#include "operations/default_game_name.h"

#include <vector>

#include "platform/rtl/attributes.h"
#include "platform/rtl/find_files.h"
#include "platform/rtl/text.h"
#include "storage/files.h"
#include "storage/name_hash.h"

namespace {

const std::string kDefaultNameStem = "GAME";

bool HasEntry(const std::string& pattern) {
  rtl::SearchRec rec;
  const bool found = rtl::FindFirst(pattern, rtl::faAnyFile, rec) == 0;
  rtl::FindClose(rec);
  return found;
}

// The paths of parts 0 to Count - 1 in Dir before the recovery renames them, and after.
void RecoveredPartPaths(const std::string& dir, const std::string& newName,
                        const std::string& firstPartName, uint8_t count, const std::string& gameId,
                        std::vector<std::string>& before, std::vector<std::string>& after) {
  const std::string hash = HashGameName(newName);
  std::string old = firstPartName;
  for (int k = 0; k < count; ++k) {
    // Just the last character changes: a name ending in ".00" ends in ".02" for k = 2. There is
    // room for one digit, so the count must not pass 10.
    rtl::SetCharAt(old, rtl::Length(old), static_cast<char>('0' + k));
    before.push_back(dir + old);
    after.push_back(dir + BuildRecoveredPartName(hash, gameId, k));
  }
}

}  // namespace

// The hash is tested, not the name, because the hash is what the part names carry. Nothing is
// reserved, and the directory is joined as it stands, so it must end in a backslash.
void FindFreeDefaultGameName(const std::string& dir, std::string& name) {
  for (int64_t n = 0;; ++n) {
    name = kDefaultNameStem + rtl::IntToStr(n);
    if (!HasEntry(dir + "ul." + HashGameName(name) + ".*")) return;
  }
}

std::string BuildRecoveredPartName(const std::string& hash, const std::string& gameId, int k) {
  return BuildPartFileName("ul." + hash + "." + gameId, k);
}

bool RenameRecoveredGameParts(const std::string& dir, const std::string& newName,
                              const std::string& firstPartName, uint8_t count,
                              const std::string& gameId) {
  std::vector<std::string> before;
  std::vector<std::string> after;
  RecoveredPartPaths(dir, newName, firstPartName, count, gameId, before, after);
  return RenameFilesTogether(before, after);
}

void UndoRecoveredGameRenames(const std::string& dir, const std::string& newName,
                              const std::string& firstPartName, uint8_t count,
                              const std::string& gameId) {
  std::vector<std::string> before;
  std::vector<std::string> after;
  RecoveredPartPaths(dir, newName, firstPartName, count, gameId, before, after);
  RenameFilesTogether(after, before);
}
