// Windows-style paths (a drive letter, a colon and backslashes) to host paths. A name that does
// not exist as spelled is looked up without regard to letter case.
#pragma once

#include <string>

namespace rtl {

// The host path of a Windows-style path ("/" serves as a separator too). A relative path is taken
// from the current directory, "\a" from the root of its drive, "X:a" from the current directory
// when it is on X, else from X's root; "." and ".." are resolved. Empty when the drive has no
// root, and for an empty path.
std::string ToHostPath(const std::string& path);
// The Windows-style path of a host path, through the drive whose root holds it (the longest
// root that does, the first letter among equal ones); empty when none does or a name on the way
// has a backslash.
std::string ToWindowsPath(const std::string& hostPath);
// True when the host name can be spelled on the Windows side (no backslash).
bool IsWindowsName(const std::string& name);
// The directory part of a path, up to its last backslash or slash, or its drive "X:" alone; and
// the name after it. Only the first two characters can be a drive: a colon further on belongs
// to a name, as Linux names may hold one.
std::string ExtractFilePath(const std::string& path);
std::string ExtractFileName(const std::string& path);

}  // namespace rtl
