#include "storage/files.h"

#include "platform/rtl/attributes.h"
#include "platform/rtl/file_ops.h"
#include "platform/rtl/find_files.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/text.h"

namespace {

// What a file that cannot be measured reports: neither 0 nor -1.
constexpr int64_t kUnknownFileSize = 4294967295;
constexpr int kAnyFileButDirectory =
    rtl::faReadOnly | rtl::faHidden | rtl::faSysFile | rtl::faArchive;
// FileGetAttr of a name that nothing has.
constexpr int kNoFile = -1;

}  // namespace

std::string AddTrailingBackslash(const std::string& path) {
  if (!path.empty() && path.back() == '\\') return path;
  return path + '\\';
}

// The size the directory entry gives, also while another program holds the file open. A name
// with * or ? is a pattern to the search, so only the entry of that very name counts.
int64_t GetFileSize64(const std::string& path) {
  const std::string name = rtl::ExtractFileName(path);
  int64_t size = kUnknownFileSize;
  rtl::SearchRec entry;
  for (int found = rtl::FindFirst(path, kAnyFileButDirectory, entry); found == 0;
       found = rtl::FindNext(entry)) {
    if (rtl::SameText(entry.Name, name)) {
      size = entry.Size;
      break;
    }
  }
  rtl::FindClose(entry);
  return size;
}

// The path is taken as it is: Linux names may end in spaces, and a trimmed name would be
// another file, ul.cfg itself for a stray "ul.cfg ". A link goes as a link, its target as it was.
bool ForceDeleteFile(const std::string& path) {
  rtl::FileSetAttr(path, rtl::faArchive);
  return rtl::DeleteFile(path);
}

bool FileOrLinkExists(const std::string& path) {
  const int attr = rtl::FileGetAttr(path);
  return attr != kNoFile && (attr & rtl::faDirectory) == 0;
}

bool RenameFilesTogether(const std::vector<std::string>& from, const std::vector<std::string>& to) {
  for (size_t k = 0; k < from.size(); ++k) {
    if (rtl::RenameFile(from[k], to[k])) continue;
    while (k-- > 0) rtl::RenameFile(to[k], from[k]);
    return false;
  }
  return true;
}
