#include "platform/rtl/paths.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/rtl/detail/dir_names.h"
#include "platform/rtl/detail/host_path.h"
#include "platform/rtl/drives.h"
#include "platform/rtl/file_ops.h"
#include "platform/rtl/text.h"

namespace rtl {

namespace detail {

namespace {

constexpr char kSeparator = '\\';

bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}
char UpperLetter(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
bool HasDrive(const std::string& path) {
  return path.size() >= 2 && path[1] == ':';
}

bool ExistsOnHost(const std::string& hostPath) {
  struct stat st;
  // lstat does not follow links, so a symbolic link whose target is gone still counts as an
  // existing name.
  return lstat(hostPath.c_str(), &st) == 0;
}

// The entry of Dir whose name equals Name without regard to letter case; empty when none. The
// first in byte order wins, so the choice does not depend on the order of the directory.
std::string FindNameIgnoringCase(const std::string& dir, const std::string& name) {
  std::string cached;
  if (FindCachedNameIgnoringCase(dir, name, cached)) return cached;
  DIR* stream = opendir(dir.c_str());
  if (stream == nullptr) return "";
  std::string best;
  while (dirent* entry = readdir(stream)) {
    std::string candidate = entry->d_name;
    if (!IsWindowsName(candidate) || !SameText(candidate, name)) continue;
    if (best.empty() || candidate < best) best = candidate;
  }
  closedir(stream);
  return best;
}

// The path with its drive and from its root: "\a" gets the current drive, "a" and "X:a" the
// current directory (of that drive; the root of another drive).
std::string MakeAbsolute(std::string path) {
  // From here on the backslash is the one separator that the code has to look for.
  std::replace(path.begin(), path.end(), '/', kSeparator);
  if (HasDrive(path)) {
    if (path.size() > 2 && path[2] == kSeparator) return path;
    std::string current = GetCurrentDir();
    std::string rest = path.substr(2);
    if (HasDrive(current) && UpperLetter(current[0]) == UpperLetter(path[0])) {
      // With "C:\work" current, "c:a" becomes "C:\work\a" and "D:a" becomes "D:\a". Should the
      // current directory end in a backslash, the doubled separator gives an empty name, which
      // ResolvePath drops.
      return current + kSeparator + rest;
    }
    return path.substr(0, 2) + kSeparator + rest;
  }
  std::string current = GetCurrentDir();
  if (!HasDrive(current)) return "";
  if (!path.empty() && path[0] == kSeparator) return current.substr(0, 2) + path;
  return current + kSeparator + path;
}

}  // namespace

std::string JoinHostPath(const std::string& parent, const std::string& name) {
  if (!parent.empty() && parent.back() == '/') return parent + name;
  return parent + "/" + name;
}

std::string JoinWindowsPath(char drive, const std::vector<std::string>& names) {
  std::string path = std::string(1, drive) + ":";
  if (names.empty()) return path + kSeparator;
  for (const std::string& name : names) path += kSeparator + name;
  return path;
}

ResolvedPath ResolvePath(const std::string& path) {
  ResolvedPath result;
  if (path.empty()) return result;
  std::string absolute = MakeAbsolute(path);
  if (!HasDrive(absolute) || !IsLetter(absolute[0])) return result;
  result.drive = UpperLetter(absolute[0]);

  size_t start = 3;
  while (start <= absolute.size()) {
    size_t end = absolute.find(kSeparator, start);
    if (end == std::string::npos) end = absolute.size();
    std::string name = absolute.substr(start, end - start);
    if (name == "..") {
      if (!result.names.empty()) result.names.pop_back();
    } else if (!name.empty() && name != ".") {
      result.names.push_back(name);
    }
    start = end + 1;
  }

  std::string host = DriveRoot(result.drive);
  if (host.empty()) return result;
  // Most paths exist as spelled: one lstat spares the walk name by name. A link at the last
  // name is that name, whether or not it leads anywhere.
  std::string spelled = host;
  for (const std::string& name : result.names) spelled = JoinHostPath(spelled, name);
  if (lstat(spelled.c_str(), &result.own) == 0) {
    result.ownKnown = true;
    result.host = spelled;
    return result;
  }
  // In a directory whose names a scope holds, only the last name is looked up: the directory
  // itself exists as spelled.
  std::string cachedName;
  const size_t slash = spelled.find_last_of('/');
  if (!result.names.empty() && slash != std::string::npos &&
      FindCachedNameIgnoringCase(slash == 0 ? "/" : spelled.substr(0, slash), result.names.back(),
                                 cachedName)) {
    result.inScopedDir = true;
    result.missing = cachedName.empty();
    if (!cachedName.empty()) result.names.back() = cachedName;
    result.host = spelled.substr(0, slash + 1) + result.names.back();
    return result;
  }
  // Once a name is found nowhere, the names below it cannot exist either.
  bool parentExists = true;
  for (std::string& name : result.names) {
    std::string spelled = JoinHostPath(host, name);
    if (parentExists && !ExistsOnHost(spelled)) {
      std::string found = FindNameIgnoringCase(host, name);
      if (found.empty()) {
        parentExists = false;
      } else {
        name = found;
        spelled = JoinHostPath(host, name);
      }
    }
    host = spelled;
  }
  result.host = host;
  result.missing = !parentExists;
  return result;
}

bool LstatResolved(const ResolvedPath& resolved, struct stat& own) {
  if (resolved.missing) return false;
  if (resolved.ownKnown) {
    own = resolved.own;
    return true;
  }
  return !resolved.host.empty() && lstat(resolved.host.c_str(), &own) == 0;
}

bool StatResolved(const ResolvedPath& resolved, struct stat& st) {
  if (resolved.missing) return false;
  if (resolved.ownKnown && !S_ISLNK(resolved.own.st_mode)) {
    st = resolved.own;
    return true;
  }
  return !resolved.host.empty() && stat(resolved.host.c_str(), &st) == 0;
}

}  // namespace detail

std::string ToHostPath(const std::string& path) {
  return detail::ResolvePath(path).host;
}

namespace {

// An absolute host path without ".", ".." and repeated slashes; empty for a relative one.
std::string NormalizeHostPath(const std::string& hostPath) {
  if (hostPath.empty() || hostPath[0] != '/') return "";
  std::vector<std::string> names;
  size_t start = 1;
  while (start <= hostPath.size()) {
    size_t end = hostPath.find('/', start);
    if (end == std::string::npos) end = hostPath.size();
    std::string name = hostPath.substr(start, end - start);
    if (name == "..") {
      if (!names.empty()) names.pop_back();
    } else if (!name.empty() && name != ".") {
      names.push_back(name);
    }
    start = end + 1;
  }
  std::string normalized;
  for (const std::string& name : names) normalized += "/" + name;
  return normalized.empty() ? "/" : normalized;
}

// True when Root is Path or a directory above it.
bool RootHolds(const std::string& root, const std::string& path) {
  // Needs its own case: the test at the end would look for a slash right after the root, and "/a"
  // has an "a" there.
  if (root == "/") return true;
  if (path.compare(0, root.size(), root) != 0) return false;
  // The match must end at a name boundary, or the root "/data" would claim "/database". This
  // expects a root other than "/" to come without a trailing slash.
  return path.size() == root.size() || path[root.size()] == '/';
}

}  // namespace

std::string ToWindowsPath(const std::string& hostPath) {
  std::string path = NormalizeHostPath(hostPath);
  if (path.empty()) return "";
  char bestDrive = 0;
  std::string bestRoot;
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    std::string root = DriveRoot(letter);
    if (root.empty() || !RootHolds(root, path)) continue;
    // A strict comparison keeps the earlier letter when lengths are equal. With C on "/" and D on
    // "/r", the path "/r/a" becomes "D:\a".
    if (bestDrive == 0 || root.size() > bestRoot.size()) {
      bestDrive = letter;
      bestRoot = root;
    }
  }
  if (bestDrive == 0) return "";
  std::string rest = bestRoot == "/" ? path.substr(1) : path.substr(bestRoot.size());
  std::vector<std::string> names;
  // Under the root "/" the rest of "/a/b" is "a/b" and starts at 0; under "/r" the rest of "/r/a"
  // is "/a" and starts at 1. A path equal to its root leaves no names and gives "D:\".
  size_t start = rest.empty() || rest[0] != '/' ? 0 : 1;
  while (start < rest.size()) {
    size_t end = rest.find('/', start);
    if (end == std::string::npos) end = rest.size();
    std::string name = rest.substr(start, end - start);
    if (!IsWindowsName(name)) return "";
    names.push_back(name);
    start = end + 1;
  }
  return detail::JoinWindowsPath(bestDrive, names);
}

bool IsWindowsName(const std::string& name) {
  return !name.empty() && name.find('\\') == std::string::npos;
}

namespace {

// Where the last name of Path begins.
size_t FileNameStart(const std::string& path) {
  size_t separator = path.find_last_of("\\/");
  if (separator != std::string::npos) return separator + 1;
  return detail::HasDrive(path) ? 2 : 0;
}

}  // namespace

std::string ExtractFilePath(const std::string& path) {
  return path.substr(0, FileNameStart(path));
}

std::string ExtractFileName(const std::string& path) {
  return path.substr(FileNameStart(path));
}

}  // namespace rtl
