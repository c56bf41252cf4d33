// File attributes as the program knows them. Read-only is the absence of write permission; hidden,
// system and archive are the FAT attribute byte on FAT volumes, elsewhere the extended attribute
// "user.kelvane.attrib" holding the decimal text of their bits ("34" for hidden and archive), and
// read as not set where neither can be kept (special files, filesystems without user attributes).
// A symbolic link is the name itself, never the file it leads to: it has no attributes of its
// own (a link to a directory reads as faDirectory alone), and setting them changes nothing.
#pragma once

#include <string>

namespace rtl {

constexpr int faReadOnly = 1;
constexpr int faHidden = 2;
constexpr int faSysFile = 4;
constexpr int faVolumeID = 8;
constexpr int faDirectory = 16;
constexpr int faArchive = 32;
constexpr int faAnyFile = 63;

// The attributes of a file or directory, -1 when nothing has that name.
int FileGetAttr(const std::string& path);
// 0 on success, else an I/O result code (2 missing, 3 no such drive). Bits that cannot be kept
// are dropped without failing. Read-only clears every write permission; clearing it gives u+w.
int FileSetAttr(const std::string& path, int attributes);

}  // namespace rtl
