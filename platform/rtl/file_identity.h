// Where on the host a Windows-style path lives: whether two names reach one file or directory
// (another drive letter, a symbolic link, another spelling), and the free space of the volume
// that holds a directory, which need not be the volume of its drive's root.
#pragma once

#include <cstdint>
#include <string>

namespace rtl {

// True when both paths exist and are the same file or directory (device and inode).
bool IsSameFile(const std::string& a, const std::string& b);
// Free bytes of the volume holding Path, -1 when it does not answer.
int64_t DiskFreeOfPath(const std::string& path);

}  // namespace rtl
