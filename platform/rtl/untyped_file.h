// Untyped files of one-byte records. Every routine leaves its failure in the pending I/O result
// code (io_result.h) and raises nothing, unless file errors raise. Opening a file that is open
// closes it first; a directory on the way that does not exist gives 3, a directory opened as a
// file 5.
#pragma once

#include <cstdint>
#include <string>

namespace rtl {

struct File {
  std::string Name;  // the Windows-style path given to AssignFile
  int Handle = -1;   // host file descriptor while open
  bool Writable = false;
};

void AssignFile(File& file, const std::string& path);
// Opens for reading only; other programs may go on reading and writing the file.
void Reset(File& file);
// Creates the file or truncates it. Fails with 5 on an existing read-only, hidden or system
// file, which is left untouched, on a write-protected medium, and on a symbolic link or anything
// else than a plain file of that name: what a link leads to is never written.
void Rewrite(File& file);
// Creates a file that does not exist yet; fails when anything, a directory included, has the
// name, which is left untouched.
void RewriteNew(File& file);
// Opens an existing file for writing and moves to its end. Fails with 5 on a read-only file and,
// as Rewrite does, on a link.
void OpenForAppend(File& file);
// Return the number of bytes done; reading at the end gives 0 and no error. A short write for
// lack of space leaves 101 pending; writing a file opened by Reset gives 5.
int BlockRead(File& file, void* buffer, int count);
int BlockWrite(File& file, const void* buffer, int count);
void Seek(File& file, int64_t position);
// -1 when the file is not open.
int64_t FileSize(File& file);
// Makes what was written reach the medium before returning.
void FlushFile(File& file);
// Starts writing what was written so far to the medium and returns at once, so that the device
// works while the caller goes on and a FlushFile later has little left to wait for. Errors are
// left to that FlushFile.
void StartFlushFile(File& file);
// Closing a file that is not open leaves 103 pending.
void CloseFile(File& file);

}  // namespace rtl
