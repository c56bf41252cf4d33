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

bool IsOnFat(int fd) {
  struct statfs info;
  return fstatfs(fd, &info) == 0 && info.f_type == MSDOS_SUPER_MAGIC;
}

// Only files and directories have attributes of their own: a link is never followed onto
// another file, and a device or pipe is never opened to ask.
bool HoldsOwnAttributes(const struct stat& own) {
  return S_ISREG(own.st_mode) || S_ISDIR(own.st_mode);
}

// Special files and symbolic links cannot hold user attributes, some filesystems none at all.
bool CannotHoldAttribute(int error) {
  return error == ENOTSUP || error == EPERM;
}

// A descriptor for the FAT ioctls of the file or directory itself, or -1 with errno set; a
// link put in its place meanwhile is not opened.
int OpenForFatAttributes(const std::string& hostPath) {
  int fd = open(hostPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return -1;
  struct stat own;
  if (fstat(fd, &own) != 0 || !HoldsOwnAttributes(own)) {
    close(fd);
    errno = ENOTSUP;
    return -1;
  }
  return fd;
}

// The FAT attribute byte through the kernel; -1 with errno set when it cannot be had.
int ReadFatAttributes(const std::string& hostPath) {
  int fd = OpenForFatAttributes(hostPath);
  if (fd < 0) return -1;
  uint32_t bits = 0;
  int result = ioctl(fd, FAT_IOCTL_GET_ATTRIBUTES, &bits);
  int error = errno;
  close(fd);
  errno = error;
  return result == 0 ? static_cast<int>(bits) : -1;
}

// 0 on success, else errno.
int WriteFatAttributesOf(int fd, int attributes) {
  uint32_t bits = 0;
  int result = ioctl(fd, FAT_IOCTL_GET_ATTRIBUTES, &bits);
  if (result == 0) {
    bits = (bits & ~static_cast<uint32_t>(kFatBits)) | static_cast<uint32_t>(attributes & kFatBits);
    result = ioctl(fd, FAT_IOCTL_SET_ATTRIBUTES, &bits);
  }
  return result == 0 ? 0 : errno;
}

int WriteFatAttributes(const std::string& hostPath, int attributes) {
  int fd = OpenForFatAttributes(hostPath);
  if (fd < 0) return IoCodeFromErrno(errno);
  int error = WriteFatAttributesOf(fd, attributes);
  close(fd);
  return IoCodeFromErrno(error);
}

// The stored bits into Bits (0 when none are stored); false when the file cannot hold the
// attribute at all, as on FAT. A link is read as itself, which holds none.
bool ReadStoredBits(const std::string& hostPath, int& bits) {
  bits = 0;
  char text[kMaxStoredText + 1] = {};
  ssize_t size = lgetxattr(hostPath.c_str(), kAttributeName, text, kMaxStoredText);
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
    result = lremovexattr(hostPath.c_str(), kAttributeName);
    if (result != 0 && errno == ENODATA) result = 0;
  } else {
    std::string text = std::to_string(bits);
    result = lsetxattr(hostPath.c_str(), kAttributeName, text.data(), text.size(), 0);
  }
  if (result == 0 || CannotHoldAttribute(errno)) return 0;
  return IoCodeFromErrno(errno);
}

// Called only on what lstat found not to be a link: Linux has no mode of a link's own.
int ChangeMode(const std::string& hostPath, mode_t mode) {
  return chmod(hostPath.c_str(), mode) == 0 ? 0 : IoCodeFromErrno(errno);
}

}  // namespace

namespace detail {

int HostAttributes(const std::string& hostPath, const struct stat& own) {
  // A link has none of its own, and those of what it leads to are another file's: it reads as a
  // directory when it leads to one, else as nothing set.
  if (S_ISLNK(own.st_mode)) {
    struct stat st;
    return stat(hostPath.c_str(), &st) == 0 && S_ISDIR(st.st_mode) ? faDirectory : 0;
  }
  int attributes = 0;
  if (S_ISDIR(own.st_mode)) attributes |= faDirectory;
  // FAT holds no user attributes: asking for ours first spares the probe of the file system
  // everywhere else.
  int stored = 0;
  if (!ReadStoredBits(hostPath, stored) && HoldsOwnAttributes(own) && IsOnFat(hostPath)) {
    int fatBits = ReadFatAttributes(hostPath);
    if (fatBits >= 0) return attributes | (fatBits & kFatBits);
  }
  if ((own.st_mode & kWriteBits) == 0) attributes |= faReadOnly;
  return attributes | stored;
}

int SetHostAttributes(const std::string& hostPath, int attributes) {
  struct stat own;
  if (lstat(hostPath.c_str(), &own) != 0) return IoCodeFromErrno(errno);
  // A link keeps no bits, as a file where none can be kept: the one it leads to is not the
  // one named, and stays as it is.
  if (S_ISLNK(own.st_mode)) return 0;
  if (HoldsOwnAttributes(own) && IsOnFat(hostPath)) return WriteFatAttributes(hostPath, attributes);
  mode_t mode = own.st_mode & 07777;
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

void MarkArchive(int fd) {
  if (IsOnFat(fd)) {
    WriteFatAttributesOf(fd, faArchive);
    return;
  }
  std::string text = std::to_string(faArchive);
  fsetxattr(fd, kAttributeName, text.data(), text.size(), 0);
}

}  // namespace detail

int FileGetAttr(const std::string& path) {
  detail::ResolvedPath resolved = detail::ResolvePath(path);
  struct stat own;
  if (!detail::LstatResolved(resolved, own)) return -1;
  return detail::HostAttributes(resolved.host, own);
}

int FileSetAttr(const std::string& path, int attributes) {
  std::string host = detail::ResolvePath(path).host;
  if (host.empty()) return kIoInvalidFilename;
  return detail::SetHostAttributes(host, attributes);
}

}  // namespace rtl
