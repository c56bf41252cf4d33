#include "platform/rtl/detail/host_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/rtl/attributes.h"
#include "platform/rtl/detail/dir_names.h"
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

// Writing goes to the file of that very name: a link there, dangling or not, is refused, as is
// anything but a plain file. St is the name's lstat(), or the fstat() of what was opened.
int CheckWritable(const struct stat& st) {
  return S_ISREG(st.st_mode) ? 0 : kIoAccessDenied;
}

// What O_NOFOLLOW refuses when a link took the name since it was looked at.
int WriteOpenFailureCode(const std::string& host, int error) {
  return error == ELOOP ? kIoAccessDenied : OpenFailureCode(host, error);
}

// A descriptor for writing the plain file opened as Host, else -1 with the I/O result set.
int OpenForWriting(const std::string& host, int flags) {
  int fd = open(host.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC | flags, kNewFileMode);
  if (fd < 0) return Fail(WriteOpenFailureCode(host, errno));
  struct stat st;
  if (fstat(fd, &st) != 0 || CheckWritable(st) != 0) {
    close(fd);
    return Fail(kIoAccessDenied);
  }
  return fd;
}

int Create(const std::string& host) {
  struct stat own;
  if (lstat(host.c_str(), &own) == 0) {
    if (int code = CheckWritable(own)) return Fail(code);
    if (HostAttributes(host, own) & kNotReplaceable) return Fail(kIoAccessDenied);
  }
  // Truncated only once it is known to be a plain file.
  int fd = OpenForWriting(host, O_CREAT);
  if (fd < 0) return -1;
  if (ftruncate(fd, 0) != 0) {
    int error = errno;
    close(fd);
    return Fail(IoCodeFromErrno(error));
  }
  // A file written anew carries the archive attribute, as on Windows; where it cannot be kept
  // the file is still usable.
  MarkArchive(fd);
  return fd;
}

// Nothing of that name, not even a directory or a dangling link, may exist: no one else's file
// is taken over.
int CreateNew(const std::string& host) {
  int fd = open(host.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, kNewFileMode);
  if (fd < 0) return Fail(OpenFailureCode(host, errno));
  MarkArchive(fd);
  return fd;
}

int OpenAtEnd(const std::string& host) {
  struct stat own;
  if (lstat(host.c_str(), &own) != 0) return Fail(OpenFailureCode(host, errno));
  if (int code = CheckWritable(own)) return Fail(code);
  if (HostAttributes(host, own) & faReadOnly) return Fail(kIoAccessDenied);
  int fd = OpenForWriting(host, 0);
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
  int fd = -1;
  switch (mode) {
    case OpenMode::kRead:
      return OpenExisting(host, O_RDONLY);
    case OpenMode::kAppend:
      return OpenAtEnd(host);
    case OpenMode::kCreate:
      fd = Create(host);
      break;
    case OpenMode::kCreateNew:
      fd = CreateNew(host);
      break;
  }
  if (fd >= 0) NoteNameCreated(host);
  return fd;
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
