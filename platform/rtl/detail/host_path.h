// Inside the layer: a Windows-style path taken apart and found on the host.
#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

namespace rtl::detail {

struct ResolvedPath {
  char drive = 0;                  // upper-case letter; 0 when the path names none
  std::vector<std::string> names;  // below the root, as the disk spells those that exist
  std::string host;                // empty when the path is invalid or the drive has no root
  bool ownKnown = false;           // the path was found as spelled: own is its lstat()
  struct stat own = {};
  bool missing = false;      // host was looked at, and nothing has that name
  bool inScopedDir = false;  // the last name's directory is one an open scope holds
};

// The lstat() of a resolved path: its last name itself, a symbolic link included; false when
// nothing has that name.
bool LstatResolved(const ResolvedPath& resolved, struct stat& own);
// The stat() of what the path leads to, through a link at its last name; false when that does
// not exist (a dangling link).
bool StatResolved(const ResolvedPath& resolved, struct stat& st);

// Makes the path absolute, resolves "." and "..", and looks up each name that does not exist
// as spelled without regard to letter case, among the names an open scope holds where one holds
// its directory; a name found nowhere keeps its spelling.
ResolvedPath ResolvePath(const std::string& path);
// "C:\" for a root, "C:\a\b" below it.
std::string JoinWindowsPath(char drive, const std::vector<std::string>& names);
// "/a" under "/" and "/r/a" under "/r".
std::string JoinHostPath(const std::string& parent, const std::string& name);

// The current directory is taken from the host process again at its next use.
void ForgetCurrentDir();

}  // namespace rtl::detail
