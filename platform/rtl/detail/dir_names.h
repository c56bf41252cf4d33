// Inside the layer: the names a DirNamesScope holds, for the lookups that would otherwise read
// the whole directory, and the layer's own changes that keep them true.
#pragma once

#include <string>
#include <vector>

namespace rtl::detail {

// True when an open scope holds the names of host directory Dir; Found is then the one alike
// to Name but for letter case, the first in byte order, or empty when there is none.
bool FindCachedNameIgnoringCase(const std::string& dir, const std::string& name,
                                std::string& found);
// True when an open scope holds the names of the directory open as DirFd; Names gets them.
bool ListCachedNames(int dirFd, std::vector<std::string>& names);
// The host path's name has just been made (or was there already), or is gone.
void NoteNameCreated(const std::string& hostPath);
void NoteNameRemoved(const std::string& hostPath);

}  // namespace rtl::detail
