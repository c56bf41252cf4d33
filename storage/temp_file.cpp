#include "storage/temp_file.h"

#include <cstdio>
#include <random>

#include "platform/rtl/attributes.h"
#include "platform/rtl/file_ops.h"
#include "platform/rtl/io_result.h"

namespace {

// A temporary name is ".", eight hex digits and ".tmp" after the target's; names already taken
// are passed over, up to this many.
constexpr int kTempSuffixSize = 16;
constexpr int kTempNameAttempts = 16;
constexpr int kNoFile = -1;

// ".1F3A9C02.tmp": a name that the user's own files will not have.
std::string MakeTempSuffix() {
  static std::mt19937 generator{std::random_device{}()};
  char suffix[kTempSuffixSize];
  std::snprintf(suffix, sizeof suffix, ".%08X.tmp", static_cast<unsigned>(generator()));
  return suffix;
}

}  // namespace

// A file or directory of the user's is never taken over: one that happens to have the name
// chosen only makes the next name be tried.
bool CreateTempFile(const std::string& target, TempFile& temp) {
  for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
    rtl::IOResult();
    temp.Path = target + MakeTempSuffix();
    rtl::AssignFile(temp.File, temp.Path);
    rtl::RewriteNew(temp.File);
    if (rtl::IOResult() == 0) return true;
  }
  temp.Path.clear();
  return false;
}

bool ReplaceWithTempFile(TempFile& temp, const std::string& target, bool whole, int attr) {
  rtl::FlushFile(temp.File);
  whole = whole && rtl::IOResult() == 0;
  rtl::CloseFile(temp.File);
  whole = whole && rtl::IOResult() == 0;
  // The old file's attributes stay, with archive for the change, as a rewrite in place would
  // leave them; where the volume cannot hold them nothing fails.
  if (whole && attr != kNoFile) rtl::FileSetAttr(temp.Path, attr | rtl::faArchive);
  if (whole && rtl::ReplaceFile(temp.Path, target)) return true;
  // Attributes given above must not keep the temporary file from going.
  rtl::FileSetAttr(temp.Path, rtl::faArchive);
  rtl::DeleteFile(temp.Path);
  rtl::IOResult();
  return false;
}
