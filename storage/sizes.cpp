#include "storage/sizes.h"

#include <cstdio>

#include "platform/rtl/drives.h"
#include "platform/rtl/file_identity.h"
#include "platform/rtl/text.h"
#include "storage/plain_text.h"

namespace {

// A drive that does not answer counts as one byte short of nothing.
constexpr int64_t kNoDriveFree = -1;

// The number before the first space; 0 when there is no space.
double ReadSizeNumber(const std::string& sizeText) {
  int space = rtl::Pos(" ", sizeText);
  if (space <= 1) return 0;
  return rtl::StrToFloat(rtl::Copy(sizeText, 1, space - 1));
}

}  // namespace

std::string FormatGigabytes(int flag, const std::string& letter, int64_t bytes) {
  int64_t count = bytes;
  if (flag == kGigabytesOfDrive) {
    // The character code less 64, so "C" is 3; a lower-case letter names no drive.
    int64_t free = rtl::DiskFree(static_cast<unsigned char>(rtl::CharAt(letter, 1)) - 64);
    count = free < 0 ? kNoDriveFree : free;
  }
  double units = static_cast<double>(count) / static_cast<double>(PartSize);
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", units);
  // Rounded to three decimals first, then the third is dropped: 1.9996 shows as 2.00, and
  // a drive that does not answer shows -0.00.
  std::string shown(text);
  shown.pop_back();
  if (flag == kGigabytesOfDrive) shown += " G";
  return shown;
}

std::string FormatFreeSpace(const std::string& path) {
  return FormatGigabytes(kGigabytesOfDrive, UpperCaseAscii(rtl::Copy(path, 1, 1)), 0);
}

std::string FormatDirectoryFreeSpace(const std::string& dir) {
  return FormatGigabytes(kGigabytesOfBytes, "", rtl::DiskFreeOfPath(dir)) + " G";
}

bool IsSecondSizeGreater(const std::string& a, const std::string& b) {
  return ReadSizeNumber(b) > ReadSizeNumber(a);
}

uint16_t ComputePercent(int64_t total, int64_t done) {
  if (total == 0) return 0;
  return static_cast<uint16_t>(done * 100 / total);
}
