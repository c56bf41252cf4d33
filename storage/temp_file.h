// A whole rewrite of a file that must never be seen half written: the new contents go to a
// file beside it under a fresh name and take its place only once every write, the flush and
// the close have succeeded.
#pragma once

#include <string>

#include "platform/rtl/untyped_file.h"

// The new contents of a target, in a file beside it until they are whole.
struct TempFile {
  rtl::File File;
  std::string Path;
};

// Creates the temporary file beside Target, open for writing; false when none can be made.
bool CreateTempFile(const std::string& target, TempFile& temp);
// Puts the temporary file in Target's place when Whole and the flush and close succeed, else
// throws it away; Target is left as it was unless the result is true. Attr, unless -1 (no
// file), goes to the new file with archive added.
bool ReplaceWithTempFile(TempFile& temp, const std::string& target, bool whole, int attr);
