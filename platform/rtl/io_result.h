// The pending I/O result code of the file routines and its messages.
#pragma once

#include <string>

namespace rtl {

constexpr int kIoFileNotFound = 2;         // "File not found"
constexpr int kIoInvalidFilename = 3;      // "Invalid filename"
constexpr int kIoTooManyOpenFiles = 4;     // "Too many open files"
constexpr int kIoAccessDenied = 5;         // "File access denied"
constexpr int kIoReadBeyondEnd = 100;      // "Read beyond end of file"
constexpr int kIoDiskFull = 101;           // "Disk full"
constexpr int kIoFileNotOpen = 103;        // closing or using a file that is not open
constexpr int kIoInvalidNumericInput = 106;  // "Invalid numeric input"
// Any errno without a code of its own: "I/O error 1000" plus the errno value.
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
