#include "operations/game_parts_probe.h"

#include "platform/rtl/attributes.h"
#include "platform/rtl/text.h"
#include "storage/game_record.h"
#include "storage/sizes.h"

namespace {

// One name more than a game may have parts, so that a sixth part is seen.
constexpr int kProbedParts = MaxPartCount + 1;
constexpr int64_t kMissing = -1;

}  // namespace

ProbedGame ProbeGameParts(const DirEntries& entries, const std::string& firstPart,
                          uint8_t listedCount) {
  ProbedGame game;
  int64_t sizes[kProbedParts];
  int found = 0;
  int highest = -1;
  std::string name = firstPart;
  for (int k = 0; k < kProbedParts; ++k) {
    rtl::SetCharAt(name, rtl::Length(name), static_cast<char>('0' + k));
    const DirEntry* entry = FindDirEntry(entries, name);
    // A directory is no file, whatever its name.
    sizes[k] = entry != nullptr && (entry->Attr & rtl::faDirectory) == 0 ? entry->Size : kMissing;
    if (sizes[k] == kMissing) continue;
    game.PartNames.push_back(entry->Name);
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
