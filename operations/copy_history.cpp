#include "operations/copy_history.h"

#include <algorithm>
#include <vector>

#include "platform/rtl/file_identity.h"
#include "platform/rtl/file_ops.h"
#include "platform/rtl/io_result.h"
#include "platform/rtl/paths.h"
#include "platform/rtl/text.h"
#include "storage/files.h"
#include "storage/games_list_file.h"
#include "storage/name_hash.h"
#include "storage/plain_text.h"
#include "window/main_controls_lock.h"
#include "window/main_window.h"
#include "window/notices.h"

namespace {

const std::string kGameHead = "GAME:";
const std::string kIsoHead = "ISO: ";
const std::string kIsoOption = " [option: Create ISO]";

// A text shorter than the prefix, even an empty one, compares unequal and raises nothing.
bool StartsWith(const std::string& text, const std::string& prefix) {
  return text.compare(0, prefix.size(), prefix) == 0;
}

bool IsHead(const std::string& line) {
  return StartsWith(line, kGameHead) || StartsWith(line, kIsoHead) ||
         StartsWith(line, HistoryMark) || StartsWith(line, kHistoryDeleted);
}

// The ISO file of an image head (mark taken off): what lies between "ISO: " and the option
// that ends it, so that a bracket in the path stays part of it.
std::string IsoPathOfHead(const std::string& head) {
  std::string path = head.substr(kIsoHead.size());
  size_t option = path.rfind(kIsoOption);
  // The option is cut off only at the very end, so a path that contains the same words keeps them.
  if (option != std::string::npos && option + kIsoOption.size() == path.size()) {
    path.erase(option);
  }
  return path;
}

// Two names of one file: the same text in any letter case, or the same file on the disk. The
// names are the job's own, exactly as it wrote them: a name may end in a space.
bool NameSameFile(const std::string& a, const std::string& b) {
  return rtl::SameText(a, b) || rtl::IsSameFile(a, b);
}

// True when an entry from line From on names Path. An entry whose files "Clean" deleted names
// none any more.
bool IsNamedLater(const std::string& path, int from) {
  const ui::ListBox& history = *Form1->ListBox5;
  // Holds the state of the last head passed, so that part lines below a deleted head are skipped
  // too. It starts as false because callers begin just after the files of their own entry.
  bool ownerDeleted = false;
  for (int i = from; i < history.Count(); ++i) {
    const std::string& line = history.Item(i);
    if (IsHead(line)) {
      ownerDeleted = StartsWith(line, kHistoryDeleted);
      // A marked entry still names its file, so the mark comes off before the line is tested for
      // an ISO head.
      std::string head = StartsWith(line, HistoryMark) ? line.substr(HistoryMark.size()) : line;
      if (!ownerDeleted && StartsWith(head, kIsoHead) && NameSameFile(IsoPathOfHead(head), path)) {
        return true;
      }
    } else if (!ownerDeleted && StartsWith(line, kHistoryPartPrefix) &&
               NameSameFile(line.substr(kHistoryPartPrefix.size()), path)) {
      return true;
    }
  }
  return false;
}

// Deletes the files of one marked entry; true when every one is gone. A file that is gone
// already counts as deleted.
bool DeleteEntryFiles(const std::vector<std::string>& paths, int laterFrom) {
  bool all = true;
  for (const std::string& path : paths) {
    if (IsNamedLater(path, laterFrom)) {
      all = false;
      continue;
    }
    ForceDeleteFile(path);
    if (FileOrLinkExists(path)) {
      NoticeCode = NoticeDeleteFailed;
      all = false;
    }
  }
  return all;
}

// The part base names ("ul." + hash + "." + id) of every record of Dir's ul.cfg; false when the
// list is there but cannot be read whole.
bool ReadListedPartBases(const std::string& dir, std::vector<std::string>& bases) {
  const std::string path = AddTrailingBackslash(dir) + kGamesListName;
  if (!rtl::FileExists(path)) return true;
  rtl::IOResult();
  std::vector<GameRecord> records;
  const bool read = ReadWholeRecords(path, records);
  for (const GameRecord& rec : records) bases.push_back(BuildPartBaseName(rec));
  return read;
}

// True when the file that a part line names is a part of one of Bases, as the load finds parts
// (letter case ignored).
bool NamesListedPart(const std::string& partLine, const std::vector<std::string>& bases) {
  const std::string path = partLine.substr(kHistoryPartPrefix.size());
  const std::string name = rtl::ExtractFileName(path);
  if (rtl::Length(name) <= kPartSuffixLength) return false;
  const std::string base = rtl::Copy(name, 1, rtl::Length(name) - kPartSuffixLength);
  return std::any_of(bases.begin(), bases.end(),
                     [&](const std::string& listed) { return rtl::SameText(listed, base); });
}

// Takes the part lines from line From on that name a file of a game listed in Dir out of the
// history; all of them when the list cannot be read.
void ForgetListedPartLines(int from, const std::string& dir) {
  std::vector<std::string> bases;
  const bool known = ReadListedPartBases(dir, bases);
  ui::ListBox& history = *Form1->ListBox5;
  for (int i = history.Count() - 1; i >= from && i >= 0; --i) {
    const std::string& line = history.Item(i);
    if (StartsWith(line, kHistoryPartPrefix) && (!known || NamesListedPart(line, bases))) {
      history.Delete(i);
    }
  }
}

}  // namespace

std::string CopyHistoryHead(const std::string& trimmedName) {
  return "GAME:  " + trimmedName + " [option: Copy] ";
}

