// A game's status from its record and part files, and its fixed-column line in the games table
// (Form1->ListBox1): 1-32 name, 33-38 status, 39-42 type, 43-47 size, 48-62 id or parts map,
// 63 on the name of the last part found.
#pragma once

#include <cstdint>
#include <string>

#include "storage/game_record.h"

inline const std::string kStatusOk = "  OK  ";
inline const std::string kStatusBad = "  BAD ";
// Column 35 tells OK ('O') from BAD ('B').
constexpr int kStatusColumn = 35;
constexpr char kStatusBadLetter = 'B';

// CheckGameParts modes.
constexpr int kCheckParts = 0;
constexpr int kDeleteParts = 1;

// Decides the game's status and appends its line to the games table.
void AddGameLine(const GameRecord& rec);
// Size is set only for an OK game.
void AnalyzeGameRecord(const GameRecord& rec, std::string& partsMap, std::string& lastPartName,
                       int64_t& size, std::string& status);
// Checks (or deletes) parts 0 to Count - 1 of Base in Dir, with the wait panel up. Base comes
// back as the last part that exists, or empty; the outcome is left in NoticeCode (0, 2, 5, 1).
void CheckGameParts(int mode, std::string& partsMap, std::string& base, const std::string& dir,
                    uint8_t count);
std::string FormatTypeColumn(const GameRecord& rec);
std::string FormatGameIdColumn(const GameRecord& rec);
// The number of parts an operation takes: 1 on a BAD line.
uint8_t GetGameLinePartCount(const std::string& line);
void BuildRecordFromGameLine(const std::string& line, GameRecord& rec);
// The trailing spaces of the first 32 characters become zero characters.
std::string PadNameWithNul(const std::string& text);
