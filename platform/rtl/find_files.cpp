#include "platform/rtl/find_files.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>

#include "platform/rtl/attributes.h"
#include "platform/rtl/host_attributes.h"
#include "platform/rtl/host_path.h"
#include "platform/rtl/io_result.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/text.h"

namespace rtl {

namespace {

// Entries with one of these are found only when it is asked for.
constexpr int kExcludingAttributes = faHidden | faSysFile | faVolumeID | faDirectory;

char Upper(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// * and ? with backtracking to the last star.
bool MatchesWildcards(const std::string& name, const std::string& pattern) {
  size_t n = 0, p = 0;
  size_t starPattern = std::string::npos, starName = 0;
  while (n < name.size()) {
    if (p < pattern.size() && (pattern[p] == '?' || Upper(pattern[p]) == Upper(name[n]))) {
      ++n, ++p;
    } else if (p < pattern.size() && pattern[p] == '*') {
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
  return order != 0 ? order < 0 : a.Name < b.Name;
}

// Hands out the next pending match.
int TakeNext(SearchRec& rec) {
  if (rec.Pending.empty()) return kFindNoMoreFiles;
  SearchRec next = std::move(rec.Pending.back());
  rec.Pending.pop_back();
  rec.Name = std::move(next.Name);
  rec.Size = next.Size;
  rec.Attr = next.Attr;
  return 0;
}

}  // namespace

bool MatchesMask(const std::string& name, const std::string& pattern) {
  if (MatchesWildcards(name, pattern)) return true;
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
  size_t split = pattern.find_last_of("\\/");
  if (split == std::string::npos && pattern.size() >= 2 && pattern[1] == ':') split = 1;
  std::string dir = split == std::string::npos ? "." : pattern.substr(0, split + 1);
  std::string mask = split == std::string::npos ? pattern : pattern.substr(split + 1);
  std::string host = detail::ResolvePath(dir).host;
  if (host.empty()) return kIoInvalidFilename;
  if (mask.empty()) return kIoFileNotFound;

  DIR* stream = opendir(host.c_str());
  if (stream == nullptr) return kIoInvalidFilename;
  std::vector<SearchRec> found;
  while (dirent* entry = readdir(stream)) {
    std::string name = entry->d_name;
    if (name == "." || name == ".." || !IsWindowsName(name) || !MatchesMask(name, mask)) continue;
    std::string entryHost = detail::JoinHostPath(host, name);
    struct stat st;
    if (stat(entryHost.c_str(), &st) != 0) continue;
    SearchRec match;
    match.Attr = detail::HostAttributes(entryHost, st);
    if (match.Attr & kExcludingAttributes & ~attributes) continue;
    match.Name = name;
    match.Size = S_ISDIR(st.st_mode) ? 0 : static_cast<int64_t>(st.st_size);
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
