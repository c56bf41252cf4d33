// Find first/next over a name pattern with * and ? (letter case ignored). Normal, read-only and
// archive files are always found; hidden, system, volume-label and directory entries only when
// their attribute is asked for.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rtl {

struct SearchRec {
  std::string Name;  // the entry's name as the disk spells it
  int64_t Size = 0;
  int Attr = 0;
  // The matches not handed out yet.
  std::vector<SearchRec> Pending;
};

// 0 when an entry was found, else an I/O result code (2 when nothing matches).
int FindFirst(const std::string& pattern, int attributes, SearchRec& rec);
int FindNext(SearchRec& rec);
void FindClose(SearchRec& rec);

// True when Name matches Pattern (* and ?, letter case ignored).
bool MatchesMask(const std::string& name, const std::string& pattern);

}  // namespace rtl
