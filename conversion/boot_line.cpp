#include "conversion/boot_line.h"

#include <algorithm>
#include <cstring>

#include "operations/transfer_buffer.h"

namespace {

bool WindowHoldsDevice(const uint8_t* window) {
  const auto* end = window + kBootWindowSize;
  return std::search(window, end, kBootDevice.begin(), kBootDevice.end()) != end;
}

}  // namespace

int FindBootLineIn(const uint8_t* buffer, int limit, const std::string& pattern) {
  const int length = static_cast<int>(pattern.size());
  const auto first = static_cast<uint8_t>(pattern[0]);
  int pos = 0;
  while (pos < limit) {
    // A start whose first byte differs compares one character and steps one byte: jumping to
    // the next such byte is the same walk, done faster.
    if (buffer[pos] != first) {
      const void* next = std::memchr(buffer + pos, first, limit - pos);
      if (next == nullptr) break;
      pos = static_cast<int>(static_cast<const uint8_t*>(next) - buffer);
    }
    // J counts the characters compared, up to and including the first that differs.
    int j = 1;
    while (j <= length && buffer[pos + j - 1] == static_cast<uint8_t>(pattern[j - 1])) ++j;
    if (j > length) {
      // Found at offset 0 it reads as none, and this block is searched no further.
      if (WindowHoldsDevice(buffer + pos)) return pos;
      j = length + 1;
    }
    pos += j > 2 ? j - 1 : j;
  }
  return 0;
}

int FindBootLine(int limit, const std::string& pattern) {
  return FindBootLineIn(TransferBuffer, limit, pattern);
}
