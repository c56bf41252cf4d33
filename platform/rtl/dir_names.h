// The names of one directory, read once for the length of a job. Without a scope, every name
// that does not exist as spelled is looked for again without regard to letter case, and every
// search with wildcards, by reading the whole directory: a job over thousands of part files
// would take time growing with their square.
//
// The layer's own creates, renames and deletes keep the names true, so a name the job makes or
// removes is seen at once. What another program changes meanwhile, the directory itself moved
// included, is not seen by the lookups that ignore letter case nor by searches with wildcards;
// a name found as spelled, sizes and attributes always come from the disk. A file another program
// makes may so get a twin alike to it but for letter case, as a disk that tells letter case apart
// allows, but it is never replaced: the kernel itself refuses a rename or an exclusive create onto
// an existing name. A name another program removes may still lend its spelling to a file the job
// makes under another spelling of it.
#pragma once

#include <memory>
#include <string>

namespace rtl {

namespace detail {
struct CachedDir;
}

// Reads Dir's names when made and forgets them when it goes, also when a failure unwinds the
// job. Scopes nest; a directory that cannot be read leaves the lookups as they are without one.
class DirNamesScope {
 public:
  explicit DirNamesScope(const std::string& dir);
  ~DirNamesScope();
  DirNamesScope(const DirNamesScope&) = delete;
  DirNamesScope& operator=(const DirNamesScope&) = delete;

 private:
  detail::CachedDir* cached_ = nullptr;
};

}  // namespace rtl
