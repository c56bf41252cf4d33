// The pending I/O result code of the file routines and its messages.
#pragma once

#include <string>

namespace rtl {

constexpr int kIoFileNotFound = 2;            // "File not found"
constexpr int kIoInvalidFilename = 3;         // "Invalid filename"
constexpr int kIoTooManyOpenFiles = 4;        // "Too many open files"
constexpr int kIoAccessDenied = 5;            // "File access denied"
constexpr int kIoReadBeyondEnd = 100;         // "Read beyond end of file"
constexpr int kIoDiskFull = 101;              // "Disk full"
constexpr int kIoFileNotOpen = 103;           // closing or using a file that is not open
constexpr int kIoFileNotOpenForInput = 104;   // reading a text file opened for writing
constexpr int kIoFileNotOpenForOutput = 105;  // writing a text file opened for reading
constexpr int kIoInvalidNumericInput = 106;   // "Invalid numeric input"
// Besides the mapping the platform has (ENOENT 2; ENOTDIR, ENAMETOOLONG, EINVAL 3; EMFILE,
// ENFILE 4; EACCES, EPERM, EROFS 5; ENOSPC 101), EISDIR is 5 and EDQUOT 101, as Windows reports
// them. Any other errno gets kIoHostErrorBase plus its value: EIO (5) is "I/O error 1005".
constexpr int kIoHostErrorBase = 1000;

// Reads the pending code and clears it; 0 when no error is pending.
int IOResult();
// Sets the pending code (0 clears it). While file errors raise (below), a non-zero code raises
// its message instead.
void SetIoError(int code);
// Maps an errno value onto the codes above.
int IoCodeFromErrno(int error);
// "File not found", ..., "I/O error %d".
std::string IoErrorMessage(int code);

// While one of these lives, file errors raise a Failure with their message instead of being
// left pending.
class RaiseFileErrors {
 public:
  RaiseFileErrors();
  ~RaiseFileErrors();
  RaiseFileErrors(const RaiseFileErrors&) = delete;
  RaiseFileErrors& operator=(const RaiseFileErrors&) = delete;

 private:
  bool previous_;
};

}  // namespace rtl
