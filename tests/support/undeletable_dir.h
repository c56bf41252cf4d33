// A host directory whose entries cannot be deleted or renamed while the object lives.
#pragma once

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

// A directory without write permission does it for a user, the immutable flag for root.
class UndeletableDir {
 public:
  explicit UndeletableDir(const std::string& dir) : dir_(dir) {
    ::chmod(dir_.c_str(), 0555);
    if (!Holds()) immutable_ = SetImmutable(true);
  }
  ~UndeletableDir() {
    if (immutable_) SetImmutable(false);
    ::chmod(dir_.c_str(), 0755);
  }
  UndeletableDir(const UndeletableDir&) = delete;
  UndeletableDir& operator=(const UndeletableDir&) = delete;
  bool Holds() const { return ::access(dir_.c_str(), W_OK) != 0; }

 private:
  bool SetImmutable(bool on) const {
    int fd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
  }

  std::string dir_;
  bool immutable_ = false;
};
