// Making what was done to a directory's entries (files created, renamed over or deleted in it)
// reach the medium, as FlushFile does for a file's data: a rename is otherwise only in memory
// until the system writes it back, and a drive pulled meanwhile loses it.
#pragma once

#include <string>

namespace rtl {

// False when the directory cannot be opened or the medium reports an error. A volume that
// cannot flush a directory on its own counts as flushed.
bool FlushDirectory(const std::string& dir);

}  // namespace rtl
