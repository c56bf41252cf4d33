#include "platform/rtl/attributes.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <linux/msdos_fs.h>
#include <sys/ioctl.h>
#include <sys/statfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>

#include "platform/rtl/detail/host_attributes.h"
#include "platform/rtl/detail/host_path.h"
#include "platform/rtl/io_result.h"

namespace rtl {

namespace {

// Hidden, system and archive outside FAT: the decimal text of their bits, e.g. "34".
constexpr const char* kAttributeName = "user.kelvane.attrib";
constexpr int kStoredBits = faHidden | faSysFile | faArchive;
constexpr int kFatBits = faReadOnly | kStoredBits;
constexpr mode_t kWriteBits = S_IWUSR | S_IWGRP | S_IWOTH;
constexpr size_t kMaxStoredText = 16;

bool IsOnFat(const std::string& hostPath) {
  struct statfs info;
  return statfs(hostPath.c_str(), &info) == 0 && info.f_type == MSDOS_SUPER_MAGIC;
}

// Special files and symbolic links cannot hold user attributes, some filesystems none at all.
bool CannotHoldAttribute(int error) {
  return error == ENOTSUP || error == EPERM;
}

// The FAT attribute byte through the kernel; -1 with errno set when it cannot be had.
int ReadFatAttributes(const std::string& hostPath) {
  int fd = open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return -1;
  uint32_t bits = 0;
  int result = ioctl(fd, FAT_IOCTL_GET_ATTRIBUTES, &bits);
  int error = errno;
  close(fd);
  errno = error;
  return result == 0 ? static_cast<int>(bits) : -1;
}

int WriteFatAttributes(const std::string& hostPath, int attributes) {
  int fd = open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return IoCodeFromErrno(errno);
  uint32_t bits = 0;
  int result = ioctl(fd, FAT_IOCTL_GET_ATTRIBUTES, &bits);
  if (result == 0) {
    bits = (bits & ~static_cast<uint32_t>(kFatBits)) | static_cast<uint32_t>(attributes & kFatBits);
    result = ioctl(fd, FAT_IOCTL_SET_ATTRIBUTES, &bits);
  }
  int error = errno;
  close(fd);
  return result == 0 ? 0 : IoCodeFromErrno(error);
}

// The stored bits into Bits (0 when none are stored); false when the file cannot hold the
// attribute at all, as on FAT.
bool ReadStoredBits(const std::string& hostPath, int& bits) {
  bits = 0;
  char text[kMaxStoredText + 1] = {};
  ssize_t size = getxattr(hostPath.c_str(), kAttributeName, text, kMaxStoredText);
  if (size < 0) return !CannotHoldAttribute(errno);
  int value = 0;
  for (ssize_t i = 0; i < size; ++i) {
    if (text[i] < '0' || text[i] > '9') return true;
    value = value * 10 + (text[i] - '0');
  }
  bits = value & kStoredBits;
  return true;
}

int WriteStoredBits(const std::string& hostPath, int bits) {
  int result;
  if (bits == 0) {
    result = removexattr(hostPath.c_str(), kAttributeName);
    if (result != 0 && errno == ENODATA) result = 0;
  } else {
    std::string text = std::to_string(bits);
    result = setxattr(hostPath.c_str(), kAttributeName, text.data(), text.size(), 0);
  }
  if (result == 0 || CannotHoldAttribute(errno)) return 0;
  return IoCodeFromErrno(errno);
}

int ChangeMode(const std::string& hostPath, mode_t mode) {
  return chmod(hostPath.c_str(), mode) == 0 ? 0 : IoCodeFromErrno(errno);
}

}  // namespace

namespace detail {

int HostAttributes(const std::string& hostPath, const struct stat& st) {
  int attributes = 0;
  if (S_ISDIR(st.st_mode)) attributes |= faDirectory;
  // FAT holds no user attributes: asking for ours first spares the probe of the file system
  // everywhere else.
  int stored = 0;
  if (!ReadStoredBits(hostPath, stored) && IsOnFat(hostPath)) {
    int fatBits = ReadFatAttributes(hostPath);
    if (fatBits >= 0) return attributes | (fatBits & kFatBits);
  }
  if ((st.st_mode & kWriteBits) == 0) attributes |= faReadOnly;
  return attributes | stored;
}

int SetHostAttributes(const std::string& hostPath, int attributes) {
  struct stat st;
  if (stat(hostPath.c_str(), &st) != 0) return IoCodeFromErrno(errno);
  if (IsOnFat(hostPath)) return WriteFatAttributes(hostPath, attributes);
  mode_t mode = st.st_mode & 07777;
  bool readOnly = (attributes & faReadOnly) != 0;
  // Writing the stored attribute takes write permission unless we are root: lend it for that.
  if ((mode & kWriteBits) == 0) {
    if (int code = ChangeMode(hostPath, mode | S_IWUSR)) return code;
  }
  int code = WriteStoredBits(hostPath, attributes & kStoredBits);
  if (readOnly) {
    int modeCode = ChangeMode(hostPath, mode & ~kWriteBits);
    if (code == 0) code = modeCode;
  }
  return code;
}

}  // namespace detail

int FileGetAttr(const std::string& path) {
  detail::ResolvedPath resolved = detail::ResolvePath(path);
  struct stat st;
  if (!detail::StatResolved(resolved, st)) return -1;
  return detail::HostAttributes(resolved.host, st);
}

int FileSetAttr(const std::string& path, int attributes) {
  std::string host = detail::ResolvePath(path).host;
  if (host.empty()) return kIoInvalidFilename;
  return detail::SetHostAttributes(host, attributes);
}

}  // namespace rtl
