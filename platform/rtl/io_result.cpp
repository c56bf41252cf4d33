/*
 * Keeps one pending error code for the process: SetIoError stores it and IOResult hands it out and
 * clears it. A flag makes SetIoError raise the message instead, and RaiseFileErrors turns that
 * flag on for a scope. Both variables are plain globals without a lock.
 */
#include "platform/rtl/io_result.h"

#include <cerrno>

#include "platform/rtl/failure.h"

namespace rtl {

namespace {

int pendingCode = 0;
bool fileErrorsRaise = false;

}  // namespace

int IOResult() {
  int code = pendingCode;
  pendingCode = 0;
  return code;
}

void SetIoError(int code) {
  // Raising leaves before the assignment, so pendingCode keeps its earlier value.
  if (code != 0 && fileErrorsRaise) RaiseFailure(IoErrorMessage(code));
  pendingCode = code;
}

int IoCodeFromErrno(int error) {
  switch (error) {
    case 0:
      return 0;
    case ENOENT:
      return kIoFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
      return kIoInvalidFilename;
    case EMFILE:
    case ENFILE:
      return kIoTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
      return kIoAccessDenied;
    case ENOSPC:
    case EDQUOT:
      return kIoDiskFull;
    default:
      return kIoHostErrorBase + error;
  }
}

std::string IoErrorMessage(int code) {
  switch (code) {
    case kIoFileNotFound:
      return "File not found";
    case kIoInvalidFilename:
      return "Invalid filename";
    case kIoTooManyOpenFiles:
      return "Too many open files";
    case kIoAccessDenied:
      return "File access denied";
    case kIoReadBeyondEnd:
      return "Read beyond end of file";
    case kIoDiskFull:
      return "Disk full";
    case kIoInvalidNumericInput:
      return "Invalid numeric input";
    default:
      return "I/O error " + std::to_string(code);
  }
}

// Keeping the earlier value lets guards nest: the end of an inner one puts back true, not false.
RaiseFileErrors::RaiseFileErrors() : previous_(fileErrorsRaise) {
  fileErrorsRaise = true;
}

RaiseFileErrors::~RaiseFileErrors() {
  fileErrorsRaise = previous_;
}

}  // namespace rtl
