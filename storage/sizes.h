// Sizes as the program counts and shows them: in units of a part (G) with two decimals, the free
// space of a drive, the comparison of two shown sizes and a job's percentage.
#pragma once

#include <cstdint>
#include <string>

// Every part file but the last of a game holds this much; also the unit of every size in G.
constexpr int64_t PartSize = 1073741824;

// FormatGigabytes: the free space of a drive, or a byte count.
constexpr int kGigabytesOfDrive = 0;
constexpr int kGigabytesOfBytes = 1;

// Flag 0: the free space of the drive named by the first character of Letter, followed by
// " G". Flag 1: Bytes alone. Both in units of PartSize with two decimals, cut after rounding to
// three.
std::string FormatGigabytes(int flag, const std::string& letter, int64_t bytes);
// The free space of the drive that Path starts with, in any letter case: "12.34 G".
std::string FormatFreeSpace(const std::string& path);
// The free space of the volume that holds directory Dir, which need not be its drive root's:
// "12.34 G", "-0.00 G" when it does not answer.
std::string FormatDirectoryFreeSpace(const std::string& dir);
// True when the number before the first space of B is greater than that of A.
bool IsSecondSizeGreater(const std::string& a, const std::string& b);
// Done * 100 div Total, low 16 bits; 0 for a Total of 0. The total comes first.
uint16_t ComputePercent(int64_t total, int64_t done);