std::string IsoToGameHistoryHead(const std::string& name) {
  return "GAME:  " + name + " [option: Create game from ISO]";
}

std::string GameToIsoHistoryHead(const std::string& isoPath) {
  return kIsoHead + isoPath + kIsoOption;
}

// The mark goes on through ToggleHistoryMark, so the head must begin with "GAME:" or "ISO: "; any
// other text would stay unmarked. The returned position holds as long as lines are only added
// below it.
int AddHistoryHead(const std::string& head) {
  ui::ListBox& history = *Form1->ListBox5;
  history.Add(head);
  int index = history.Count() - 1;
  history.SetItem(index, ToggleHistoryMark(history.Item(index)));
  return index;
}

int AddHistoryPart(const std::string& path) {
  ui::ListBox& history = *Form1->ListBox5;
  history.Add(kHistoryPartPrefix + path);
  return history.Count() - 1;
}

bool PlaceJobGame(const std::string& dir, int from, const std::function<bool()>& place) {
  // Nothing has been put in place yet: the entry names only what the job created.
  if (!CanStoreGameRecord(dir)) {
    NoticeCode = NoticeWriteFailed;
    return false;
  }
  if (place()) return true;
  NoticeCode = NoticeWriteFailed;
  ForgetListedPartLines(from, dir);
  return false;
}

void UnmarkHistoryHead(int index) {
  ui::ListBox& history = *Form1->ListBox5;
  if (StartsWith(history.Item(index), HistoryMark)) {
    history.SetItem(index, ToggleHistoryMark(history.Item(index)));
  }
}

void RemoveHistoryHead(int index) {
  Form1->ListBox5->Delete(index);
}

void AddHistoryStatus(int status) {
  ui::ListBox& history = *Form1->ListBox5;
  history.Add(status == kHistoryCompleted ? "Status: Completed" : "Status: Not completed");
  history.Add(HistorySeparator);
}

// Heads and mark are told apart by five characters: "GAME:  X" becomes "<MARKED>GAME:  X", and the
// next call gives "GAME:  X" back. A "[Deleted] " head begins with "[Dele", so it comes back
// unchanged.
std::string ToggleHistoryMark(const std::string& line) {
  const std::string start = rtl::Copy(line, 1, 5);
  if (start == kIsoHead || start == kGameHead) return HistoryMark + line;
  if (start == "<MARK") return line.substr(HistoryMark.size());
  return line;
}

void SyncHistorySelection() {
  ui::ListBox& history = *Form1->ListBox5;
  // Read before the loop and put back after it, since selecting lines may move the focus.
  int focused = history.ItemIndex();
  for (int i = 0; i < history.Count(); ++i) {
    history.SetSelected(i, StartsWith(history.Item(i), HistoryMark));
  }
  history.SetItemIndex(focused);
}

// When two marked entries name one file, the upper one is passed over and keeps its mark, and the
// lower one deletes the file. If that succeeds, the next run finds the lower head deleted and the
// file gone, and turns the upper head as well.
void DeleteMarkedHistoryFiles() {
  ui::ListBox& history = *Form1->ListBox5;
  for (int i = 0; i < history.Count(); ++i) {
    if (!StartsWith(history.Item(i), HistoryMark)) continue;
    const std::string entry = history.Item(i).substr(HistoryMark.size());
    if (StartsWith(entry, "ISO:")) {
      if (DeleteEntryFiles({IsoPathOfHead(entry)}, i + 1)) {
        history.SetItem(i, kHistoryDeleted + entry);
      }
    } else if (StartsWith(entry, "GAME: ")) {
      std::vector<std::string> parts;
      // With the head at 10 and parts at 11 and 12, this ends at 13. The search for later names
      // starts there, so the entry's own parts do not hold back their deletion.
      int next = i + 1;
      for (; next < history.Count() && StartsWith(history.Item(next), kHistoryPartPrefix); ++next) {
        parts.push_back(history.Item(next).substr(kHistoryPartPrefix.size()));
      }
      // A head with no part line below it deletes nothing and keeps its mark.
      if (!parts.empty() && DeleteEntryFiles(parts, next)) {
        history.SetItem(i, kHistoryDeleted + entry);
      }
      // The loop's own increment then goes on at the first line after the parts.
      i = next - 1;
    }
  }
}

void TForm1::Historialdecopiado1Click() {
  LockMainControls();
  Panel10->Visible = true;
  if (ListBox5->Count() > 0) {
    Button22->Enabled = true;
  } else {
    Panel42->Visible = true;
    Button22->Enabled = false;
  }
  ListBox5->SetFocus();
  // The newest entries are at the end, the one a Cancel has just marked among them: the
  // focused line is the last, which brings them into sight.
  ListBox5->SetItemIndex(ListBox5->Count() - 1);
}

// The marks decide what is selected, so whatever the click itself selected is undone.
void TForm1::ListBox5Click() {
  SyncHistorySelection();
}

void TForm1::ListBox5DblClick() {
  if (ListBox5->Count() == 0) return;
  int focused = ListBox5->ItemIndex();
  ListBox5->SetItem(focused, ToggleHistoryMark(ListBox5->Item(focused)));
  SyncHistorySelection();
}

void TForm1::Button22Click() {
  Panel10->Visible = false;
  DeleteMarkedHistoryFiles();
  UnlockMainControls();
  if (NoticeCode != kNoticeNone) ShowNotice();
}

void TForm1::Button33Click() {
  Panel42->Visible = false;
  Panel10->Visible = false;
  UnlockMainControls();
}
