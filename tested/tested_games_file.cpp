#include "tested/tested_games_file.h"

#include "platform/rtl/attributes.h"
#include "platform/rtl/file_ops.h"
#include "platform/rtl/io_result.h"
#include "platform/rtl/text_file.h"
#include "platform/rtl/untyped_file.h"
#include "platform/ui/application.h"
#include "storage/files.h"
#include "storage/plain_text.h"
#include "storage/temp_file.h"
#include "tested/tested_line.h"
#include "window/main_window.h"
#include "window/notices.h"
#include "window/program_main.h"

uint8_t TestedFileUnreadable = 0;

namespace {

const std::string kTestedGamesFileName = "kelvane.ljs";
const std::string kLineEnd = "\r\n";
constexpr int kNoFile = -1;
// A file with any of these cannot be created over, so it is not replaced either.
constexpr int kLockedAttr = rtl::faReadOnly | rtl::faHidden | rtl::faSysFile;
constexpr char kEndOfFileMark = 26;  // Ctrl-Z: a text read stops there
constexpr int kScanChunk = 4096;

// Line ends, spaces and further marks after the end mark hold no entry.
bool IsBlankByte(char c) {
  return static_cast<unsigned char>(c) <= ' ';
}

// True when an entry follows the first Ctrl-Z, or when the file cannot be scanned: the text
// read does not show it, and a rewrite would drop it.
bool HasTextAfterEndMark(const std::string& path) {
  rtl::IOResult();
  rtl::File file;
  rtl::AssignFile(file, path);
  rtl::Reset(file);
  if (rtl::IOResult() != 0) return true;
  char chunk[kScanChunk];
  bool afterMark = false;
  bool found = false;
  int got;
  while (!found && (got = rtl::BlockRead(file, chunk, kScanChunk)) > 0) {
    for (int i = 0; i < got && !found; ++i) {
      if (afterMark) {
        found = !IsBlankByte(chunk[i]);
      } else {
        afterMark = chunk[i] == kEndOfFileMark;
      }
    }
  }
  found = rtl::IOResult() != 0 || found;
  rtl::CloseFile(file);
  rtl::IOResult();
  return found;
}

// Reads every line into the list; false when the file could not be read whole.
bool ReadTestedLines(const std::string& path, int& total, int& running) {
  rtl::IOResult();
  rtl::TextFile file;
  rtl::AssignFile(file, path);
  rtl::Reset(file);
  if (rtl::IOResult() != 0) return false;
  ui::ListBox& list = *Form1->ListBox3;
  bool whole = true;
  std::string line;
  while (!rtl::Eof(file)) {
    rtl::ReadLn(file, line);
    // A line cut short by a failed read is still shown; the file is kept from then on.
    if (rtl::IOResult() != 0) whole = false;
    if (line.find('\0') != std::string::npos) whole = false;
    line = ReplaceControlChars(line);
    if (HasOnlySpaces(line)) continue;
    ++total;
    list.Add(FormatTestedLine(line, running));
  }
  if (rtl::IOResult() != 0) whole = false;
  rtl::CloseFile(file);
  rtl::IOResult();
  return whole && !HasTextAfterEndMark(path);
}

// Writes the list's entries to Temp; false at the first write that is not whole.
bool WriteTestedLines(TempFile& temp) {
  const ui::ListBox& list = *Form1->ListBox3;
  for (int i = 0; i < list.Count(); ++i) {
    const std::string data = FormatTestedFileLine(list.Item(i)) + kLineEnd;
    const int size = static_cast<int>(data.size());
    const int written = rtl::BlockWrite(temp.File, data.data(), size);
    if (rtl::IOResult() != 0 || written != size) return false;
  }
  return true;
}

}  // namespace

std::string GetTestedGamesFilePath() {
  return AddTrailingBackslash(StartupDir) + kTestedGamesFileName;
}

void LoadTestedGamesFile(int& total, int& running) {
  total = 0;
  running = 0;
  // No click reaches the panel meanwhile (a handler runs): a dialog opened then would stand
  // over a list that the reload is about to replace, and act on another line.
  ui::Application.ProcessMessages();
  Form1->ListBox3->Clear();
  const std::string path = GetTestedGamesFilePath();
  const bool absent = !rtl::FileExists(path);
  TestedFileUnreadable = absent || ReadTestedLines(path, total, running) ? 0 : 1;
}

bool WriteTestedGamesFile() {
  if (TestedFileUnreadable != 0) {
    NoticeCode = NoticeReadFailed;
    return false;
  }
  ui::Application.ProcessMessages();
  const std::string path = GetTestedGamesFilePath();
  const int attr = rtl::FileGetAttr(path);
  const bool locked = attr != kNoFile && (attr & kLockedAttr) != 0;
  TempFile temp;
  if (locked || !CreateTempFile(path, temp) ||
      !ReplaceWithTempFile(temp, path, WriteTestedLines(temp), attr)) {
    NoticeCode = NoticeWriteFailed;
    return false;
  }
  return true;
}
