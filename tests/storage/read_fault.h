// Reads that fail part way through a file, as on a damaged medium, for the life of the object.
#pragma once

#include <cstdint>

#include "platform/rtl/fault_seam.h"

class ReadsFailAfter {
 public:
  explicit ReadsFailAfter(int64_t bytes) { rtl::SimulateReadErrorAfter(bytes); }
  ~ReadsFailAfter() { rtl::SimulateReadErrorAfter(-1); }
  ReadsFailAfter(const ReadsFailAfter&) = delete;
  ReadsFailAfter& operator=(const ReadsFailAfter&) = delete;
};
