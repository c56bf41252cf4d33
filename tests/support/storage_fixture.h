// Temporary trees mapped to a drive letter, and the games-list files and part files built in them
// byte by byte, for the suites that work on games directories.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// A fresh directory mapped to a drive letter for the life of the object, and the current
// directory meanwhile; afterwards the letter is unmapped, the process is back where it was and
// the tree is removed, read-only entries included. The one temporary tree of every suite.
class TempDrive {
 public:
  explicit TempDrive(char letter = 'T');
  ~TempDrive();
  TempDrive(const TempDrive&) = delete;
  TempDrive& operator=(const TempDrive&) = delete;

  char Letter() const { return letter_; }
  const std::string& HostRoot() const { return root_; }
  // Relative paths use '/': "games/ul.cfg".
  std::string Host(const std::string& relative) const;
  // The same as the program spells it: "T:\games\ul.cfg"; a directory given with a trailing '/'
  // gets a trailing backslash.
  std::string Win(const std::string& relative) const;
  // Creates the directory (and those above it) and returns its Windows path with a backslash.
  std::string MakeDir(const std::string& relative) const;

 private:
  char letter_;
  std::string root_;
  std::string previousDir_;
  std::string previousHostDir_;
};

// One games-list record built by hand, independent of the program's own builder.
struct RecordFields {
  std::string Name = "";
  std::string GameId = "";  // up to 11 bytes, zero-filled
  uint8_t PartCount = 1;
  uint8_t MediaType = 0x14;
  uint8_t StateByte = 0;
};
std::string MakeRecordBytes(const RecordFields& fields);
// Records back to back, as ul.cfg holds them.
std::string MakeGamesList(const std::vector<RecordFields>& records);

void WriteBytes(const std::string& hostPath, const std::string& bytes);
// The whole file, empty when it cannot be read.
std::string ReadBytes(const std::string& hostPath);
bool HostFileExists(const std::string& hostPath);
// The names in a host directory that a job gives the files it writes before they take their
// places ("ul.~" ...), sorted: what a failed job must not leave behind.
std::vector<std::string> JobTemporaryFiles(const std::string& hostDir);
// A file of Size bytes that takes no space (ftruncate).
void WriteSparseFile(const std::string& hostPath, int64_t size);
