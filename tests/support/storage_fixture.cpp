/*
 * Builds the disk state that storage tests work on and reads it back. A TempDrive maps a fresh
 * host directory to a letter; Host and Win then spell one relative path for the two sides, host
 * calls and program code. The record builders only produce bytes, which WriteBytes puts on disk.
 * Setup that fails throws instead of letting a test run on half-built files.
 */
#include "tests/support/storage_fixture.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/rtl/drives.h"
#include "platform/rtl/file_ops.h"

namespace {

// Layout: name in bytes 0 to 31, "ul." in 32 to 34, id in 35 to 45, then state, part count and
// media type in 46 to 48.
constexpr size_t kRecordBytes = 64;
constexpr size_t kNameBytes = 32;
constexpr size_t kIdOffset = 35;
constexpr size_t kIdBytes = 11;
constexpr size_t kStateOffset = 46;
constexpr size_t kFixedOffset = 53;
constexpr char kFixedValue = 8;

}  // namespace

TempDrive::TempDrive(char letter) : letter_(letter) {
  std::string pattern = (std::filesystem::temp_directory_path() / "kelvane-XXXXXX").string();
  // mkdtemp writes the final name over the X characters in place, hence the mutable buffer.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  root_ = pattern;
  rtl::SetDriveRoot(letter_, root_);
  // Work inside the tree, so that nothing is left pointing into it once it is gone.
  previousHostDir_ = std::filesystem::current_path().string();
  previousDir_ = rtl::GetCurrentDir();
  // Needs the mapping above, as Win("") names the root of the new letter.
  rtl::SetCurrentDir(Win(""));
}

// Leaves the tree first, then unmaps the letter, then deletes.
TempDrive::~TempDrive() {
  rtl::SetCurrentDir(previousDir_);
  // Also where the old directory has no letter (a test cleared the drive table).
  std::error_code ignored;
  std::filesystem::current_path(previousHostDir_, ignored);
  rtl::SetDriveRoot(letter_, "");
  // Read-only entries must not keep the tree from going.
  for (auto& entry : std::filesystem::recursive_directory_iterator(root_, ignored)) {
    // A link's target may lie outside the tree; it is left as it is.
    if (entry.is_symlink(ignored)) continue;
    // The iterator enters a directory only after this body has run, so a locked one is opened up
    // before its entries are read.
    std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::add, ignored);
  }
  std::filesystem::remove_all(root_, ignored);
}

std::string TempDrive::Host(const std::string& relative) const {
  return root_ + "/" + relative;
}

std::string TempDrive::Win(const std::string& relative) const {
  std::string path = std::string(1, letter_) + ":\\" + relative;
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return path;
}

std::string TempDrive::MakeDir(const std::string& relative) const {
  std::filesystem::create_directories(Host(relative));
  std::string path = Win(relative);
  // "games" gains a backslash, "games/" already ends in one. The path holds at least the letter,
  // colon and backslash, so back() is valid.
  if (path.back() != '\\') path += '\\';
  return path;
}

std::string MakeRecordBytes(const RecordFields& fields) {
  std::string bytes(kRecordBytes, '\0');
  // Replaces as many bytes as it inserts, so the record stays 64 long: "Game" fills 4 and leaves
  // 28 zeros, while a 40-byte name is cut to 32 and has no terminator.
  bytes.replace(0, std::min(fields.Name.size(), kNameBytes), fields.Name, 0, kNameBytes);
  bytes.replace(kNameBytes, 3, "ul.");
  bytes.replace(kIdOffset, std::min(fields.GameId.size(), kIdBytes), fields.GameId, 0, kIdBytes);
  bytes[kStateOffset] = static_cast<char>(fields.StateByte);
  bytes[kStateOffset + 1] = static_cast<char>(fields.PartCount);
  bytes[kStateOffset + 2] = static_cast<char>(fields.MediaType);
  bytes[kFixedOffset] = kFixedValue;
  return bytes;
}

std::string MakeGamesList(const std::vector<RecordFields>& records) {
  std::string bytes;
  for (const RecordFields& fields : records) bytes += MakeRecordBytes(fields);
  return bytes;
}

void WriteBytes(const std::string& hostPath, const std::string& bytes) {
  std::ofstream out(hostPath, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // A failed open also sets the stream's error state, so this one check covers it too.
  if (!out) throw std::runtime_error("cannot write " + hostPath);
}

std::string ReadBytes(const std::string& hostPath) {
  std::ifstream in(hostPath, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool HostFileExists(const std::string& hostPath) {
  // stat follows links: a link to a regular file counts, a dangling link or a directory does not.
  struct stat info;
  return ::stat(hostPath.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

void WriteSparseFile(const std::string& hostPath, int64_t size) {
  int fd = ::open(hostPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) throw std::runtime_error("cannot create " + hostPath);
  // Sets the length without writing data; the bytes read back as zeros. A negative size fails and
  // throws below, after the descriptor is closed.
  int result = ::ftruncate(fd, size);
  ::close(fd);
  if (result != 0) throw std::runtime_error("cannot size " + hostPath);
}

std::vector<std::string> JobTemporaryFiles(const std::string& hostDir) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(hostDir)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("ul.~", 0) == 0) names.push_back(name);
  }
  // Directory order is unspecified; sorting lets tests compare whole vectors.
  std::sort(names.begin(), names.end());
  return names;
}
