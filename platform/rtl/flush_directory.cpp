/*
 * Syncs a directory through a read-only descriptor opened for that purpose, and reports failure by
 * the bool alone.
 */
#include "platform/rtl/flush_directory.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "platform/rtl/detail/host_file.h"
#include "platform/rtl/paths.h"

namespace rtl {

bool FlushDirectory(const std::string& dir) {
  const std::string host = ToHostPath(dir);
  if (host.empty() || detail::DirectoryFlushFailsBySeam()) return false;
  const int fd = open(host.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  bool flushed = fsync(fd) == 0 || errno == EINVAL || errno == ENOTSUP;
  // An interrupted close does not undo the sync, so EINTR is no failure.
  if (close(fd) != 0 && errno != EINTR) flushed = false;
  return flushed;
}

}  // namespace rtl
