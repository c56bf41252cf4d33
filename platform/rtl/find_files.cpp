#include "platform/rtl/find_files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/rtl/attributes.h"
#include "platform/rtl/detail/dir_names.h"
#include "platform/rtl/detail/host_attributes.h"
#include "platform/rtl/detail/host_path.h"
#include "platform/rtl/file_ops.h"
#include "platform/rtl/io_result.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/text.h"

namespace rtl {

namespace {

// Entries with one of these are found only when it is asked for.
constexpr int kExcludingAttributes = faHidden | faSysFile | faVolumeID | faDirectory;

// Folds ASCII letters only; other bytes must match exactly.
char Upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// * and ? with backtracking to the last star.
bool MatchesWildcards(const std::string& name, const std::string& pattern) {
  // A star first stands for nothing and takes one more character at each mismatch. For "aab"
  // against "*ab", the second "a" fails against "b", so the star takes the first "a" and the rest
  // matches.
  size_t n = 0, p = 0;
  size_t starPattern = std::string::npos, starName = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || Upper(pattern[p]) == Upper(name[n]))) {
      ++n, ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
      // Remembers where to resume; an earlier star need not be tried again once a later one is
      // reached.
      starPattern = p++;
      starName = n;
    } else if (starPattern != std::string::npos) {
      p = starPattern + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

bool ComesBefore(const SearchRec& a, const SearchRec& b) {
  int order = CompareText(a.Name, b.Name);
  // Names that CompareText holds equal fall back to byte order, which keeps the sequence fixed.
  return order != 0 ? order < 0 : a.Name < b.Name;
}

// Hands out the next pending match.
int TakeNext(SearchRec& rec) {
  if (rec.Pending.empty()) return kFindNoMoreFiles;
  SearchRec next = std::move(rec.Pending.back());
  rec.Pending.pop_back();
  // Fields are moved one by one, since assigning the whole record would replace Pending with the
  // match's own empty list.
  rec.Name = std::move(next.Name);
  rec.Size = next.Size;
  rec.Attr = next.Attr;
  return 0;
}

// The size an entry shows: that of the file a link leads to, 0 for a directory and for a link
// that leads nowhere. Own is the entry's lstat().
int64_t EntrySize(const std::string& host, const struct stat& own) {
  struct stat st = own;
  if (S_ISLNK(own.st_mode) && stat(host.c_str(), &st) != 0) return 0;
  return S_ISDIR(st.st_mode) ? 0 : static_cast<int64_t>(st.st_size);
}

// A name without wildcards matches at most one entry: found by its path, without reading the
// whole directory (the part check of a large list asks for thousands of them).
int FindExactName(const std::string& dir, const std::string& name, int attributes, SearchRec& rec) {
  detail::ResolvedPath resolved = detail::ResolvePath(dir + name);
  struct stat own;
  if (!detail::LstatResolved(resolved, own) || resolved.names.empty() ||
      !IsWindowsName(resolved.names.back())) {
    if (resolved.inScopedDir) return kIoFileNotFound;
    return DirectoryExists(dir.empty() ? "." : dir) ? kIoFileNotFound : kIoInvalidFilename;
  }
  int found = detail::HostAttributes(resolved.host, own);
  if (found & kExcludingAttributes & ~attributes) return kIoFileNotFound;
  rec.Name = resolved.names.back();
  rec.Size = EntrySize(resolved.host, own);
  rec.Attr = found;
  return 0;
}

// The names of the open directory: those an open scope holds for it, else read from it.
std::vector<std::string> ListNames(DIR* stream) {
  std::vector<std::string> names;
  if (detail::ListCachedNames(dirfd(stream), names)) return names;
  while (dirent* entry = readdir(stream)) names.emplace_back(entry->d_name);
  return names;
}

bool HasWildcards(const std::string& mask) {
  return mask.find_first_of("*?") != std::string::npos;
}

}  // namespace

bool MatchesMask(const std::string& name, const std::string& pattern) {
  if (MatchesWildcards(name, pattern)) return true;
  // Lets "*.*" find "README": the whole pattern fails for want of a dot, but the stem "*" matches.
  // Names that contain a dot get no second try.
  const std::string anyExtension = ".*";
  if (pattern.size() >= anyExtension.size() &&
      pattern.compare(pattern.size() - anyExtension.size(), anyExtension.size(), anyExtension) ==
          0) {
    std::string stem = pattern.substr(0, pattern.size() - anyExtension.size());
    return name.find('.') == std::string::npos && MatchesWildcards(name, stem);
  }
  return false;
}

int FindFirst(const std::string& pattern, int attributes, SearchRec& rec) {
  FindClose(rec);
  rec.Name.clear();
  rec.Size = 0;
  rec.Attr = 0;
  const std::string dir = ExtractFilePath(pattern);
  const std::string mask = ExtractFileName(pattern);
  if (!mask.empty() && !HasWildcards(mask) && mask != "." && mask != "..") {
    return FindExactName(dir, mask, attributes, rec);
  }
  std::string host = detail::ResolvePath(dir.empty() ? "." : dir).host;
  if (host.empty()) return kIoInvalidFilename;
  if (mask.empty()) return kIoFileNotFound;

  DIR* stream = opendir(host.c_str());
  if (stream == nullptr) return kIoInvalidFilename;
  std::vector<SearchRec> found;
  for (const std::string& name : ListNames(stream)) {
    if (name == "." || name == ".." || !IsWindowsName(name) || !MatchesMask(name, mask)) continue;
    // Taken from the open directory: the path up to it is not walked again for every entry. A
    // link is an entry of its own, also when it leads nowhere; a name another program removed
    // since a scope read it is passed over.
    struct stat own;
    if (fstatat(dirfd(stream), name.c_str(), &own, AT_SYMLINK_NOFOLLOW) != 0) continue;
    std::string entryHost = detail::JoinHostPath(host, name);
    SearchRec match;
    match.Attr = detail::HostAttributes(entryHost, own);
    if (match.Attr & kExcludingAttributes & ~attributes) continue;
    match.Name = name;
    match.Size = EntrySize(entryHost, own);
    found.push_back(std::move(match));
  }
  closedir(stream);
  if (found.empty()) return kIoFileNotFound;
  // The next match is taken from the back.
  std::sort(found.begin(), found.end(),
            [](const SearchRec& a, const SearchRec& b) { return ComesBefore(b, a); });
  rec.Pending = std::move(found);
  return TakeNext(rec);
}

int FindNext(SearchRec& rec) {
  return TakeNext(rec);
}

void FindClose(SearchRec& rec) {
  rec.Pending.clear();
}

}  // namespace rtl
