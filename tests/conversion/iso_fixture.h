// Disc images built for the conversion tests, and the script lines that run the two dialogs
// through kelvane-driver over a temporary drive T: (sources in T:\iso, games in T:\games).
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "storage/name_hash.h"
#include "storage/sizes.h"
#include "tests/support/run_driver.h"
#include "tests/support/storage_fixture.h"

// The boot line of the images; its id is kBootId.
inline const std::string kBootLine = "BOOT2 = cdrom0:\\SLUS_203.12;1";
inline const std::string kBootId = "SLUS_203.12";
constexpr int64_t kBlock = 8388608;

// Bytes written into an image at an offset.
struct ImageBytes {
  int64_t Offset;
  std::string Bytes;
};

// A zero-filled image of Size bytes (sparse) with Bytes written at their offsets.
inline void WriteImage(const std::string& hostPath, int64_t size,
                       const std::vector<ImageBytes>& bytes) {
  WriteSparseFile(hostPath, size);
  int fd = ::open(hostPath.c_str(), O_WRONLY);
  if (fd < 0) throw std::runtime_error("cannot open " + hostPath);
  for (const ImageBytes& b : bytes) {
    if (::pwrite(fd, b.Bytes.data(), b.Bytes.size(), b.Offset) !=
        static_cast<ssize_t>(b.Bytes.size())) {
      ::close(fd);
      throw std::runtime_error("cannot write " + hostPath);
    }
  }
  ::close(fd);
}

// A pattern that differs from block to block, so that a part cut or joined at a wrong offset
// shows.
inline std::string Pattern(int64_t size, char seed) {
  std::string data(static_cast<size_t>(size), '\0');
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<char>(seed + i / 4093 + i % 251);
  return data;
}

// The part name the loaders look for: "ul." + hash + "." + id + ".0" + part.
inline std::string PartName(const std::string& game, const std::string& id, int part) {
  BuildCrcTable();
  return "ul." + HashGameName(game) + "." + id + ".0" + std::to_string(part);
}

// Runs Script after mapping T: to Drive (and U: to U, when given) as the only drives.
inline DriverResult RunOnDrive(const TempDrive& drive, const std::string& script,
                               const std::string& u = "") {
  std::string drives = "T=" + drive.HostRoot();
  if (!u.empty()) drives += ";U=" + u;
  return RunDriver("cd T:\\\n" + script, {{"KELVANE_DRIVES", drives}});
}

// Opens the from-ISO dialog on Source and Destination, selects the lines of the image list and
// presses "Create".
inline std::string FromIsoScript(const std::string& source, const std::string& destination,
                                 const std::string& lines) {
  return "click ConvertirISOajuego1\n"
         "dir DirectoryListBox4 " +
         source +
         "\n"
         "dir DirectoryListBox5 " +
         destination +
         "\n"
         "select FileListBox2 " +
         lines +
         "\n"
         "click Button39\n";
}

// The lines that `items NAME` printed for a list.
inline std::vector<std::string> PrintedItems(const std::string& out, const std::string& name) {
  std::vector<std::string> lines;
  size_t at = 0;
  const std::string prefix = name + "[";
  while ((at = out.find(prefix, at)) != std::string::npos) {
    if (at != 0 && out[at - 1] != '\n') {
      at += prefix.size();
      continue;
    }
    size_t start = out.find('=', at) + 1;
    size_t end = out.find('\n', start);
    lines.push_back(out.substr(start, end - start));
    at = end;
  }
  return lines;
}

inline const std::string kSeparator(255, '-');
