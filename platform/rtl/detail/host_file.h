// Inside the layer: what untyped and text files share, the rules for opening a file and the
// writes that the fault seam can cut short.
#pragma once

#include <cstdint>
#include <string>

namespace rtl::detail {

enum class OpenMode {
  kRead,       // read only, the file must exist
  kCreate,     // create or truncate a plain file, read and write
  kAppend,     // an existing plain file, read and write, positioned at its end
  kCreateNew,  // a file that does not exist yet, read and write
};

// A host descriptor opened by the platform's rules, or -1 with the I/O result set. Reading
// follows a symbolic link; writing never does: a link at the name gives 5.
int OpenHostFile(const std::string& windowsPath, OpenMode mode);
// Reads up to Count bytes; fewer only at the end of the file or on an error, which is left
// pending.
int64_t ReadHostFile(int fd, char* data, int64_t count);
// Writes Count bytes unless space runs out; a short write leaves "Disk full" pending.
int64_t WriteHostFile(int fd, const char* data, int64_t count);
// Closes; an error is left pending.
void CloseHostFile(int fd);

// How many of Count bytes the fault seam lets through, and the bytes it has let through.
int64_t AllowedBySeam(int64_t count);
void ChargeSeam(int64_t written);
// The same for reads: how many of Count bytes may be read before the read fails.
int64_t ReadableBySeam(int64_t count);
void ChargeReadSeam(int64_t read);
// True while the seam makes deletes fail.
bool DeletesFailBySeam();
// True while the seam makes directory flushes fail.
bool DirectoryFlushFailsBySeam();
// True while the seam plays a file system that refuses a rename's no-replace flag.
bool NoReplaceRefusedBySeam();

}  // namespace rtl::detail
