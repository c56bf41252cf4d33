// Text, size and file helpers shared by every part of the program. They hold no state and touch
// no control.
#pragma once

#include <cstdint>
#include <string>

// Every part file but the last of a game holds this much; also the unit of every size in G.
constexpr int64_t PartSize = 1073741824;
// A text is padded to a column by appending these and cutting; no column is wider.
inline const std::string PadSpaces(67, ' ');

// FormatGigabytes: the free space of a drive, or a byte count.
constexpr int kGigabytesOfDrive = 0;
constexpr int kGigabytesOfBytes = 1;

// Removes the spaces (code 32 only) at both ends.
std::string TrimSpaces(const std::string& text);
std::string AddTrailingBackslash(const std::string& path);
// The nine characters a file name cannot hold become spaces.
std::string ReplaceForbiddenChars(const std::string& text);
// True for a text of spaces alone, or an empty one.
bool HasOnlySpaces(const std::string& text);
// Upper-cases a to z only.
std::string UpperCaseAscii(const std::string& text);
// The size of a file in bytes; 4294967295 when it is missing or cannot be measured.
int64_t GetFileSize64(const std::string& path);
// Flag 0: the free space of the drive named by the first character of Letter, followed by
// " G". Flag 1: Bytes alone. Both in units of PartSize with two decimals, cut after rounding to
// three.
std::string FormatGigabytes(int flag, const std::string& letter, int64_t bytes);
// True when the number before the first space of B is greater than that of A.
bool IsSecondSizeGreater(const std::string& a, const std::string& b);
// Done * 100 div Total, low 16 bits; 0 for a Total of 0. The total comes first.
uint16_t ComputePercent(int64_t total, int64_t done);
// Clears read-only, hidden and system, then deletes; true when the file is gone.
bool ForceDeleteFile(const std::string& path);
