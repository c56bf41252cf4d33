// The current directory, kept as a Windows-style path beside the host process's own.
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/rtl/detail/host_path.h"
#include "platform/rtl/drives.h"
#include "platform/rtl/file_ops.h"
#include "platform/rtl/paths.h"

namespace rtl {

namespace {

std::string currentDir;
bool currentDirKnown = false;

// The host's directory seen through the drive table, else the root of the first drive.
std::string CurrentDirFromHost() {
  std::vector<char> buffer(PATH_MAX);
  if (getcwd(buffer.data(), buffer.size()) != nullptr) {
    std::string path = ToWindowsPath(buffer.data());
    if (!path.empty()) return path;
  }
  for (char letter = 'A'; letter <= 'Z'; ++letter) {
    if (!DriveRoot(letter).empty()) return detail::JoinWindowsPath(letter, {});
  }
  return "";
}

}  // namespace

namespace detail {

void ForgetCurrentDir() {
  currentDir.clear();
  currentDirKnown = false;
}

}  // namespace detail

std::string GetCurrentDir() {
  if (!currentDirKnown) {
    currentDir = CurrentDirFromHost();
    currentDirKnown = true;
  }
  return currentDir;
}

bool SetCurrentDir(const std::string& path) {
  detail::ResolvedPath resolved = detail::ResolvePath(path);
  struct stat st;
  if (resolved.host.empty() || stat(resolved.host.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
    return false;
  }
  if (chdir(resolved.host.c_str()) != 0) return false;
  currentDir = detail::JoinWindowsPath(resolved.drive, resolved.names);
  currentDirKnown = true;
  return true;
}

}  // namespace rtl
