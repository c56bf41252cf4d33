// Renaming, deleting and testing files and directories by Windows-style path. Renames and
// deletes act on the name itself: a symbolic link is renamed, replaced or removed as a link, and
// the file it leads to stays as it is. The tests follow a link.
#pragma once

#include <string>

namespace rtl {

// Fails when To exists in any letter case, as on Windows, unless To is From in another letter
// case. Never replaces a file, not even one another program makes under To meanwhile.
bool RenameFile(const std::string& from, const std::string& to);
// Puts From in the place of To in one step, whether To exists or not: a reader sees either the
// old file or the new one, never a part of it.
bool ReplaceFile(const std::string& from, const std::string& to);
// Fails on a read-only file and on a directory, as on Windows; a link is never read-only.
bool DeleteFile(const std::string& path);
// A directory is not a file. CreateDir creates one level.
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
bool CreateDir(const std::string& path);

// The process's current directory as a Windows-style path ("C:\" for a root, "C:\games"
// otherwise). Setting it also changes the host process's directory; false when it cannot.
std::string GetCurrentDir();
bool SetCurrentDir(const std::string& path);

// The error mode that fails critical errors: a drive without a medium answers with an error.
constexpr unsigned kFailCriticalErrors = 1;
// Kept and returned; changes nothing on Linux.
unsigned SetErrorMode(unsigned mode);

}  // namespace rtl
