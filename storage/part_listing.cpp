#include "storage/part_listing.h"

#include <unordered_map>
#include <vector>

#include "platform/rtl/attributes.h"
#include "platform/rtl/io_result.h"
#include "platform/rtl/text.h"
#include "storage/plain_text.h"

namespace {

const std::string kPartPrefix = "ul.";
const std::string kListingMask = kPartPrefix + "*";
// Entries with one of these are found only when the search asks for it.
constexpr int kFoundOnlyWhenAsked =
    rtl::faHidden | rtl::faSysFile | rtl::faVolumeID | rtl::faDirectory;

// The open listing. Entries stay in the order of a search, which within names alike but for
// letter case is byte order; a deleted one is marked gone.
bool ListingOpen = false;
std::string ListingDir;
std::vector<rtl::SearchRec> ListedEntries;
std::vector<bool> ListedGone;
// The entries of each upper-cased name, in listing order.
std::unordered_map<std::string, std::vector<size_t>> EntriesByUpperName;

void ClearListing() {
  ListingOpen = false;
  ListingDir.clear();
  ListedEntries.clear();
  ListedGone.clear();
  EntriesByUpperName.clear();
}

bool IsTakenBySearch(const rtl::SearchRec& entry, int attributes) {
  return (entry.Attr & kFoundOnlyWhenAsked & ~attributes) == 0;
}

bool HasWildcards(const std::string& name) {
  return name.find_first_of("*?") != std::string::npos;
}

// A name as spelt wins; else, as the lookup without regard to letter case does, the first of
// the names alike in byte order.
const rtl::SearchRec* FindSpeltEntry(const std::string& name) {
  auto group = EntriesByUpperName.find(UpperCaseAscii(name));
  if (group == EntriesByUpperName.end() || group->second.empty()) return nullptr;
  for (size_t i : group->second) {
    if (ListedEntries[i].Name == name) return &ListedEntries[i];
  }
  return &ListedEntries[group->second.front()];
}

const rtl::SearchRec* FindFirstMatch(const std::string& pattern, int attributes) {
  for (size_t i = 0; i < ListedEntries.size(); ++i) {
    const rtl::SearchRec& entry = ListedEntries[i];
    if (!ListedGone[i] && rtl::MatchesMask(entry.Name, pattern) &&
        IsTakenBySearch(entry, attributes)) {
      return &entry;
    }
  }
  return nullptr;
}

}  // namespace

PartListingScope::PartListingScope(const std::string& dir) {
  ClearListing();
  rtl::SearchRec entry;
  for (int found = rtl::FindFirst(dir + kListingMask, rtl::faAnyFile, entry); found == 0;
       found = rtl::FindNext(entry)) {
    rtl::SearchRec listed;
    listed.Name = entry.Name;
    listed.Size = entry.Size;
    listed.Attr = entry.Attr;
    EntriesByUpperName[UpperCaseAscii(listed.Name)].push_back(ListedEntries.size());
    ListedEntries.push_back(std::move(listed));
  }
  rtl::FindClose(entry);
  ListedGone.assign(ListedEntries.size(), false);
  ListingDir = dir;
  ListingOpen = true;
}

PartListingScope::~PartListingScope() {
  ClearListing();
}

bool IsCoveredByPartListing(const std::string& dir, const std::string& name) {
  return ListingOpen && dir == ListingDir &&
         rtl::SameText(name.substr(0, kPartPrefix.size()), kPartPrefix);
}

int FindFirstListedPart(const std::string& name, int attributes, rtl::SearchRec& rec) {
  const rtl::SearchRec* entry =
      HasWildcards(name) ? FindFirstMatch(name, attributes) : FindSpeltEntry(name);
  if (entry == nullptr || !IsTakenBySearch(*entry, attributes)) return rtl::kIoFileNotFound;
  rec.Name = entry->Name;
  rec.Size = entry->Size;
  rec.Attr = entry->Attr;
  rec.Pending.clear();
  return 0;
}

void ForgetListedPart(const std::string& dir, const std::string& name) {
  if (!ListingOpen || dir != ListingDir) return;
  auto group = EntriesByUpperName.find(UpperCaseAscii(name));
  if (group == EntriesByUpperName.end()) return;
  std::vector<size_t>& entries = group->second;
  for (auto i = entries.begin(); i != entries.end(); ++i) {
    if (ListedEntries[*i].Name == name) {
      ListedGone[*i] = true;
      entries.erase(i);
      return;
    }
  }
}
