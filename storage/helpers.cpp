#include "storage/helpers.h"

#include <cstdio>

#include "platform/rtl/attributes.h"
#include "platform/rtl/drives.h"
#include "platform/rtl/file_ops.h"
#include "platform/rtl/find_files.h"
#include "platform/rtl/io_result.h"
#include "platform/rtl/text.h"
#include "platform/rtl/untyped_file.h"

namespace {

// What a file that cannot be measured reports: neither 0 nor -1.
constexpr int64_t kUnknownFileSize = 4294967295;
constexpr int kAnyFileButDirectory =
    rtl::faReadOnly | rtl::faHidden | rtl::faSysFile | rtl::faArchive;
// A drive that does not answer counts as one byte short of nothing.
constexpr int64_t kNoDriveFree = -1;

bool IsForbiddenChar(char c) {
  switch (c) {
    case '"':
    case '*':
    case '/':
    case ':':
    case '<':
    case '>':
    case '?':
    case '\\':
    case '|':
      return true;
    default:
      return false;
  }
}

// The number before the first space; 0 when there is no space.
double ReadSizeNumber(const std::string& sizeText) {
  int space = rtl::Pos(" ", sizeText);
  if (space <= 1) return 0;
  return rtl::StrToFloat(rtl::Copy(sizeText, 1, space - 1));
}

}  // namespace

std::string TrimSpaces(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

std::string AddTrailingBackslash(const std::string& path) {
  if (!path.empty() && path.back() == '\\') return path;
  return path + '\\';
}

std::string ReplaceForbiddenChars(const std::string& text) {
  std::string result = text;
  for (char& c : result) {
    if (IsForbiddenChar(c)) c = ' ';
  }
  return result;
}

bool HasOnlySpaces(const std::string& text) {
  return text.find_first_not_of(' ') == std::string::npos;
}

std::string UpperCaseAscii(const std::string& text) {
  std::string result = text;
  for (char& c : result) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return result;
}

// The size the directory entry gives, also while another program holds the file open. A name
// with * or ? is a pattern to the search, so only the entry of that very name counts.
int64_t GetFileSize64(const std::string& path) {
  const std::string name = path.substr(path.find_last_of("\\/:") + 1);
  int64_t size = kUnknownFileSize;
  rtl::SearchRec entry;
  for (int found = rtl::FindFirst(path, kAnyFileButDirectory, entry); found == 0;
       found = rtl::FindNext(entry)) {
    if (rtl::SameText(entry.Name, name)) {
      size = entry.Size;
      break;
    }
  }
  rtl::FindClose(entry);
  return size;
}

std::string FormatGigabytes(int flag, const std::string& letter, int64_t bytes) {
  int64_t count = bytes;
  if (flag == kGigabytesOfDrive) {
    int64_t free = rtl::DiskFree(static_cast<unsigned char>(rtl::CharAt(letter, 1)) - 64);
    count = free < 0 ? kNoDriveFree : free;
  }
  double units = static_cast<double>(count) / static_cast<double>(PartSize);
  char text[64];
  std::snprintf(text, sizeof text, "%.3f", units);
  // Rounded to three decimals first, then the third is dropped: 1.9996 shows as 2.00, and
  // a drive that does not answer shows -0.00.
  std::string shown(text);
  shown.pop_back();
  if (flag == kGigabytesOfDrive) shown += " G";
  return shown;
}

bool IsSecondSizeGreater(const std::string& a, const std::string& b) {
  return ReadSizeNumber(b) > ReadSizeNumber(a);
}

uint16_t ComputePercent(int64_t total, int64_t done) {
  if (total == 0) return 0;
  return static_cast<uint16_t>(done * 100 / total);
}

bool ForceDeleteFile(const std::string& path) {
  std::string name = TrimSpaces(path);
  rtl::FileSetAttr(name, rtl::faArchive);
  return rtl::DeleteFile(name);
}
