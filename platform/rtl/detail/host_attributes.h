// Inside the layer: attributes of host paths, for the routines that check them before acting.
#pragma once

#include <sys/stat.h>

#include <string>

namespace rtl::detail {

// The attributes of an existing host path whose lstat() is Own; a symbolic link has none of
// its own.
int HostAttributes(const std::string& hostPath, const struct stat& own);
// 0 on success, else an I/O result code. Nothing changes through a link.
int SetHostAttributes(const std::string& hostPath, int attributes);
// Archive alone on a file just created or truncated through Fd, where it can be kept.
void MarkArchive(int fd);

}  // namespace rtl::detail
