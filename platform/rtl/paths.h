// Windows-style paths (a drive letter, a colon and backslashes) to host paths. A name that does
// not exist as spelled is looked up without regard to letter case.
#pragma once

#include <string>

namespace rtl {

// The host path of a Windows-style path. A relative path is taken from the current directory.
// Empty when the drive has no root.
std::string ToHostPath(const std::string& path);
// The Windows-style path of a host path, through the drive whose root holds it (the longest
// root that does); empty when none does.
std::string ToWindowsPath(const std::string& hostPath);
// True when the host name can be spelled on the Windows side (no backslash).
bool IsWindowsName(const std::string& name);

}  // namespace rtl
