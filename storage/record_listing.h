// Another directory's games list as text lines, one RecordLine of 64 characters per record, in
// the hidden list Form1->ListBox6. Each line keeps its record's bytes as its data: a line cannot
// tell a zero byte from a space, and ends at a byte of 208.
#pragma once

#include <string>

#include "storage/game_record.h"

// Characters 1-46 of a RecordLine are bytes 0-45 as they are, a zero byte as a space.
constexpr int kRecordLinePlainLength = 46;

// Characters 1-46: bytes 0-45, a zero byte as a space; 47-64: bytes 46-63 plus 48. A byte of 208
// gives a zero character, where the listing ends the line.
std::string FormatRecordLine(const GameRecord& rec);
// Lists Dir + "ul.cfg", or Dir + "ul-old.cfg"; empty when the file cannot be opened or read.
void LoadRecordListing(const std::string& dir, bool fromSafetyCopy);
GameRecord BuildRecordFromRecordLine(const std::string& line);
// The record of listing line Index as it is written back (ReadKeptRecord); rebuilt from the line
// when it keeps none.
GameRecord GetListedRecord(int index);
// Puts a 0 state byte into listing line Index, its text and its record.
void ClearListedStateByte(int index);
// The record's name as a RecordLine shows it, without the spaces at its ends.
std::string GetRecordLineName(const std::string& line);
bool HasRecordListing();
