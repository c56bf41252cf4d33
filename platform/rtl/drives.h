// Drive letters C to Z name host directories, their roots. By default C: is "/" and D: onward
// are the volumes mounted under /media, /run/media and /mnt in order of their mount points;
// KELVANE_DRIVES ("C=/home/me;D=/media/me/USB") replaces that table when it is not empty; its
// entries that are not a letter, "=" and an absolute path are passed over.
#pragma once

#include <cstdint>
#include <string>

namespace rtl {

// Builds the table from KELVANE_DRIVES, or the default one when it is not set.
void LoadDriveTable();
// Tests map letters to temporary directories; an empty root unmaps the letter. Loading or
// clearing the table makes the current directory be taken from the host again at its next use.
void SetDriveRoot(char letter, const std::string& hostRoot);
void ClearDriveTable();
// The host root of a letter, empty when it has none.
std::string DriveRoot(char letter);

// Drive number to letter and back: A is 1, C is 3; '\0' and 0 outside A to Z.
char DriveLetter(int driveNumber);
int DriveNumber(char letter);
// Bytes of the drive's volume, -1 for a drive that does not answer.
int64_t DiskSize(int driveNumber);
int64_t DiskFree(int driveNumber);

}  // namespace rtl
