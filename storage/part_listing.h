// One reading of a games directory's "ul." entries, in which the part lookups of a whole load
// or job find their answers. A part not found as spelt is looked for again without regard to
// letter case, which reads the whole directory: a large list with missing parts would read it
// once for every part.
#pragma once

#include <string>

#include "platform/rtl/find_files.h"

// Reads Dir's entries when made and forgets them when it goes, also when a failure unwinds the
// job. Open it only around steps in which nothing but the job's own deletes changes Dir; those
// deletes tell it through ForgetListedPart. A second one opened meanwhile reads Dir afresh and
// leaves no listing open when it goes.
class PartListingScope {
 public:
  explicit PartListingScope(const std::string& dir);
  ~PartListingScope();
  PartListingScope(const PartListingScope&) = delete;
  PartListingScope& operator=(const PartListingScope&) = delete;
};

// True when the open listing is of Dir (as spelt, with its trailing backslash) and holds every
// entry a search for Name could find: Name begins with "ul.", letter case ignored.
bool IsCoveredByPartListing(const std::string& dir, const std::string& name);
// What rtl::FindFirst gives for Dir + Name, from the open listing: 0 and the first entry found,
// or kIoFileNotFound.
int FindFirstListedPart(const std::string& name, int attributes, rtl::SearchRec& rec);
// The entry of Dir + Name, just deleted, is found no more.
void ForgetListedPart(const std::string& dir, const std::string& name);
