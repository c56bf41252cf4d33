/*
 * Maps drive letters to host directories through one process-wide table of roots and reports
 * volume sizes through it. The table is filled at its first use, either from KELVANE_DRIVES or
 * from the host's mount points, because the lookups go through EnsureTable before they read it.
 * Loading or clearing it also drops the remembered current directory, whose path was spelled with
 * the old letters.
 */
#include "platform/rtl/drives.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/rtl/detail/host_path.h"

namespace rtl {

namespace {

constexpr int kLetterCount = 26;
constexpr char kFirstMountLetter = 'D';
constexpr int64_t kNoAnswer = -1;
const char* const kMountParents[] = {"/media/", "/run/media/", "/mnt/"};

// Indexed 0 for A to 25 for Z; an empty string marks a letter without a drive.
std::array<std::string, kLetterCount> roots;
// Set by clearing as well as by loading, so that a table emptied on purpose stays empty instead of
// being filled again at the next lookup.
bool tableReady = false;

int LetterIndex(char letter) {
  if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
  if (letter < 'A' || letter > 'Z') return -1;
  return letter - 'A';
}

// A root without trailing slashes ("/" stays); empty for a relative one.
std::string CleanRoot(std::string root) {
  // The empty result leaves the letter unmapped.
  if (root.empty() || root[0] != '/') return "";
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  return root;
}

// Mount tables write a space as \040 and so on.
std::string UnescapeMountPoint(const std::string& field) {
  std::string result;
  for (size_t i = 0; i < field.size(); ++i) {
    // A backslash counts as an escape only with three octal digits behind it: "My\040Disk" becomes
    // "My Disk", as octal 040 is 32, a space. Otherwise it is kept as it stands.
    if (field[i] == '\\' && i + 3 < field.size()) {
      std::string digits = field.substr(i + 1, 3);
      if (std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '7'; })) {
        result += static_cast<char>(std::stoi(digits, nullptr, 8));
        i += 3;
        continue;
      }
    }
    result += field[i];
  }
  return result;
}

// The mount points of the host, from mountinfo (fifth field) or else from /proc/mounts (second).
std::vector<std::string> ReadMountPoints() {
  std::vector<std::string> points;
  std::ifstream mountInfo("/proc/self/mountinfo");
  int field = 5;
  std::ifstream mounts;
  std::istream* source = &mountInfo;
  if (!mountInfo) {
    mounts.open("/proc/mounts");
    source = &mounts;
    field = 2;
  }
  std::string line;
  while (std::getline(*source, line)) {
    std::istringstream words(line);
    std::string word;
    // Each pass overwrites the word, so the last one read is the wanted field: "/mnt/usb" in "36
    // 35 98:0 / /mnt/usb rw".
    for (int i = 0; i < field && words >> word; ++i) {
    }
    if (!word.empty()) points.push_back(UnescapeMountPoint(word));
  }
  return points;
}

void LoadDefaultTable() {
  roots[LetterIndex('C')].assign(1, '/');
  std::vector<std::string> volumes;
  for (const std::string& point : ReadMountPoints()) {
    for (const char* parent : kMountParents) {
      std::string prefix = parent;
      // The prefix ends in a slash and the point must be longer, so "/media/usb" passes while
      // "/media" and "/media2/usb" do not.
      if (point.size() > prefix.size() && point.compare(0, prefix.size(), prefix) == 0) {
        volumes.push_back(CleanRoot(point));
      }
    }
  }
  // Sorted, so that letters do not depend on the order of mounting; a directory mounted over twice
  // must still take only one letter.
  std::sort(volumes.begin(), volumes.end());
  volumes.erase(std::unique(volumes.begin(), volumes.end()), volumes.end());
  int index = LetterIndex(kFirstMountLetter);
  for (const std::string& volume : volumes) {
    // D to Z holds 23 volumes; further ones get no letter.
    if (index >= kLetterCount) break;
    roots[index++] = volume;
  }
}

// "C=/home/me;D=/media/me/USB"; entries that are not a letter, "=" and an absolute path are
// passed over.
void LoadTableFromText(const std::string& text) {
  std::istringstream entries(text);
  std::string entry;
  while (std::getline(entries, entry, ';')) {
    // The shortest usable entry is three characters, as in "C=/".
    if (entry.size() < 3 || entry[1] != '=') continue;
    int index = LetterIndex(entry[0]);
    if (index >= 0) roots[index] = CleanRoot(entry.substr(2));
  }
}

void EnsureTable() {
  if (!tableReady) LoadDriveTable();
}

}  // namespace

void LoadDriveTable() {
  roots.fill("");
  tableReady = true;
  const char* text = std::getenv("KELVANE_DRIVES");
  if (text != nullptr && *text != '\0') {
    LoadTableFromText(text);
  } else {
    LoadDefaultTable();
  }
  detail::ForgetCurrentDir();
}

void SetDriveRoot(char letter, const std::string& hostRoot) {
  EnsureTable();
  int index = LetterIndex(letter);
  if (index >= 0) roots[index] = CleanRoot(hostRoot);
}

void ClearDriveTable() {
  roots.fill("");
  tableReady = true;
  detail::ForgetCurrentDir();
}

std::string DriveRoot(char letter) {
  EnsureTable();
  int index = LetterIndex(letter);
  return index < 0 ? "" : roots[index];
}

char DriveLetter(int driveNumber) {
  if (driveNumber < 1 || driveNumber > kLetterCount) return '\0';
  return static_cast<char>('A' + driveNumber - 1);
}

int DriveNumber(char letter) {
  return LetterIndex(letter) + 1;
}

namespace {

bool StatDrive(int driveNumber, struct statvfs& info) {
  // A number outside 1 to 26 and a letter without a root both end here, before the host is asked.
  char letter = DriveLetter(driveNumber);
  if (letter == '\0') return false;
  std::string root = DriveRoot(letter);
  return !root.empty() && statvfs(root.c_str(), &info) == 0;
}

}  // namespace

int64_t DiskSize(int driveNumber) {
  struct statvfs info;
  if (!StatDrive(driveNumber, info)) return kNoAnswer;
  // statvfs counts blocks in units of f_frsize, not f_bsize. The casts make the product 64 bits
  // wide.
  return static_cast<int64_t>(info.f_blocks) * static_cast<int64_t>(info.f_frsize);
}

int64_t DiskFree(int driveNumber) {
  struct statvfs info;
  if (!StatDrive(driveNumber, info)) return kNoAnswer;
  // f_bavail leaves out the blocks reserved for root, which f_bfree would include.
  return static_cast<int64_t>(info.f_bavail) * static_cast<int64_t>(info.f_frsize);
}

}  // namespace rtl
