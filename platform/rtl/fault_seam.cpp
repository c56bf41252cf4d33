#include "platform/rtl/fault_seam.h"

#include "platform/rtl/host_file.h"

namespace rtl {

namespace {

constexpr int64_t kSeamOff = -1;
int64_t bytesLeft = kSeamOff;

}  // namespace

void SimulateDiskFullAfter(int64_t bytes) {
  bytesLeft = bytes < 0 ? kSeamOff : bytes;
}

namespace detail {

int64_t AllowedBySeam(int64_t count) {
  if (bytesLeft == kSeamOff || count <= bytesLeft) return count;
  return bytesLeft;
}

void ChargeSeam(int64_t written) {
  if (bytesLeft != kSeamOff) bytesLeft -= written;
}

}  // namespace detail

}  // namespace rtl
