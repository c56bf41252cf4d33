#include "conversion/iso_file_io.h"

#include "platform/rtl/io_result.h"
#include "storage/temp_file.h"

void CloseIfOpen(rtl::File& file) {
  if (file.Handle < 0) return;
  rtl::CloseFile(file);
  // Reading the result clears the error of a failed close, so no later check takes it for its own.
  rtl::IOResult();
}

// The guard keeps a bare pointer: File must outlive it.
FileCloser CloseOnExit(rtl::File& file) {
  return FileCloser(&file, [](rtl::File* open) { CloseIfOpen(*open); });
}

void OpenIsoForReading(rtl::File& file, const std::string& path) {
  rtl::RaiseFileErrors raising;
  rtl::AssignFile(file, path);
  rtl::Reset(file);
}

void CreateIsoPart(rtl::File& file, const std::string& name, std::string& path) {
  if (CreateFileOrTempBeside(file, name, path)) return;
  // What kept the temporary file from being made, as the name's own create would report it.
  const int code = rtl::IOResult();
  rtl::RaiseFileErrors raising;
  rtl::SetIoError(code);
}

int ReadIsoBlock(rtl::File& file, void* buffer, int count) {
  rtl::RaiseFileErrors raising;
  return rtl::BlockRead(file, buffer, count);
}

int WriteIsoBlock(rtl::File& file, const void* buffer, int count) {
  rtl::RaiseFileErrors raising;
  return rtl::BlockWrite(file, buffer, count);
}

void FlushIsoPart(const std::string& path) {
  rtl::File file;
  // Made before the raising, so that it closes without raising when a failed flush unwinds.
  FileCloser closer = CloseOnExit(file);
  rtl::RaiseFileErrors raising;
  rtl::AssignFile(file, path);
  rtl::Reset(file);
  rtl::FlushFile(file);
  rtl::CloseFile(file);
}

void CloseIsoFile(rtl::File& file) {
  rtl::RaiseFileErrors raising;
  rtl::CloseFile(file);
}
