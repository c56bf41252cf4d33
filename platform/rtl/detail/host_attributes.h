// Inside the layer: attributes of host paths, for the routines that check them before acting.
#pragma once

#include <sys/stat.h>

#include <string>

namespace rtl::detail {

// The attributes of an existing host path whose stat is given.
int HostAttributes(const std::string& hostPath, const struct stat& st);
// 0 on success, else an I/O result code.
int SetHostAttributes(const std::string& hostPath, int attributes);

}  // namespace rtl::detail
