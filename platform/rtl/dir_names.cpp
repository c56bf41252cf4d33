#include "platform/rtl/dir_names.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <set>
#include <unordered_map>
#include <vector>

#include "platform/rtl/detail/dir_names.h"
#include "platform/rtl/detail/host_path.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/text.h"

namespace rtl {

namespace detail {

// A directory is known by its device and inode, so that every path leading to it, through a
// link or another drive letter, finds the same names. The host path the scope read it by is
// taken for it without asking the disk each time, until the layer itself moves or removes the
// directory or one above it.
struct CachedDir {
  dev_t Device = 0;
  ino_t Inode = 0;
  std::string HostPath;  // empty once the layer moved it
  // The names alike but for letter case, under their upper-cased form, in byte order.
  std::unordered_map<std::string, std::set<std::string>> NamesByUpper;
};

namespace {

// The open scopes' names, the latest last.
std::vector<std::unique_ptr<CachedDir>> OpenDirs;

bool IsListedName(const std::string& name) {
  return name != "." && name != ".." && IsWindowsName(name);
}

CachedDir* FindCachedDir(const struct stat& st) {
  for (auto i = OpenDirs.rbegin(); i != OpenDirs.rend(); ++i) {
    if ((*i)->Device == st.st_dev && (*i)->Inode == st.st_ino) return i->get();
  }
  return nullptr;
}

CachedDir* FindCachedDir(const std::string& hostDir) {
  if (OpenDirs.empty()) return nullptr;
  for (auto i = OpenDirs.rbegin(); i != OpenDirs.rend(); ++i) {
    if ((*i)->HostPath == hostDir) return i->get();
  }
  struct stat st;
  if (stat(hostDir.c_str(), &st) != 0) return nullptr;
  return FindCachedDir(st);
}

// The host path split into its directory and its last name.
bool SplitHostPath(const std::string& hostPath, std::string& dir, std::string& name) {
  size_t slash = hostPath.find_last_of('/');
  if (slash == std::string::npos) return false;
  dir = slash == 0 ? "/" : hostPath.substr(0, slash);
  name = hostPath.substr(slash + 1);
  return true;
}

// Every scope of the host path's directory: nested scopes may hold the same one. The disk is
// asked only for a scope that another path read.
template <typename Change>
void ChangeCachedName(const std::string& hostPath, Change change) {
  std::string dir, name;
  if (OpenDirs.empty() || !SplitHostPath(hostPath, dir, name) || !IsListedName(name)) return;
  struct stat st;
  bool asked = false;
  bool found = false;
  for (const auto& cached : OpenDirs) {
    bool same = cached->HostPath == dir;
    if (!same) {
      if (!asked) found = stat(dir.c_str(), &st) == 0;
      asked = true;
      same = found && cached->Device == st.st_dev && cached->Inode == st.st_ino;
    }
    if (same) change(*cached, name);
  }
}

}  // namespace

bool FindCachedNameIgnoringCase(const std::string& dir, const std::string& name,
                                std::string& found) {
  const CachedDir* cached = FindCachedDir(dir);
  if (cached == nullptr) return false;
  found.clear();
  auto alike = cached->NamesByUpper.find(UpperCase(name));
  if (alike != cached->NamesByUpper.end() && !alike->second.empty()) {
    found = *alike->second.begin();
  }
  return true;
}

bool ListCachedNames(int dirFd, std::vector<std::string>& names) {
  struct stat st;
  if (OpenDirs.empty() || fstat(dirFd, &st) != 0) return false;
  const CachedDir* cached = FindCachedDir(st);
  if (cached == nullptr) return false;
  names.clear();
  for (const auto& alike : cached->NamesByUpper) {
    names.insert(names.end(), alike.second.begin(), alike.second.end());
  }
  return true;
}

void NoteNameCreated(const std::string& hostPath) {
  ChangeCachedName(hostPath, [](CachedDir& cached, const std::string& name) {
    cached.NamesByUpper[UpperCase(name)].insert(name);
  });
}

void NoteNameRemoved(const std::string& hostPath) {
  for (const auto& cached : OpenDirs) {
    const std::string& path = cached->HostPath;
    if (path.compare(0, hostPath.size(), hostPath) == 0 &&
        (path.size() == hostPath.size() || path[hostPath.size()] == '/')) {
      cached->HostPath.clear();
    }
  }
  ChangeCachedName(hostPath, [](CachedDir& cached, const std::string& name) {
    auto alike = cached.NamesByUpper.find(UpperCase(name));
    if (alike == cached.NamesByUpper.end()) return;
    alike->second.erase(name);
    if (alike->second.empty()) cached.NamesByUpper.erase(alike);
  });
}

}  // namespace detail

DirNamesScope::DirNamesScope(const std::string& dir) {
  const std::string host = detail::ResolvePath(dir).host;
  if (host.empty()) return;
  const int fd = open(host.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  struct stat st;
  DIR* stream = fstat(fd, &st) == 0 ? fdopendir(fd) : nullptr;
  if (stream == nullptr) {
    close(fd);
    return;
  }
  auto cached = std::make_unique<detail::CachedDir>();
  cached->Device = st.st_dev;
  cached->Inode = st.st_ino;
  cached->HostPath = host;
  // Names missed by a failed read would let a rename take another spelling of one of them.
  bool whole = true;
  for (;;) {
    errno = 0;
    dirent* entry = readdir(stream);
    if (entry == nullptr) {
      whole = errno == 0;
      break;
    }
    const std::string name = entry->d_name;
    if (detail::IsListedName(name)) cached->NamesByUpper[UpperCase(name)].insert(name);
  }
  closedir(stream);
  if (!whole) return;
  cached_ = cached.get();
  detail::OpenDirs.push_back(std::move(cached));
}

DirNamesScope::~DirNamesScope() {
  auto& open = detail::OpenDirs;
  open.erase(std::remove_if(open.begin(), open.end(),
                            [this](const auto& cached) { return cached.get() == cached_; }),
             open.end());
}

}  // namespace rtl
