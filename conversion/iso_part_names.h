// The names of the part files cut from an ISO image: written under a first name that carries no
// id (or a temporary name beside a file that has it), then, once the image is known to be whole
// and its id is known, given their final names.
#pragma once

#include <string>
#include <vector>

// Base (the destination directory, "ul." and the name hash) + "..0" + the digit of Part: the
// part's name with an empty id, which is also its final name when the image has no boot line.
std::string BuildIsoPartName(const std::string& base, int part);
// Base + "." + GameId + ".0" + the digit of Part; the first name for an empty GameId.
std::string BuildFinalPartName(const std::string& base, const std::string& gameId, int part);
// Gives parts 0 to Names.size() - 1 their final names, each in place of any file of that name;
// Names follows, so that it always holds the name each part has now. Stops at the first rename
// that fails and returns false.
bool RenamePartsToFinalNames(const std::string& base, const std::string& gameId,
                             std::vector<std::string>& names);
