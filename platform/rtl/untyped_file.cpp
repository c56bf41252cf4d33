/*
 * Runs file operations on a host descriptor kept in the File record, where a negative Handle means
 * closed. The opening routines differ only in the mode they hand to one shared helper, which opens
 * the name stored by AssignFile, so that call has to come first. Reads, writes and seeks check the
 * handle before they touch the host, and failed host calls become the pending I/O code.
 */
#include "platform/rtl/untyped_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/rtl/detail/host_file.h"
#include "platform/rtl/io_result.h"

namespace rtl {

namespace {

bool IsOpen(const File& file) {
  return file.Handle >= 0;
}

// Reports 103 for a file that is not open; true when it is.
bool CheckOpen(const File& file) {
  if (IsOpen(file)) return true;
  SetIoError(kIoFileNotOpen);
  return false;
}

// Opening an open file closes it first, as the platform does.
void Open(File& file, detail::OpenMode mode) {
  if (IsOpen(file)) {
    close(file.Handle);
    file.Handle = -1;
  }
  // Cleared before the attempt, so a failed open leaves the record both closed and not writable.
  file.Writable = false;
  int fd = detail::OpenHostFile(file.Name, mode);
  if (fd < 0) return;
  file.Handle = fd;
  file.Writable = mode != detail::OpenMode::kRead;
}

}  // namespace

void AssignFile(File& file, const std::string& path) {
  file.Name = path;
  file.Handle = -1;
  file.Writable = false;
}

void Reset(File& file) {
  Open(file, detail::OpenMode::kRead);
}

void Rewrite(File& file) {
  Open(file, detail::OpenMode::kCreate);
}

void RewriteNew(File& file) {
  Open(file, detail::OpenMode::kCreateNew);
}

void OpenForAppend(File& file) {
  Open(file, detail::OpenMode::kAppend);
}

int BlockRead(File& file, void* buffer, int count) {
  // The handle is checked before the count, so a closed file leaves 103 pending even when nothing
  // was asked for.
  if (!CheckOpen(file) || count <= 0) return 0;
  return static_cast<int>(detail::ReadHostFile(file.Handle, static_cast<char*>(buffer), count));
}

int BlockWrite(File& file, const void* buffer, int count) {
  if (!CheckOpen(file) || count <= 0) return 0;
  if (!file.Writable) {
    SetIoError(kIoAccessDenied);
    return 0;
  }
  return static_cast<int>(
      detail::WriteHostFile(file.Handle, static_cast<const char*>(buffer), count));
}

void Seek(File& file, int64_t position) {
  if (!CheckOpen(file)) return;
  if (lseek(file.Handle, static_cast<off_t>(position), SEEK_SET) < 0) {
    SetIoError(IoCodeFromErrno(errno));
  }
}

int64_t FileSize(File& file) {
  if (!CheckOpen(file)) return -1;
  struct stat st;
  if (fstat(file.Handle, &st) != 0) {
    SetIoError(IoCodeFromErrno(errno));
    return -1;
  }
  return st.st_size;
}

void FlushFile(File& file) {
  if (!CheckOpen(file)) return;
  if (fsync(file.Handle) != 0) SetIoError(IoCodeFromErrno(errno));
}

void StartFlushFile(File& file) {
  if (!IsOpen(file)) return;
  sync_file_range(file.Handle, 0, 0, SYNC_FILE_RANGE_WRITE);
}

void CloseFile(File& file) {
  if (!CheckOpen(file)) return;
  // The record is marked closed before the host close runs, so the file counts as closed even if
  // that close fails.
  int fd = file.Handle;
  file.Handle = -1;
  file.Writable = false;
  detail::CloseHostFile(fd);
}

}  // namespace rtl
