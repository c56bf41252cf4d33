#include "platform/rtl/file_ops.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "platform/rtl/attributes.h"
#include "platform/rtl/detail/dir_names.h"
#include "platform/rtl/detail/host_attributes.h"
#include "platform/rtl/detail/host_file.h"
#include "platform/rtl/detail/host_path.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/text.h"

namespace rtl {

namespace {

constexpr mode_t kNewDirMode = 0777;

unsigned errorMode = 0;

// Looks at the link itself, so a link whose target is gone still occupies its name.
bool LinkExists(const std::string& host) {
  struct stat st;
  return lstat(host.c_str(), &st) == 0;
}

// Compares links as links: a link and its target are two different entries here, unlike in
// IsSameFile.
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

std::string HostFileName(const std::string& host) {
  return host.substr(host.find_last_of('/') + 1);
}

// Destination is Source itself under another spelling, as a volume that ignores letter case
// finds it: a rename there changes no other file.
bool IsOwnOtherSpelling(const std::string& source, const std::string& destination) {
  return SameText(HostFileName(source), HostFileName(destination)) && SameFile(source, destination);
}

// The kernel refuses an existing Destination in the same step as the rename, so that nothing
// made there meanwhile is replaced. Where the file system refuses the flag, Destination is
// looked at first.
bool RenameWithoutReplacing(const std::string& source, const std::string& destination) {
  if (!detail::NoReplaceRefusedBySeam()) {
    if (renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, destination.c_str(), RENAME_NOREPLACE) == 0) {
      return true;
    }
    if (errno != EINVAL && errno != ENOSYS) {
      return errno == EEXIST && IsOwnOtherSpelling(source, destination) &&
             rename(source.c_str(), destination.c_str()) == 0;
    }
  }
  if (LinkExists(destination) && !IsOwnOtherSpelling(source, destination)) return false;
  return rename(source.c_str(), destination.c_str()) == 0;
}

// A renamed name's directory entries, for the open scopes.
void NoteRenamed(const std::string& source, const std::string& destination) {
  detail::NoteNameRemoved(source);
  detail::NoteNameCreated(destination);
}

}  // namespace

bool RenameFile(const std::string& from, const std::string& to) {
  detail::ResolvedPath resolvedFrom = detail::ResolvePath(from);
  detail::ResolvedPath target = detail::ResolvePath(to);
  struct stat own;
  if (target.host.empty() || !detail::LstatResolved(resolvedFrom, own)) return false;
  const std::string& source = resolvedFrom.host;
  std::string destination = SpelledHostPath(to, target);
  // Another spelling of To is taken: only a change of From's own letter case may rename there.
  if (target.host != destination && LinkExists(target.host) && !SameFile(source, target.host)) {
    return false;
  }
  if (destination == source || !RenameWithoutReplacing(source, destination)) return false;
  NoteRenamed(source, destination);
  return true;
}

bool ReplaceFile(const std::string& from, const std::string& to) {
  std::string source = detail::ResolvePath(from).host;
  std::string destination = detail::ResolvePath(to).host;
  if (source.empty() || destination.empty()) return false;
  if (rename(source.c_str(), destination.c_str()) != 0) return false;
  NoteRenamed(source, destination);
  return true;
}

// A link goes as a link: it is never read-only itself, whatever the file it leads to is.
bool DeleteFile(const std::string& path) {
  detail::ResolvedPath resolved = detail::ResolvePath(path);
  struct stat own;
  if (!detail::LstatResolved(resolved, own) || S_ISDIR(own.st_mode)) return false;
  if (detail::DeletesFailBySeam()) return false;
  if (detail::HostAttributes(resolved.host, own) & faReadOnly) return false;
  if (unlink(resolved.host.c_str()) != 0) return false;
  detail::NoteNameRemoved(resolved.host);
  return true;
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
  if (host.empty() || mkdir(host.c_str(), kNewDirMode) != 0) return false;
  detail::NoteNameCreated(host);
  return true;
}

unsigned SetErrorMode(unsigned mode) {
  unsigned previous = errorMode;
  errorMode = mode;
  return previous;
}

}  // namespace rtl
