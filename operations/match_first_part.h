// Whether the record listing (Form1->ListBox6) describes the game of a first part: the same
// GameId and name hash, and parts that make a complete game.
#pragma once

#include <cstdint>
#include <string>

// MatchFirstPartToListing modes: set the game aside, or also store the listed record.
constexpr uint8_t kMatchOnly = 0;
constexpr uint8_t kMatchAndStore = 1;

// Visits the listing's lines from the first until one describes the game of FileName (a bare
// first-part name in Dir, which ends in a backslash), putting a 0 state byte into every line
// visited. In kMatchAndStore the listed game's record, as listed but for that state byte, is
// appended to Dir's ul.cfg; a failure leaves notice 4 pending. True at a match.
bool MatchFirstPartToListing(const std::string& dir, const std::string& fileName, uint8_t mode);
