/*
 * Handles byte strings with positions counted from 1, and turns numbers into text and back. The
 * Try functions report bad input by their result and leave the output value untouched; StrToInt
 * and StrToFloat wrap them and raise instead. FormatFixed corrects the rounding of printf with the
 * help of the exact decimal digits. CompareText gives the order that SameText tests for equality.
 */
#include "platform/rtl/text.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/rtl/failure.h"

namespace rtl {

namespace {

char UpperAscii(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}
char LowerAscii(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The text between leading and trailing spaces.
std::string TrimBlanks(const std::string& text) {
  size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  size_t last = text.find_last_not_of(' ');
  return text.substr(first, last - first + 1);
}

// Sign, digits, an optional point with digits, an optional exponent; at least one digit.
bool IsDecimalNumber(const std::string& text) {
  // Keeps words such as "inf" and "nan", which from_chars would accept, out of TryStrToFloat. "5."
  // and ".5" pass; "." and "1e" do not.
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t exponentDigits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++exponentDigits;
    if (exponentDigits == 0) return false;
  }
  return i == text.size();
}

// Enough decimals to write any double exactly.
constexpr int kExactDecimals = 1100;

std::string PrintFixed(double value, int decimals) {
  // The first call only measures. The second writes the characters and a closing zero, which falls
  // on the string's own terminator; hence the size plus 1.
  int size = std::snprintf(nullptr, 0, "%.*f", decimals, value);
  std::string result(size, '\0');
  std::snprintf(result.data(), result.size() + 1, "%.*f", decimals, value);
  return result;
}

}  // namespace

int Length(const std::string& text) {
  return static_cast<int>(text.size());
}

char CharAt(const std::string& text, int index) {
  if (index < 1 || index > Length(text)) RaiseRangeError();
  return text[index - 1];
}

void SetCharAt(std::string& text, int index, char c) {
  if (index < 1 || index > Length(text)) RaiseRangeError();
  text[index - 1] = c;
}

std::string Copy(const std::string& text, int index, int count) {
  // Moving the index up does not shorten the count: Copy("abc", -1, 2) is "ab".
  if (index < 1) index = 1;
  if (count <= 0 || index > Length(text)) return "";
  return text.substr(index - 1, count);
}

int Pos(const std::string& sub, const std::string& text) {
  if (sub.empty()) return 0;
  size_t at = text.find(sub);
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

// An index outside the text deletes nothing, as the platform's Delete does.
void Delete(std::string& text, int index, int count) {
  if (index < 1 || index > Length(text) || count <= 0) return;
  text.erase(index - 1, count);
}

// An index before the text inserts at its start, one past its end appends.
void Insert(const std::string& sub, std::string& text, int index) {
  if (index < 1) index = 1;
  if (index > Length(text) + 1) index = Length(text) + 1;
  text.insert(index - 1, sub);
}

std::string IntToStr(int64_t value) {
  return std::to_string(value);
}

bool TryStrToInt(const std::string& text, int64_t& value) {
  size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return false;
  const char* first = text.data() + start;
  const char* last = text.data() + text.size();
  // from_chars takes a minus but no plus, so the plus is stepped over by hand. "+-5" has to be
  // refused here, or it would be read as -5.
  if (*first == '+') {
    ++first;
    if (first == last || *first == '-') return false;
  }
  int64_t parsed = 0;
  auto [end, error] = std::from_chars(first, last, parsed);
  // Parsing must reach the end of the text, so " 12" is 12 while "12 " fails, unlike in
  // TryStrToFloat, which trims both ends. A number too large for 64 bits sets error.
  if (error != std::errc() || end != last) return false;
  value = parsed;
  return true;
}

int64_t StrToInt(const std::string& text) {
  int64_t value = 0;
  if (!TryStrToInt(text, value)) RaiseFailure("'" + text + "' is not a valid integer value");
  return value;
}

bool TryStrToFloat(const std::string& text, double& value) {
  std::string number = TrimBlanks(text);
  if (!IsDecimalNumber(number)) return false;
  if (number[0] == '+') number.erase(0, 1);
  double parsed = 0;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), parsed);
  if (error != std::errc() || end != number.data() + number.size()) return false;
  value = parsed;
  return true;
}

double StrToFloat(const std::string& text) {
  double value = 0;
  if (!TryStrToFloat(text, value))
    RaiseFailure("'" + text + "' is not a valid floating point value");
  return value;
}

std::string FormatFixed(double value, int decimals) {
  if (decimals < 0) decimals = 0;
  std::string rounded = PrintFixed(value, decimals);
  // Infinities and NaN print without a point, which the search below relies on.
  if (!std::isfinite(value)) return rounded;
  // printf breaks an exact tie to even; the platform rounds it away from zero (0.125 is 0.13).
  std::string exact = PrintFixed(value, kExactDecimals);
  // For 0.125 with 2 decimals, exact starts "0.125" and cut is 1 + 1 + 2 = 4, the first digit
  // dropped. It is a 5 with nothing but zeros after it, so this is an exact tie; "0.12" is kept
  // and raised to "0.13".
  size_t cut = exact.find('.') + 1 + decimals;
  if (exact[cut] != '5' || exact.find_first_not_of('0', cut + 1) != std::string::npos) {
    return rounded;
  }
  // Without decimals the point goes too: 2.5 keeps "2" and becomes "3".
  std::string kept = exact.substr(0, decimals == 0 ? cut - 1 : cut);
  size_t i = kept.size();
  // Adds one to the last kept digit and carries leftwards: a 9 turns into 0 and the loop goes on,
  // any other digit takes the carry and ends it.
  while (i > 0) {
    char& digit = kept[--i];
    if (digit == '.') continue;
    if (digit == '-') break;
    if (digit != '9') {
      ++digit;
      return kept;
    }
    digit = '0';
  }
  // The carry ran out of digits: 9.5 without decimals went from "9" to "0" and becomes "10". A
  // minus stays in front, so -9.5 gives "-10".
  kept.insert(kept[0] == '-' ? 1 : 0, "1");
  return kept;
}

std::string UpperCase(const std::string& text) {
  std::string result = text;
  for (char& c : result) c = UpperAscii(c);
  return result;
}

std::string LowerCase(const std::string& text) {
  std::string result = text;
  for (char& c : result) c = LowerAscii(c);
  return result;
}

int CompareText(const std::string& a, const std::string& b) {
  size_t common = a.size() < b.size() ? a.size() : b.size();
  for (size_t i = 0; i < common; ++i) {
    // Sorting a listing compares long common prefixes: equal bytes need no case folding.
    if (a[i] == b[i]) continue;
    // Going through unsigned char sorts bytes from 128 up after ASCII, even where char is signed.
    int left = static_cast<unsigned char>(UpperAscii(a[i]));
    int right = static_cast<unsigned char>(UpperAscii(b[i]));
    if (left != right) return left - right;
  }
  if (a.size() == b.size()) return 0;
  // With an equal common part the shorter text comes first: "ab" before "ABC".
  return a.size() < b.size() ? -1 : 1;
}

bool SameText(const std::string& a, const std::string& b) {
  return CompareText(a, b) == 0;
}

}  // namespace rtl
