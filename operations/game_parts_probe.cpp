/*
 * Measures the files that can belong to one game and judges from their number, order and sizes
 * whether it is whole; the count and media type are set even when the answer is false.
 */
#include "operations/game_parts_probe.h"

#include "platform/rtl/file_ops.h"
#include "platform/rtl/text.h"
#include "storage/files.h"
#include "storage/game_record.h"
#include "storage/sizes.h"

namespace {

// One name more than a game may have parts, so that a sixth part is seen.
constexpr int kProbedParts = MaxPartCount + 1;
constexpr int64_t kMissing = -1;

}  // namespace

bool ProbeGameParts(const std::string& path, uint8_t& partCount, uint8_t& mediaType,
                    uint8_t listedCount) {
  int64_t sizes[kProbedParts];
  int found = 0;
  int highest = -1;
  std::string name = path;
  for (int k = 0; k < kProbedParts; ++k) {
    rtl::SetCharAt(name, rtl::Length(name), static_cast<char>('0' + k));
    sizes[k] = rtl::FileExists(name) ? GetFileSize64(name) : kMissing;
    if (sizes[k] == kMissing) continue;
    ++found;
    highest = k;
  }
  partCount = static_cast<uint8_t>(found);
  const int64_t lastSize = highest < 0 ? 0 : sizes[highest];
  mediaType = found == 1 && lastSize <= CdSizeLimit ? MediaTypeCd : MediaTypeDvd;
  // Parts 0, 1 and 3 give found = 3 and highest = 3; 3 + 1 is not 3, which reveals the gap.
  if (found == 0 || found > MaxPartCount || highest + 1 != found) return false;
  for (int k = 0; k < highest; ++k) {
    if (sizes[k] != PartSize) return false;
  }
  if (lastSize <= 0) return false;
  if (lastSize < PartSize) return true;
  // At least one part was found here, so kPartCountUnknown, which is 0, can never match.
  return lastSize == PartSize && listedCount == found;
}
