// Text helpers for names and columns: spaces at the ends, letter case of a to z, the characters a
// file name cannot hold. They hold no state and touch no control.
#pragma once

#include <string>

// A text is padded to a column by appending these and cutting; no column is wider.
inline const std::string PadSpaces(67, ' ');

// Removes the spaces (code 32 only) at both ends.
std::string TrimSpaces(const std::string& text);
// The nine characters a file name cannot hold become spaces.
std::string ReplaceForbiddenChars(const std::string& text);
// True for a text of spaces alone, or an empty one.
bool HasOnlySpaces(const std::string& text);
// Upper-cases a to z only.
std::string UpperCaseAscii(const std::string& text);
