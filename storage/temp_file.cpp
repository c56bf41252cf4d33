#include "storage/temp_file.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>

#include "platform/rtl/attributes.h"
#include "platform/rtl/file_ops.h"
#include "platform/rtl/io_result.h"
#include "platform/rtl/paths.h"

namespace {

// "ul.~1F3A9C02.tmp": the "ul." start puts it among the files Restore space looks at, and the
// '~' can stand in no name hash, so no part or list is ever named so.
const std::string kTempPrefix = "ul.~";
const std::string kTempExtension = ".tmp";
constexpr int kTempDigits = 8;
// Names already taken are passed over, up to this many.
constexpr int kTempNameAttempts = 16;
constexpr int kNoFile = -1;
// What keeps a file from being created over, and from being replaced by one made beside it.
constexpr int kNotReplaceable = rtl::faReadOnly | rtl::faHidden | rtl::faSysFile | rtl::faDirectory;
// The zeros that CanWriteTempFile writes, a piece at a time.
constexpr int kProbePiece = 4096;

std::string MakeTempName() {
  static std::mt19937 generator{std::random_device{}()};
  char digits[kTempDigits + 1];
  std::snprintf(digits, sizeof digits, "%08X", static_cast<unsigned>(generator()));
  return kTempPrefix + digits + kTempExtension;
}

bool IsUpperHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
}

}  // namespace

bool IsTempFileName(const std::string& name) {
  if (name.size() != kTempPrefix.size() + kTempDigits + kTempExtension.size()) return false;
  if (name.compare(0, kTempPrefix.size(), kTempPrefix) != 0) return false;
  if (name.compare(name.size() - kTempExtension.size(), kTempExtension.size(), kTempExtension) !=
      0) {
    return false;
  }
  const auto digits = name.begin() + static_cast<std::ptrdiff_t>(kTempPrefix.size());
  return std::all_of(digits, digits + kTempDigits, IsUpperHexDigit);
}

// A file or directory of the user's is never taken over: one that happens to have the name
// chosen only makes the next name be tried.
bool CreateTempFile(const std::string& target, TempFile& temp) {
  const std::string dir = rtl::ExtractFilePath(target);
  int code = 0;
  for (int attempt = 0; attempt < kTempNameAttempts; ++attempt) {
    rtl::IOResult();
    temp.Path = dir + MakeTempName();
    rtl::AssignFile(temp.File, temp.Path);
    rtl::RewriteNew(temp.File);
    code = rtl::IOResult();
    if (code == 0) return true;
  }
  temp.Path.clear();
  rtl::SetIoError(code);
  return false;
}

bool CreateFileOrTempBeside(rtl::File& file, const std::string& name, std::string& path) {
  rtl::IOResult();
  rtl::AssignFile(file, name);
  rtl::RewriteNew(file);
  if (rtl::IOResult() == 0) {
    path = name;
    return true;
  }
  TempFile temp;
  if (!CreateTempFile(name, temp)) return false;
  file = temp.File;
  path = temp.Path;
  return true;
}

bool IsReplaceableName(const std::string& name) {
  const int attr = rtl::FileGetAttr(name);
  return attr == kNoFile || (attr & kNotReplaceable) == 0;
}

void DiscardTempFile(TempFile& temp) {
  if (temp.File.Handle >= 0) rtl::CloseFile(temp.File);
  // Attributes given to it must not keep it from going.
  rtl::FileSetAttr(temp.Path, rtl::faArchive);
  rtl::DeleteFile(temp.Path);
  rtl::IOResult();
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
  DiscardTempFile(temp);
  return false;
}

bool CanWriteTempFile(const std::string& target, int64_t bytes) {
  TempFile temp;
  if (!CreateTempFile(target, temp)) {
    rtl::IOResult();
    return false;
  }
  static const std::array<char, kProbePiece> zeros{};
  bool written = true;
  for (int64_t left = bytes; left > 0 && written; left -= kProbePiece) {
    const int piece = static_cast<int>(std::min<int64_t>(left, kProbePiece));
    written = rtl::BlockWrite(temp.File, zeros.data(), piece) == piece && rtl::IOResult() == 0;
  }
  rtl::FlushFile(temp.File);
  written = written && rtl::IOResult() == 0;
  rtl::CloseFile(temp.File);
  written = written && rtl::IOResult() == 0;
  DiscardTempFile(temp);
  return written;
}
