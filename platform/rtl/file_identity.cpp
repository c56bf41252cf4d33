/*
 * Translates paths with ToHostPath and asks the host about what lies behind them. A path that
 * cannot be translated or queried yields false or -1 instead of a raised failure.
 */
#include "platform/rtl/file_identity.h"

#include <sys/stat.h>
#include <sys/statvfs.h>

#include "platform/rtl/paths.h"

namespace rtl {

namespace {

constexpr int64_t kNoAnswer = -1;

}  // namespace

bool IsSameFile(const std::string& a, const std::string& b) {
  std::string first = ToHostPath(a);
  std::string second = ToHostPath(b);
  if (first.empty() || second.empty()) return false;
  // Links are followed: a link to a games directory is that directory.
  struct stat one, other;
  // Inode numbers are unique only within one device, so both numbers must agree.
  return stat(first.c_str(), &one) == 0 && stat(second.c_str(), &other) == 0 &&
         one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

int64_t DiskFreeOfPath(const std::string& path) {
  std::string host = ToHostPath(path);
  struct statvfs info;
  if (host.empty() || statvfs(host.c_str(), &info) != 0) return kNoAnswer;
  // Counts what an ordinary user may still fill, without the blocks reserved for root.
  return static_cast<int64_t>(info.f_bavail) * static_cast<int64_t>(info.f_frsize);
}

}  // namespace rtl
