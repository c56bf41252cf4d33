// A seam for tests: makes writes run out of space or fail as a pulled drive would, and deletes
// and directory flushes fail as on a write-protected or failing medium, and renames go as on a
// file system without the no-replace rename.
#pragma once

#include <cstdint>

namespace rtl {

// After Bytes more bytes have been written by BlockWrite or WriteLn, every write ends short
// with "Disk full". A negative value turns it off.
void SimulateDiskFullAfter(int64_t bytes);
// After Bytes more bytes have been read by BlockRead or ReadLn, every read fails as on a
// damaged medium. A negative value turns it off.
void SimulateReadErrorAfter(int64_t bytes);
// While on, DeleteFile deletes nothing and fails.
void SimulateDeleteFailure(bool on);
// While on, FlushDirectory fails.
void SimulateDirectoryFlushFailure(bool on);
// While on, RenameFile goes as on a file system that refuses the kernel's no-replace rename.
void SimulateNoReplaceRefused(bool on);

}  // namespace rtl
