#include "operations/dir_entries.h"

#include "platform/rtl/attributes.h"
#include "platform/rtl/find_files.h"
#include "storage/plain_text.h"

void ReadDirEntries(const std::string& dir, DirEntries& entries) {
  entries = DirEntries{};
  rtl::SearchRec rec;
  for (int found = rtl::FindFirst(dir + "*", rtl::faAnyFile, rec); found == 0;
       found = rtl::FindNext(rec)) {
    DirEntry entry{rec.Name, rec.Size, rec.Attr};
    entries.ByUpperName[UpperCaseAscii(entry.Name)].push_back(entry);
    entries.Listed.push_back(std::move(entry));
  }
  rtl::FindClose(rec);
}

const DirEntry* FindDirEntry(const DirEntries& entries, const std::string& name) {
  const auto same = entries.ByUpperName.find(UpperCaseAscii(name));
  if (same == entries.ByUpperName.end()) return nullptr;
  // Several names that differ in letter case alone: the one spelt so, else the first in byte
  // order, so that the choice does not depend on the order of the directory.
  const DirEntry* best = nullptr;
  for (const DirEntry& entry : same->second) {
    if (entry.Name == name) return &entry;
    if (best == nullptr || entry.Name < best->Name) best = &entry;
  }
  return best;
}
