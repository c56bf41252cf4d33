// 8-bit text with positions counted from 1, as the program's code expects.
//
// Copy, Delete and Insert clamp an index or count that reaches outside the text, as the platform's
// own routines do (Copy of a 62-character line from position 63 is empty). Reading or writing one
// character outside the text raises "Range check error".
#pragma once

#include <cstdint>
#include <string>

namespace rtl {

int Length(const std::string& text);

// The character at Index (1 to Length); raises "Range check error" outside.
char CharAt(const std::string& text, int index);
void SetCharAt(std::string& text, int index, char c);

// Count characters from Index; Index below 1 counts as 1, a count past the end stops there.
std::string Copy(const std::string& text, int index, int count);
// Position of the first Sub in Text, 0 when absent (also for an empty Sub).
int Pos(const std::string& sub, const std::string& text);
void Delete(std::string& text, int index, int count);
void Insert(const std::string& sub, std::string& text, int index);

std::string IntToStr(int64_t value);
// Raises "'TEXT' is not a valid integer value" for text that is not a whole decimal number.
int64_t StrToInt(const std::string& text);
bool TryStrToInt(const std::string& text, int64_t& value);
// A decimal number with a point; leading and trailing spaces allowed. Raises
// "'TEXT' is not a valid floating point value".
double StrToFloat(const std::string& text);
bool TryStrToFloat(const std::string& text, double& value);
// Fixed notation with Decimals digits after the point, rounded to the nearest.
std::string FormatFixed(double value, int decimals);

// Letter case of a to z only.
std::string UpperCase(const std::string& text);
std::string LowerCase(const std::string& text);
// <0, 0, >0 comparing without regard to the letter case of a to z.
int CompareText(const std::string& a, const std::string& b);
bool SameText(const std::string& a, const std::string& b);

}  // namespace rtl
