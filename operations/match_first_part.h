// Whether the record listing (Form1->ListBox6) describes the game of a first part: the load
// finds that part for one of the listed records, and the parts make a complete game.
#pragma once

#include <string>

#include "storage/game_record.h"

// No line of the listing describes the game.
constexpr int kNoListedLine = -1;

// Takes the listing's lines by the name of the first part that the load looks for: once the
// listing holds a pass's lines, before the pass matches any name.
void IndexRecordListing();
// Visits the listing's lines from the first until one describes the game of FileName (a bare
// first-part name in Dir), putting a 0 state byte into every line visited.
// The number of that line from 0, or kNoListedLine.
int MatchFirstPartToListing(const std::string& dir, const std::string& fileName);
// The record that the recovery stores for the game of listing line Line: the listed bytes with
// the state byte that the match repaired.
void BuildListedGameRecord(int line, GameRecord& rec);
