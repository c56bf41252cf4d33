// The search for the "BOOT2" line of a disc image, block by block. Each block is read behind a
// carry area that holds the last bytes of the data before it, so a line across a block seam is
// found in the later block without reading anything twice.
#pragma once

#include <cstdint>
#include <string>

// How far a found line may reach for its device ("0:\S") to count.
constexpr int kBootWindowSize = 32;
// What is kept of a found line: "BOOT2 = cdrom0:\" and the eleven characters of the id.
constexpr int kBootTextSize = 27;

inline const std::string kBootPattern = "BOOT2";
inline const std::string kBootDevice = "0:\\S";

// The offset in Buffer where a line matching Pattern starts, or 0 for none. Start offsets from 0
// to Limit - 1 are tried; Buffer holds at least Limit + kBootWindowSize - 1 bytes. The search
// steps past a partial match as far as the compared characters allow, so an occurrence that
// overlaps a false start (a "B" right before "BOOT2") is not seen, and a match at offset 0 is
// never reported.
int FindBootLineIn(const uint8_t* buffer, int limit, const std::string& pattern);
// The same over the transfer buffer, whose carry area is offset 0.
int FindBootLine(int limit, const std::string& pattern);
