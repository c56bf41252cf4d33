/*
 * Reads and writes text files line by line on a host descriptor. AssignFile sets the name, then
 * Reset, Rewrite or Append opens the file, and CloseFile ends its use. ReadLn and Eof share a
 * buffer that Fill tops up in chunks, while WriteLn passes each line on at once. Errors go to
 * SetIoError, so callers have to ask for the pending result.
 */
#include "platform/rtl/text_file.h"

#include <unistd.h>

#include "platform/rtl/detail/host_file.h"
#include "platform/rtl/io_result.h"

namespace rtl {

namespace {

constexpr int64_t kReadAhead = 4096;
constexpr char kEndOfFileMark = 26;  // Ctrl-Z ends a text file wherever it stands
const char* const kLineEnd = "\r\n";
const char* const kLineStops = "\r\n\x1a";

bool IsOpen(const TextFile& file) {
  return file.Handle >= 0;
}

bool CheckOpen(const TextFile& file) {
  if (IsOpen(file)) return true;
  SetIoError(kIoFileNotOpen);
  return false;
}

bool CheckInput(const TextFile& file) {
  if (!CheckOpen(file)) return false;
  if (!file.Writable) return true;
  SetIoError(kIoFileNotOpenForInput);
  return false;
}

void Open(TextFile& file, detail::OpenMode mode) {
  if (IsOpen(file)) close(file.Handle);
  // The file counts as closed before the attempt, so a failed open leaves no stale handle or
  // buffered text.
  file.Handle = -1;
  file.Writable = false;
  file.Buffer.clear();
  file.AtEnd = false;
  int fd = detail::OpenHostFile(file.Name, mode);
  if (fd < 0) return;
  file.Handle = fd;
  file.Writable = mode != detail::OpenMode::kRead;
}

// Reads more into the buffer; false at the end of the file (or after a read error).
bool Fill(TextFile& file) {
  if (file.AtEnd) return false;
  char chunk[kReadAhead];
  int64_t got = detail::ReadHostFile(file.Handle, chunk, kReadAhead);
  if (got <= 0) {
    // Set after a read error as well, so later calls do not read again and report it twice.
    file.AtEnd = true;
    return false;
  }
  file.Buffer.append(chunk, got);
  return true;
}

bool NothingLeft(TextFile& file) {
  if (file.Buffer.empty()) Fill(file);
  return file.Buffer.empty() || file.Buffer[0] == kEndOfFileMark;
}

}  // namespace

void AssignFile(TextFile& file, const std::string& path) {
  file.Name = path;
  file.Handle = -1;
  file.Writable = false;
  file.Buffer.clear();
  file.AtEnd = false;
}

void Reset(TextFile& file) {
  Open(file, detail::OpenMode::kRead);
}

void Rewrite(TextFile& file) {
  Open(file, detail::OpenMode::kCreate);
}

void Append(TextFile& file) {
  Open(file, detail::OpenMode::kAppend);
}

void ReadLn(TextFile& file, std::string& line) {
  line.clear();
  if (!CheckInput(file)) return;
  if (NothingLeft(file)) {
    SetIoError(kIoReadBeyondEnd);
    return;
  }
  size_t scanned = 0;
  size_t stop;
  while ((stop = file.Buffer.find_first_of(kLineStops, scanned)) == std::string::npos) {
    // The next search starts at the new bytes, so a long line is not scanned again from its start
    // for each chunk.
    scanned = file.Buffer.size();
    if (!Fill(file)) {
      // The last line may lack a line end; what is buffered is then the whole line.
      line.swap(file.Buffer);
      file.Buffer.clear();
      return;
    }
  }
  line = file.Buffer.substr(0, stop);
  if (file.Buffer[stop] == kEndOfFileMark) {
    // The mark stays in the buffer, so NothingLeft keeps seeing it and the text behind it is never
    // read.
    file.Buffer.erase(0, stop);
    return;
  }
  size_t next = stop + 1;
  if (file.Buffer[stop] == '\r') {
    // The "\n" of a pair may come with the next chunk. Without this Fill it would later be read as
    // an extra empty line.
    if (next == file.Buffer.size()) Fill(file);
    if (next < file.Buffer.size() && file.Buffer[next] == '\n') ++next;
  }
  file.Buffer.erase(0, next);
}

void WriteLn(TextFile& file, const std::string& line) {
  if (!CheckOpen(file)) return;
  if (!file.Writable) {
    SetIoError(kIoFileNotOpenForOutput);
    return;
  }
  std::string data = line + kLineEnd;
  detail::WriteHostFile(file.Handle, data.data(), static_cast<int64_t>(data.size()));
}

bool Eof(TextFile& file) {
  if (!CheckInput(file)) return true;
  return NothingLeft(file);
}

void CloseFile(TextFile& file) {
  if (!CheckOpen(file)) return;
  int fd = file.Handle;
  // Cleared before the close, because a close error may raise and the file must count as closed by
  // then.
  file.Handle = -1;
  file.Writable = false;
  file.Buffer.clear();
  file.AtEnd = false;
  detail::CloseHostFile(fd);
}

}  // namespace rtl
