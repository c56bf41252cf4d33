// Whether the record listing (Form1->ListBox6) describes the game of a first part: the load
// finds that part for one of the listed records, and the parts make a complete game.
#pragma once

#include <string>

// No line of the listing describes the game.
constexpr int kNoListedLine = -1;

// Takes the listing's lines by the name of the first part that the load looks for: once the
// listing holds a pass's lines, before the pass matches any name.
void IndexRecordListing();
// Visits the listing's lines from the first until one describes the game of FileName (a bare
// first-part name in Dir), putting a 0 state byte into every line visited.
// The number of that line from 0, or kNoListedLine; GetListedRecord gives its record, whose
// state byte the match repaired.
int MatchFirstPartToListing(const std::string& dir, const std::string& fileName);
