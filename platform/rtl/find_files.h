// Find first/next over a name pattern with * and ? (letter case ignored). Normal, read-only and
// archive files are always found; hidden, system, volume-label and directory entries only when
// their attribute is asked for. A symbolic link is an entry of its own, also when it leads
// nowhere: its attributes are those of a link (attributes.h), its size that of the file it leads
// to, 0 when there is none. Within a DirNamesScope of the directory (dir_names.h) a search takes
// the names from the scope instead of reading the directory.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rtl {

struct SearchRec {
  std::string Name;  // the entry's name as the disk spells it
  int64_t Size = 0;
  int Attr = 0;
  // The matches not handed out yet, the next one last.
  std::vector<SearchRec> Pending;
};

// FindNext's answer once every match has been handed out, as on Windows.
constexpr int kFindNoMoreFiles = 18;

// 0 when an entry was found, else an I/O result code: 2 when nothing matches, 3 when the
// directory does not exist. Entries come sorted by name ignoring letter case; "." and "..", and
// host names with a backslash, never. The pending I/O result is left alone.
int FindFirst(const std::string& pattern, int attributes, SearchRec& rec);
// 0 and the next entry, or kFindNoMoreFiles.
int FindNext(SearchRec& rec);
void FindClose(SearchRec& rec);

// True when Name matches Pattern (* and ?, letter case ignored). As on Windows, a pattern that
// ends in ".*" also matches the names without that point: "*.*" matches every name.
bool MatchesMask(const std::string& name, const std::string& pattern);

}  // namespace rtl
