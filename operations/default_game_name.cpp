#include "operations/default_game_name.h"

#include <cstdint>
#include <unordered_set>

#include "platform/rtl/attributes.h"
#include "platform/rtl/find_files.h"
#include "platform/rtl/text.h"
#include "storage/files.h"
#include "storage/name_hash.h"
#include "storage/plain_text.h"

namespace {

const std::string kDefaultNameStem = "GAME";
const std::string kPartPrefix = "UL.";
// Every entry whose name begins with the prefix, in any letter case.
const std::string kPartMask = "ul.*";

// "UL." + hash + "." of every entry named so, upper-cased: a search for "ul." + hash + ".*"
// would find that entry.
std::unordered_set<std::string> TakenHashPrefixes;
// Every default number below this one is taken.
int64_t NextDefaultNumber = 0;

std::string BuildHashPrefix(const std::string& name) {
  return kPartPrefix + HashGameName(name) + ".";
}

// The paths of the parts in Dir before the recovery renames them, and after.
void RecoveredPartPaths(const std::string& dir, const std::string& newName,
                        const std::vector<std::string>& partNames, const std::string& gameId,
                        std::vector<std::string>& before, std::vector<std::string>& after) {
  const std::string hash = HashGameName(newName);
  for (size_t k = 0; k < partNames.size(); ++k) {
    before.push_back(dir + partNames[k]);
    after.push_back(dir + BuildRecoveredPartName(hash, gameId, static_cast<int>(k)));
  }
}

}  // namespace

void CollectTakenDefaultNames(const std::string& dir) {
  TakenHashPrefixes.clear();
  NextDefaultNumber = 0;
  rtl::SearchRec entry;
  for (int found = rtl::FindFirst(dir + kPartMask, rtl::faAnyFile, entry); found == 0;
       found = rtl::FindNext(entry)) {
    const std::string prefix = UpperCaseAscii(rtl::Copy(entry.Name, 1, kHashedPrefixLength));
    if (rtl::Length(prefix) == kHashedPrefixLength && rtl::Pos(kPartPrefix, prefix) == 1 &&
        prefix.back() == '.') {
      TakenHashPrefixes.insert(prefix);
    }
  }
  rtl::FindClose(entry);
}

void FindFreeDefaultGameName(std::string& name) {
  for (;; ++NextDefaultNumber) {
    name = kDefaultNameStem + rtl::IntToStr(NextDefaultNumber);
    if (TakenHashPrefixes.count(BuildHashPrefix(name)) == 0) return;
  }
}

std::string BuildRecoveredPartName(const std::string& hash, const std::string& gameId, int k) {
  return BuildPartFileName("ul." + hash + "." + gameId, k);
}

bool RenameRecoveredGameParts(const std::string& dir, const std::string& newName,
                              const std::vector<std::string>& partNames,
                              const std::string& gameId) {
  std::vector<std::string> before;
  std::vector<std::string> after;
  RecoveredPartPaths(dir, newName, partNames, gameId, before, after);
  if (!RenameFilesTogether(before, after)) return false;
  TakenHashPrefixes.insert(BuildHashPrefix(newName));
  return true;
}

void UndoRecoveredGameRenames(const std::string& dir, const std::string& newName,
                              const std::vector<std::string>& partNames,
                              const std::string& gameId) {
  std::vector<std::string> before;
  std::vector<std::string> after;
  RecoveredPartPaths(dir, newName, partNames, gameId, before, after);
  RenameFilesTogether(after, before);
}
