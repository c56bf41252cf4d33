// Text files read and written line by line, with the pending I/O result code of untyped files.
#pragma once

#include <string>

namespace rtl {

struct TextFile {
  std::string Name;
  int Handle = -1;
  bool Writable = false;
  std::string Buffer;  // bytes read ahead (lines are written at once)
  bool AtEnd = false;
};

void AssignFile(TextFile& file, const std::string& path);
void Reset(TextFile& file);    // read only
void Rewrite(TextFile& file);  // create or truncate, as for untyped files
void Append(TextFile& file);   // open for writing at the end
// A line without its end (CR LF, LF or a lone CR); a Ctrl-Z (byte 26) ends the file. At the end
// of the file an empty line and 100 pending. A file opened for writing gives 104.
void ReadLn(TextFile& file, std::string& line);
// Writes the line followed by CR LF, at once; 105 for a file opened for reading.
void WriteLn(TextFile& file, const std::string& line);
bool Eof(TextFile& file);
void CloseFile(TextFile& file);

}  // namespace rtl
