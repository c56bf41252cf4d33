#include "operations/game_parts_probe.h"

#include "operations/first_part_name.h"
#include "platform/rtl/attributes.h"
#include "platform/rtl/find_files.h"
#include "platform/rtl/text.h"
#include "storage/game_record.h"
#include "storage/sizes.h"

namespace {

// One name more than a game may have parts, so that a sixth part is seen.
constexpr int kProbedParts = MaxPartCount + 1;
constexpr int64_t kMissing = -1;

}  // namespace

ProbedGame ProbeGameParts(const std::string& dir, const std::string& firstPart,
                          uint8_t listedCount) {
  ProbedGame game;
  // To the search such a name is a pattern, which would take other games' files for its parts.
  if (HoldsWildcards(firstPart)) return game;
  int64_t sizes[kProbedParts];
  int found = 0;
  int highest = -1;
  std::string name = firstPart;
  for (int k = 0; k < kProbedParts; ++k) {
    rtl::SetCharAt(name, rtl::Length(name), static_cast<char>('0' + k));
    rtl::SearchRec entry;
    // A directory is no file, whatever its name.
    const bool isFile = rtl::FindFirst(dir + name, rtl::faAnyFile, entry) == 0 &&
                        (entry.Attr & rtl::faDirectory) == 0;
    rtl::FindClose(entry);
    sizes[k] = isFile ? entry.Size : kMissing;
    if (!isFile) continue;
    game.PartNames.push_back(entry.Name);
    ++found;
    highest = k;
  }
  game.PartCount = static_cast<uint8_t>(found);
  const int64_t lastSize = highest < 0 ? 0 : sizes[highest];
  game.MediaType = found == 1 && lastSize <= CdSizeLimit ? MediaTypeCd : MediaTypeDvd;
  if (found == 0 || found > MaxPartCount || highest + 1 != found) return game;
  for (int k = 0; k < highest; ++k) {
    if (sizes[k] != PartSize) return game;
  }
  game.Complete =
      lastSize > 0 && (lastSize < PartSize || (lastSize == PartSize && listedCount == found));
  return game;
}
