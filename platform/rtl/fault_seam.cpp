/*
 * Keeps process-wide byte budgets and failure switches: the Simulate calls set them, and the
 * detail functions report them, a budget being asked before a transfer and charged after it.
 */
#include "platform/rtl/fault_seam.h"

#include "platform/rtl/detail/host_file.h"

namespace rtl {

namespace {

// Zero cannot mean off: it is a spent budget.
constexpr int64_t kSeamOff = -1;
int64_t bytesLeft = kSeamOff;
int64_t readableLeft = kSeamOff;
bool deletesFail = false;
bool directoryFlushesFail = false;
bool noReplaceRefused = false;

}  // namespace

void SimulateDiskFullAfter(int64_t bytes) {
  bytesLeft = bytes < 0 ? kSeamOff : bytes;
}

void SimulateReadErrorAfter(int64_t bytes) {
  readableLeft = bytes < 0 ? kSeamOff : bytes;
}

void SimulateDeleteFailure(bool on) {
  deletesFail = on;
}

void SimulateDirectoryFlushFailure(bool on) {
  directoryFlushesFail = on;
}

void SimulateNoReplaceRefused(bool on) {
  noReplaceRefused = on;
}

namespace detail {

bool DeletesFailBySeam() {
  return deletesFail;
}

bool DirectoryFlushFailsBySeam() {
  return directoryFlushesFail;
}

bool NoReplaceRefusedBySeam() {
  return noReplaceRefused;
}

int64_t AllowedBySeam(int64_t count) {
  // With 10 bytes left, a count of 4096 gets 10; once those are charged, the next gets 0.
  if (bytesLeft == kSeamOff || count <= bytesLeft) return count;
  return bytesLeft;
}

void ChargeSeam(int64_t written) {
  if (bytesLeft != kSeamOff) bytesLeft -= written;
}

int64_t ReadableBySeam(int64_t count) {
  if (readableLeft == kSeamOff || count <= readableLeft) return count;
  return readableLeft;
}

void ChargeReadSeam(int64_t read) {
  // The charge must stay within what ReadableBySeam granted: 11 charged against 10 gives -1, which
  // turns the limit off.
  if (readableLeft != kSeamOff) readableLeft -= read;
}

}  // namespace detail

}  // namespace rtl
