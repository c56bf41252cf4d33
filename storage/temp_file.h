// Files a job writes under a name of its own before they take their places: the new contents of
// a rewrite, or a part written while a file of its name is still there. The name is "ul.~",
// eight hex digits and ".tmp" in the target's directory: created exclusively (a link of that
// name is not followed, a file or directory of it is never taken over), never a part's name, and
// what a killed run leaves of it is an obsolete file to Restore space.
#pragma once

#include <cstdint>
#include <string>

#include "platform/rtl/untyped_file.h"

// The new contents of a target, in a file beside it until they are whole.
struct TempFile {
  rtl::File File;
  std::string Path;
};

// True when Name has the form of a temporary file's name.
bool IsTempFileName(const std::string& name);
// Creates a temporary file in Target's directory, open for writing; false when none can be
// made, with the last failure's I/O result code left pending.
bool CreateTempFile(const std::string& target, TempFile& temp);
// Creates Name anew, open for writing, when nothing has that name; else, so that nothing of
// anyone else's is written to or followed (a file, a link, a link to nowhere), a temporary file
// beside it. Path gets the name created. False as CreateTempFile.
bool CreateFileOrTempBeside(rtl::File& file, const std::string& name, std::string& path);
// False when what has Name keeps a file made beside it from taking its place, as it would keep
// Rewrite from truncating it: a directory (or a link to one), or a read-only, hidden or system
// file. Nothing there, a file and a link to a file may be replaced.
bool IsReplaceableName(const std::string& name);
// Puts the temporary file in Target's place when Whole and the flush and close succeed, else
// throws it away; Target is left as it was unless the result is true. Attr, unless -1 (no
// file), goes to the new file with archive added.
bool ReplaceWithTempFile(TempFile& temp, const std::string& target, bool whole, int attr);
// Closes the temporary file if it is open and deletes it.
void DiscardTempFile(TempFile& temp);
// True when Bytes bytes can be written beside Target now: a temporary file of that size is
// written, made to reach the medium and thrown away.
bool CanWriteTempFile(const std::string& target, int64_t bytes);
