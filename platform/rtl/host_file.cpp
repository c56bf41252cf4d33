#include "platform/rtl/detail/host_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/rtl/attributes.h"
#include "platform/rtl/detail/host_attributes.h"
#include "platform/rtl/detail/host_path.h"
#include "platform/rtl/io_result.h"

namespace rtl::detail {

namespace {

constexpr mode_t kNewFileMode = 0666;
// Windows refuses to create over these, and so do we, even as root.
constexpr int kNotReplaceable = faReadOnly | faHidden | faSysFile;

bool ParentExists(const std::string& hostPath) {
  size_t slash = hostPath.find_last_of('/');
  if (slash == std::string::npos) return true;
  std::string parent = slash == 0 ? "/" : hostPath.substr(0, slash);
  struct stat st;
  return stat(parent.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A missing directory on the way is "Invalid filename" on Windows, a missing file "File not
// found".
int OpenFailureCode(const std::string& hostPath, int error) {
  if (error == ENOENT && !ParentExists(hostPath)) return kIoInvalidFilename;
  return IoCodeFromErrno(error);
}

int Fail(int code) {
  SetIoError(code);
  return -1;
}

int OpenExisting(const std::string& host, int flags) {
  int fd = open(host.c_str(), flags | O_CLOEXEC);
  if (fd < 0) return Fail(OpenFailureCode(host, errno));
  struct stat st;
  if (fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
    close(fd);
    return Fail(kIoAccessDenied);
  }
  return fd;
}

int Create(const std::string& host) {
  struct stat st;
  bool exists = stat(host.c_str(), &st) == 0;
  int attributes = 0;
  if (exists) {
    if (S_ISDIR(st.st_mode)) return Fail(kIoAccessDenied);
    attributes = HostAttributes(host, st);
    if (attributes & kNotReplaceable) return Fail(kIoAccessDenied);
  }
  int fd = open(host.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, kNewFileMode);
  if (fd < 0) return Fail(OpenFailureCode(host, errno));
  // A file written anew carries the archive attribute, as on Windows; where it cannot be kept
  // the file is still usable.
  SetHostAttributes(host, attributes | faArchive);
  return fd;
}

// Nothing of that name, not even a directory, may exist: no one else's file is taken over.
int CreateNew(const std::string& host) {
  int fd = open(host.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
  if (fd < 0) return Fail(OpenFailureCode(host, errno));
  SetHostAttributes(host, faArchive);
  return fd;
}

int OpenAtEnd(const std::string& host) {
  struct stat st;
  if (stat(host.c_str(), &st) != 0) return Fail(OpenFailureCode(host, errno));
  if (S_ISDIR(st.st_mode)) return Fail(kIoAccessDenied);
  if (HostAttributes(host, st) & faReadOnly) return Fail(kIoAccessDenied);
  int fd = OpenExisting(host, O_RDWR);
  if (fd < 0) return -1;
  if (lseek(fd, 0, SEEK_END) < 0) {
    int error = errno;
    close(fd);
    return Fail(IoCodeFromErrno(error));
  }
  return fd;
}

}  // namespace

int OpenHostFile(const std::string& windowsPath, OpenMode mode) {
  std::string host = ResolvePath(windowsPath).host;
  if (host.empty()) return Fail(kIoInvalidFilename);
  switch (mode) {
    case OpenMode::kRead:
      return OpenExisting(host, O_RDONLY);
    case OpenMode::kCreate:
      return Create(host);
    case OpenMode::kAppend:
      return OpenAtEnd(host);
    case OpenMode::kCreateNew:
      return CreateNew(host);
  }
  return Fail(kIoInvalidFilename);
}

int64_t ReadHostFile(int fd, char* data, int64_t count) {
  const int64_t allowed = ReadableBySeam(count);
  int64_t done = 0;
  while (done < allowed) {
    ssize_t got = read(fd, data + done, allowed - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      SetIoError(errno == EBADF ? kIoAccessDenied : IoCodeFromErrno(errno));
      break;
    }
    if (got == 0) break;
    done += got;
  }
  ChargeReadSeam(done);
  // A damaged medium, as the test seam plays it.
  if (done == allowed && allowed < count) SetIoError(IoCodeFromErrno(EIO));
  return done;
}

int64_t WriteHostFile(int fd, const char* data, int64_t count) {
  int64_t allowed = AllowedBySeam(count);
  int64_t done = 0;
  int code = 0;
  while (done < allowed) {
    ssize_t put = write(fd, data + done, allowed - done);
    if (put < 0 && errno == EINTR) continue;
    if (put < 0) {
      // A descriptor opened for reading only refuses writes as Windows does.
      code = errno == EBADF ? kIoAccessDenied : IoCodeFromErrno(errno);
      break;
    }
    if (put == 0) break;
    done += put;
  }
  ChargeSeam(done);
  if (code == 0 && done < count) code = kIoDiskFull;
  if (code != 0) SetIoError(code);
  return done;
}

void CloseHostFile(int fd) {
  if (close(fd) != 0 && errno != EINTR) SetIoError(IoCodeFromErrno(errno));
}

}  // namespace rtl::detail
