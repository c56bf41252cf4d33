// The name hash that the loaders expect in every part file name, and the names built from it.
#pragma once

#include <cstdint>
#include <string>

#include "storage/game_record.h"

// CRC-32 table of 0x04C11DB7, most significant bit first; filled by BuildCrcTable.
extern uint32_t CrcTable[256];

// A part file name is "ul." + the eight hash digits + "." + the id, then ".0" and the part digit.
constexpr int kHashedPrefixLength = 12;
constexpr int kPartSuffixLength = 3;

// GetGameLinePartName: the whole last part name, or that less its ".0n".
constexpr int kLastPartName = 0;
constexpr int kPartBaseName = 1;

void BuildCrcTable();
// Eight upper-case hex digits of the CRC of Name and one zero byte; "abc" gives BA16A184.
std::string HashGameName(const std::string& name);
// PartBaseName + ".0" + the digit of part K (0 to 4).
std::string BuildPartFileName(const std::string& base, int k);
// "ul." + hash + "." + the GameId, or "ul." + hash + "." when the record has no id.
std::string BuildPartBaseName(const GameRecord& rec);
// The LastPartName of a GameLine (flag 0), or its PartBaseName (flag 1).
std::string GetGameLinePartName(int flag, const std::string& line);
// Renames parts 0 to Count - 1 in Dir to NewHash, every one or none: false, with nothing
// renamed and PartName as it came, when a part is missing (notice 2 left in NoticeCode), a new
// name is taken (8) or a rename fails (4; those done are undone). PartName (any part of the
// game) comes back as the new name of part Count - 1.
bool RenameGameParts(const std::string& newHash, const std::string& dir, std::string& partName,
                     uint8_t count);
