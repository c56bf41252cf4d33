// Files of a games directory as the program handles them: a directory's trailing backslash, the
// size of a file as its directory entry gives it, a delete that read-only does not stop, and the
// renames of a game's parts as one step.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

std::string AddTrailingBackslash(const std::string& path);
// The size of a file in bytes; 4294967295 when it is missing or cannot be measured.
int64_t GetFileSize64(const std::string& path);
// Clears read-only, hidden and system, then deletes the file of exactly that name, a link as a
// link; true when it is gone.
bool ForceDeleteFile(const std::string& path);
// True while a delete of Path has something to take: a file or a link, also one that leads
// nowhere (FileExists follows the link). A directory is none.
bool FileOrLinkExists(const std::string& path);
// Renames each From[k] to To[k] in order, every one or none: when one fails, those already
// renamed get their old names back and the result is false. A game's parts are never left split
// between two names.
bool RenameFilesTogether(const std::vector<std::string>& from, const std::vector<std::string>& to);
