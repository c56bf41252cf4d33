// Directory and file lists over Windows-style paths. Entering a directory makes it the process's
// current directory, as the program expects.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/control.h"
#include "platform/ui/list_box.h"

namespace ui {

class FileListBox;

// One line of a directory list's tree: the root, each directory down to the shown one, then the
// shown one's subdirectories.
struct DirectoryEntry {
  std::string Text;  // the name as shown ("C:\" for the root)
  std::string Path;  // the Windows-style path it stands for
  int Level = 0;     // depth below the root
};

class DirectoryListBox : public Control {
 public:
  // Starts at the process's current directory.
  DirectoryListBox(std::string name, Control* parent);

  // The file list that always shows the same directory.
  FileListBox* FileList = nullptr;

  // The shown directory: "C:\" for a root, "C:\games" otherwise.
  const std::string& Directory() const { return directory_; }
  // Does nothing for the directory already shown (names compared as file names, letter case
  // ignored). Otherwise the directory becomes the current directory (raising the file error when
  // it cannot), its subdirectories are read, the linked file list follows and OnChange runs. A
  // relative path is taken from the current directory.
  void SetDirectory(const std::string& path);
  // Reads the subdirectories again, lets the file list follow and runs OnChange.
  void Update();
  const std::vector<DirectoryEntry>& Entries() const { return entries_; }

 private:
  void ReadEntries();
  std::string directory_;
  std::vector<DirectoryEntry> entries_;
};

// The files of one directory that match a mask ("ul.cfg", "*.iso", several joined by ';'),
// letter case ignored, whatever their attributes. Every reading makes its directory the current
// directory.
class FileListBox : public ListBox {
 public:
  // Starts at the process's current directory, unread until its mask or directory is set.
  FileListBox(std::string name, Control* parent);

  // The directory list that drives this one, so that pointing the list at a file moves both.
  DirectoryListBox* DirList = nullptr;

  const std::string& Directory() const { return directory_; }
  // Both re-read the list; a directory that cannot be entered raises the file error.
  void SetDirectory(const std::string& path);
  const std::string& Mask() const { return mask_; }
  void SetMask(const std::string& mask);
  // Reads the names again, sorted by name; no entry is chosen afterwards.
  void Update();
  // The full path of the chosen entry (the focused line, when it is selected), empty when none
  // is chosen.
  std::string FileName() const;
  // Points the list at a file: its directory is shown, by the directory list too, and the file
  // is chosen when the list holds it (its name compared without regard to letter case); else
  // nothing is chosen. A directory that cannot be entered raises the file error.
  void SetFileName(const std::string& path);

 private:
  std::string directory_;
  std::string mask_ = "*.*";
};

}  // namespace ui
