#include "platform/rtl/file_ops.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>

#include "platform/rtl/attributes.h"
#include "platform/rtl/detail/host_attributes.h"
#include "platform/rtl/detail/host_file.h"
#include "platform/rtl/detail/host_path.h"
#include "platform/rtl/paths.h"

namespace rtl {

namespace {

constexpr mode_t kNewDirMode = 0777;

unsigned errorMode = 0;

bool LinkExists(const std::string& host) {
  struct stat st;
  return lstat(host.c_str(), &st) == 0;
}

bool SameFile(const std::string& a, const std::string& b) {
  struct stat first, second;
  return lstat(a.c_str(), &first) == 0 && lstat(b.c_str(), &second) == 0 &&
         first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

// The host path of To as the caller spelled its last name; the lookup ignoring case may have
// found another spelling of it.
std::string SpelledHostPath(const std::string& to, const detail::ResolvedPath& resolved) {
  std::string host = resolved.host;
  size_t slash = host.find_last_of('/');
  std::string spelled = ExtractFileName(to);
  if (slash == std::string::npos || spelled.empty() || resolved.names.empty()) return host;
  return host.substr(0, slash + 1) + spelled;
}

}  // namespace

bool RenameFile(const std::string& from, const std::string& to) {
  std::string source = detail::ResolvePath(from).host;
  detail::ResolvedPath target = detail::ResolvePath(to);
  if (source.empty() || target.host.empty() || !LinkExists(source)) return false;
  std::string destination = target.host;
  if (LinkExists(destination)) {
    // Only a change of letter case may rename onto the name found for To.
    if (!SameFile(source, destination)) return false;
    destination = SpelledHostPath(to, target);
    if (destination == source || LinkExists(destination)) return false;
  }
  return rename(source.c_str(), destination.c_str()) == 0;
}

bool ReplaceFile(const std::string& from, const std::string& to) {
  std::string source = detail::ResolvePath(from).host;
  std::string destination = detail::ResolvePath(to).host;
  if (source.empty() || destination.empty()) return false;
  return rename(source.c_str(), destination.c_str()) == 0;
}

// A link goes as a link: it is never read-only itself, whatever the file it leads to is.
bool DeleteFile(const std::string& path) {
  detail::ResolvedPath resolved = detail::ResolvePath(path);
  struct stat own;
  if (!detail::LstatResolved(resolved, own) || S_ISDIR(own.st_mode)) return false;
  if (detail::DeletesFailBySeam()) return false;
  if (detail::HostAttributes(resolved.host, own) & faReadOnly) return false;
  return unlink(resolved.host.c_str()) == 0;
}

bool FileExists(const std::string& path) {
  struct stat st;
  return detail::StatResolved(detail::ResolvePath(path), st) && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
  struct stat st;
  return detail::StatResolved(detail::ResolvePath(path), st) && S_ISDIR(st.st_mode);
}

bool CreateDir(const std::string& path) {
  std::string host = detail::ResolvePath(path).host;
  return !host.empty() && mkdir(host.c_str(), kNewDirMode) == 0;
}

unsigned SetErrorMode(unsigned mode) {
  unsigned previous = errorMode;
  errorMode = mode;
  return previous;
}

}  // namespace rtl
