#include "conversion/iso_part_names.h"

#include "platform/rtl/file_ops.h"
#include "storage/name_hash.h"

std::string BuildIsoPartName(const std::string& base, int part) {
  return BuildPartFileName(base + ".", part);
}

std::string BuildFinalPartName(const std::string& base, const std::string& gameId, int part) {
  return BuildPartFileName(base + "." + gameId, part);
}

bool RenamePartsToFinalNames(const std::string& base, const std::string& gameId,
                             std::vector<std::string>& names) {
  for (size_t k = 0; k < names.size(); ++k) {
    const std::string final = BuildFinalPartName(base, gameId, static_cast<int>(k));
    if (names[k] == final) continue;
    // One step: a game of this name and id keeps its old part until the new one takes its place.
    if (!rtl::ReplaceFile(names[k], final)) return false;
    names[k] = final;
  }
  return true;
}
