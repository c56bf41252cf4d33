/*
 * Byte-wise text helpers that return a new string or an answer and leave the caller's text
 * unchanged.
 */
#include "storage/plain_text.h"

namespace {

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

}  // namespace

std::string TrimSpaces(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  // An all-space or empty text must leave here: npos as a start would make substr throw.
  if (first == std::string::npos) return "";
  size_t last = text.find_last_not_of(' ');
  // For "  ab " first is 2 and last is 3, so two characters are kept.
  return text.substr(first, last - first + 1);
}

std::string ReplaceForbiddenChars(const std::string& text) {
  std::string result = text;
  for (char& c : result) {
    // Swapped one for one, so the length stays: "a:b" becomes "a b".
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
