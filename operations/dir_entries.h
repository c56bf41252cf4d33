// The entries of one directory, read with a single search and then looked up by name the way the
// file functions find one: as spelt, else without regard to letter case. The recovery tests
// thousands of names in one directory, and every name missing on disk makes the file functions
// read the whole directory again.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

struct DirEntry {
  std::string Name;  // as the disk spells it
  int64_t Size = 0;
  int Attr = 0;
};

struct DirEntries {
  std::vector<DirEntry> Listed;  // every entry in the order the search gives them
  std::unordered_map<std::string, std::vector<DirEntry>> ByUpperName;
};

// Every entry of Dir (a path with a trailing backslash): hidden and system files and
// subdirectories too. Empty when the directory cannot be read.
void ReadDirEntries(const std::string& dir, DirEntries& entries);
// The entry that a file function given Name takes; nullptr when there is none.
const DirEntry* FindDirEntry(const DirEntries& entries, const std::string& name);
