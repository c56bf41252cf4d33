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
  bool statKnown = false;          // the path was found as spelled: st is its stat()
  struct stat st = {};
};

// The stat() of a resolved path, from the resolution when it has it; false when it does not
// exist.
bool StatResolved(const ResolvedPath& resolved, struct stat& st);

// Makes the path absolute, resolves "." and "..", and looks up each name that does not exist
// as spelled without regard to letter case; a name found nowhere keeps its spelling.
ResolvedPath ResolvePath(const std::string& path);
// "C:\" for a root, "C:\a\b" below it.
std::string JoinWindowsPath(char drive, const std::vector<std::string>& names);
// "/a" under "/" and "/r/a" under "/r".
std::string JoinHostPath(const std::string& parent, const std::string& name);

// The current directory is taken from the host process again at its next use.
void ForgetCurrentDir();

}  // namespace rtl::detail
