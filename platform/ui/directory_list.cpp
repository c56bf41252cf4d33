/*
 * Fills a list of directories and a list of files from the disk and keeps the two in step. Paths
 * given by the caller are first brought to one full form with a drive, then entered as the current
 * directory, and only then read. A change in the directory list is pushed to the linked file list
 * before OnChange runs, and setting a file name goes the other way through DirList. Both lists
 * share the current directory, which moves whenever either one changes its own.
 */
#include "platform/ui/directory_list.h"

#include <algorithm>

#include "platform/rtl/attributes.h"
#include "platform/rtl/failure.h"
#include "platform/rtl/file_ops.h"
#include "platform/rtl/find_files.h"
#include "platform/rtl/io_result.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/text.h"

namespace ui {

namespace {

constexpr char kSeparator = '\\';
constexpr std::size_t kRootLength = 3;  // "C:\"
constexpr char kAllFiles[] = "*.*";
constexpr char kMaskSeparator = ';';
// Files are listed whatever their attributes; directories and volume labels are not files.
constexpr int kAnyFileAttributes =
    rtl::faReadOnly | rtl::faHidden | rtl::faSysFile | rtl::faArchive;

bool HasDrive(const std::string& path) {
  return path.size() >= 2 && path[1] == ':' &&
         ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z'));
}

// Empty pieces are kept: "a;;b" gives "a", "" and "b", and an empty text gives one empty name.
// Callers skip the empty ones.
std::vector<std::string> SplitNames(const std::string& text, char separator) {
  std::vector<std::string> names;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(separator, start);
    if (end == std::string::npos) end = text.size();
    names.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return names;
}

// The path with its drive and from its root: drive letter upper-case, "." and ".." resolved, no
// trailing backslash except on a root. A relative one is taken from the current directory.
std::string NormalizePath(std::string path) {
  std::replace(path.begin(), path.end(), '/', kSeparator);
  std::string current = rtl::GetCurrentDir();
  if (HasDrive(path)) {
    bool sameDrive = HasDrive(current) && rtl::SameText(current.substr(0, 1), path.substr(0, 1));
    if (path.size() == 2 || path[2] != kSeparator) {
      // With C:\Work current, "C:docs" becomes C:\Work\docs, while "D:docs" is taken from the root
      // as D:\docs.
      path = (sameDrive ? current + kSeparator : path.substr(0, 2) + kSeparator) + path.substr(2);
    }
  } else if (HasDrive(current)) {
    // With C:\Work current, "\docs" becomes C:\docs and "docs" becomes C:\Work\docs.
    path = (!path.empty() && path[0] == kSeparator ? current.substr(0, 2) : current + kSeparator) +
           path;
  } else {
    // Neither the path nor the current directory has a drive, so only the slashes have been
    // changed.
    return path;
  }
  std::vector<std::string> names;
  // By now the path starts with a drive and a backslash. Doubled backslashes, such as those from
  // joining to a root, give empty names and drop out here.
  for (const std::string& name : SplitNames(path.substr(kRootLength), kSeparator)) {
    if (name == "..") {
      // At the root ".." has nothing to remove and is ignored, so C:\..\a gives C:\a.
      if (!names.empty()) names.pop_back();
    } else if (!name.empty() && name != ".") {
      names.push_back(name);
    }
  }
  std::string normalized = rtl::UpperCase(path.substr(0, 2)) + kSeparator;
  for (std::size_t i = 0; i < names.size(); ++i) {
    normalized += (i == 0 ? "" : std::string(1, kSeparator)) + names[i];
  }
  return normalized;
}

std::string JoinPath(const std::string& directory, const std::string& name) {
  if (!directory.empty() && directory.back() == kSeparator) return directory + name;
  return directory + kSeparator + name;
}

void EnterDirectory(const std::string& directory) {
  // Whatever the reason for the failure, the message is the one for an invalid file name.
  if (!rtl::SetCurrentDir(directory)) {
    throw rtl::Failure(rtl::IoErrorMessage(rtl::kIoInvalidFilename));
  }
}

struct FoundEntry {
  std::string Name;
  int Attr = 0;
};

// The entries of Directory with one of the attributes asked for, sorted by name as FindFirst
// hands them out. Only the name and attributes are kept: a copy of the search record would copy
// the matches still pending in it, once per entry.
std::vector<FoundEntry> ReadDirectory(const std::string& directory, int attributes) {
  std::vector<FoundEntry> found;
  rtl::SearchRec rec;
  for (int result = rtl::FindFirst(JoinPath(directory, "*"), attributes, rec); result == 0;
       result = rtl::FindNext(rec)) {
    // The entries for the directory itself and its parent are dropped, as are names that
    // IsWindowsName refuses.
    if (rec.Name != "." && rec.Name != ".." && rtl::IsWindowsName(rec.Name)) {
      found.push_back({rec.Name, rec.Attr});
    }
  }
  rtl::FindClose(rec);
  return found;
}

bool MatchesAnyMask(const std::string& name, const std::vector<std::string>& masks) {
  for (const std::string& mask : masks) {
    // "*.*" is every file, also one without an extension, as on Windows.
    if (mask == kAllFiles || mask == "*" || rtl::MatchesMask(name, mask)) return true;
  }
  return false;
}

}  // namespace

DirectoryListBox::DirectoryListBox(std::string name, Control* parent)
    : Control(Kind::DirectoryListBox, std::move(name), parent), directory_(rtl::GetCurrentDir()) {
  ReadEntries();
}

void DirectoryListBox::SetDirectory(const std::string& path) {
  std::string directory = NormalizePath(path);
  // The same directory in another case counts as no change: nothing is read and OnChange does not
  // run. Update reads it again.
  if (rtl::SameText(directory, directory_)) return;
  // Raises before directory_ is touched, so after a failure the list still shows the old
  // directory.
  EnterDirectory(directory);
  directory_ = HasDrive(directory) ? directory : rtl::GetCurrentDir();
  ReadEntries();
  // The file list goes first so that an OnChange handler finds it up to date. It does not call
  // back into this list, so the two cannot loop.
  if (FileList) FileList->SetDirectory(directory_);
  if (OnChange) OnChange();
}

void DirectoryListBox::Update() {
  ReadEntries();
  if (FileList) FileList->Update();
  if (OnChange) OnChange();
}

void DirectoryListBox::ReadEntries() {
  entries_.clear();
  Changed();
  if (!HasDrive(directory_) || directory_.size() < kRootLength) return;
  std::string path = directory_.substr(0, kRootLength);
  entries_.push_back({path, path, 0});
  int level = 0;
  for (const std::string& name : SplitNames(directory_.substr(kRootLength), kSeparator)) {
    if (name.empty()) continue;
    path = JoinPath(path, name);
    entries_.push_back({name, path, ++level});
  }
  std::vector<std::string> subdirectories;
  for (const FoundEntry& rec : ReadDirectory(directory_, rtl::faDirectory)) {
    // The attribute is tested on each entry, so one that is not a directory never appears as a
    // subdirectory.
    if (rec.Attr & rtl::faDirectory) subdirectories.push_back(rec.Name);
  }
  for (const std::string& name : subdirectories) {
    entries_.push_back({name, JoinPath(directory_, name), level + 1});
  }
}

// Only the directory is noted here; no files are read until the directory or mask is set or Update
// is called.
FileListBox::FileListBox(std::string name, Control* parent)
    : ListBox(Kind::FileListBox, std::move(name), parent), directory_(rtl::GetCurrentDir()) {}

void FileListBox::SetDirectory(const std::string& path) {
  std::string directory = NormalizePath(path);
  EnterDirectory(directory);
  directory_ = HasDrive(directory) ? directory : rtl::GetCurrentDir();
  Update();
}

void FileListBox::SetMask(const std::string& mask) {
  mask_ = mask.empty() ? kAllFiles : mask;
  Update();
}

void FileListBox::Update() {
  Clear();
  // With no drive at all there is no directory to read.
  if (directory_.empty()) return;
  // Raises when the directory can no longer be entered; the list has been cleared by then and
  // stays empty.
  EnterDirectory(directory_);
  std::vector<std::string> masks;
  // "*.txt;*.md" lists files that match either mask. Empty pieces are skipped, so a mask of ";"
  // alone lists nothing.
  for (const std::string& mask : SplitNames(mask_, kMaskSeparator)) {
    if (!mask.empty()) masks.push_back(mask);
  }
  std::vector<std::string> names;
  for (const FoundEntry& rec : ReadDirectory(directory_, kAnyFileAttributes)) {
    bool isFile = (rec.Attr & (rtl::faDirectory | rtl::faVolumeID)) == 0;
    if (isFile && MatchesAnyMask(rec.Name, masks)) names.push_back(rec.Name);
  }
  for (const std::string& name : names) Add(name);
}

std::string FileListBox::FileName() const {
  int index = ItemIndex();
  // An item must be both current and selected to give a name; otherwise the result is empty.
  if (index < 0 || !Selected(index)) return "";
  return JoinPath(directory_, Item(index));
}

void FileListBox::SetFileName(const std::string& path) {
  std::string full = NormalizePath(path);
  std::size_t slash = full.rfind(kSeparator);
  std::string name = slash == std::string::npos ? full : full.substr(slash + 1);
  std::string directory = slash == std::string::npos ? directory_ : full.substr(0, slash);
  // For C:\a.txt the last backslash is at 2, and cutting there would leave "C:" without its root,
  // so the first three characters are taken. C:\Work\a.txt is cut at 7 and gives C:\Work.
  if (slash != std::string::npos && slash < kRootLength) directory = full.substr(0, kRootLength);
  if (DirList) DirList->SetDirectory(directory);
  // Read again also when the directory list already showed it: the file may be new.
  SetDirectory(directory);
  // The search runs on the freshly read list and ignores case. A name not found there, such as one
  // the mask leaves out, selects nothing and raises no error.
  for (int i = 0; i < Count(); ++i) {
    if (rtl::SameText(Item(i), name)) {
      SetItemIndex(i);
      SetSelected(i, true);
      return;
    }
  }
}

}  // namespace ui
