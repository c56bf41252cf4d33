/*
 * Turns a file line into the list's fixed columns and back, with no state kept between calls.
 * FormatTestedLine builds the list line; FormatTestedFileLine reads the status from the letter in
 * column 51 and puts the sign back. The kept length and the status words' leading spaces must
 * therefore agree with the header's columns.
 */
#include "tested/tested_line.h"

#include "platform/rtl/text.h"
#include "storage/plain_text.h"

namespace {

// A text without sign keeps this many characters; a sign takes the first of them.
constexpr int kTestedKeptChars = 49;
constexpr char kDoesNotRunSign = '*';
constexpr char kDnasSign = '+';
constexpr char kFirstPrintable = ' ';

// An unsigned text fills 49 columns, so one space puts "Y" in column 51; a signed one has 48 left
// after its sign goes and needs two.
const char* const kRunsEnd = " YES";
const char* const kDnasEnd = "  DNAS";
const char* const kNoEnd = "  NO";

}  // namespace

std::string AddTestedStatusPrefix(const std::string& text, TestedStatus status) {
  if (status == kTestedDoesNotRun) return kDoesNotRunSign + text;
  if (status == kTestedRunsWithDnas) return kDnasSign + text;
  return text;
}

std::string FormatTestedLine(const std::string& fileLine, int& running) {
  const std::string s = TrimSpaces(fileLine);
  std::string d = rtl::Copy(s + PadSpaces, 1, kTestedKeptChars);
  // The sign's column goes; what follows it is kept as it is, a space included.
  const char first = s.empty() ? kFirstPrintable : s.front();
  if (first == kDoesNotRunSign) {
    rtl::Delete(d, 1, 1);
    return d + kNoEnd;
  }
  ++running;
  if (first == kDnasSign) {
    rtl::Delete(d, 1, 1);
    return d + kDnasEnd;
  }
  return d + kRunsEnd;
}

std::string FormatTestedFileLine(const std::string& line) {
  const std::string text = rtl::Copy(line, 1, kTestedTextColumns);
  return TrimSpaces(AddTestedStatusPrefix(text, GetTestedStatus(line)));
}

std::string GetTestedText(const std::string& line) {
  return TrimSpaces(rtl::Copy(line, 1, kTestedTextColumns));
}

TestedStatus GetTestedStatus(const std::string& line) {
  switch (rtl::CharAt(line, kTestedStatusColumn)) {
    case kTestedDnasLetter:
      return kTestedRunsWithDnas;
    case kTestedNoLetter:
      return kTestedDoesNotRun;
    default:
      return kTestedRuns;
  }
}

std::string ReplaceControlChars(const std::string& text) {
  std::string clean = text;
  for (char& c : clean) {
    // Compared as unsigned, since a signed char from 128 up is negative and would be blanked too.
    if (static_cast<unsigned char>(c) < static_cast<unsigned char>(kFirstPrintable)) {
      c = kFirstPrintable;
    }
  }
  return clean;
}
