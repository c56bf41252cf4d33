// A game's status from its record and part files, and its fixed-column line in the games table
// (Form1->ListBox1). The games table is the only copy of the loaded games: every operation reads
// its games back from these lines, whose columns are named here, once, and read through the
// small readers below rather than by position. Each line keeps the record it was read from as
// its data, so a rewrite gives back every byte that the columns cannot show.
#pragma once

#include <cstdint>
#include <string>

#include "storage/game_record.h"

// The columns of a GameLine, counted from 1 as rtl::Copy counts them:
//   1-32   the name, padded with spaces        39-42  type: ' ' or '*', then "CD " or "DVD"; "Unkn"
//   33-38  "  OK  " or "  BAD "                43-47  a space and the size in G ("0.00" when BAD)
//   48-62  OK: a space, the 11-character id and three spaces; BAD: " [" PartsMap "]" and spaces
//   63-    the LastPartName (none on a BAD line without parts)
constexpr int kNameColumn = 1;
constexpr int kNameWidth = kRecordNameSize;
constexpr int kStatusFieldColumn = kNameColumn + kNameWidth;
constexpr int kStatusFieldWidth = 6;
// The one character that tells an OK game from a BAD one.
constexpr int kStatusColumn = kStatusFieldColumn + 2;
constexpr int kTypeColumn = kStatusFieldColumn + kStatusFieldWidth;
constexpr int kTypeWidth = 4;
// 'C', 'D', or 'n' of "Unkn".
constexpr int kMediaLetterColumn = kTypeColumn + 1;
constexpr int kSizeColumn = kTypeColumn + kTypeWidth;
constexpr int kSizeWidth = 5;
// The size's number alone: a digit, a point and two decimals.
constexpr int kSizeNumberColumn = kSizeColumn + 1;
constexpr int kSizeNumberWidth = kSizeWidth - 1;
// The id (OK) or parts map (BAD) column, up to the last part name.
constexpr int kIdColumn = kSizeColumn + kSizeWidth;
constexpr int kIdColumnWidth = 15;
// The hint's look at the id: a space and its first ten characters, or the start of the map.
constexpr int kHintIdWidth = 11;
// The first four characters of the id.
constexpr int kRegionColumn = kIdColumn + 1;
constexpr int kRegionWidth = 4;
constexpr int kLastPartColumn = kIdColumn + kIdColumnWidth;
// The brackets of a BAD line's parts map are looked for from the status on.
constexpr int kMapSearchColumn = kStatusFieldColumn;
static_assert(kStatusColumn == 35 && kMediaLetterColumn == 40 && kSizeNumberColumn == 44);
static_assert(kIdColumn == 48 && kRegionColumn == 49 && kLastPartColumn == 63);

inline const std::string kStatusOk = "  OK  ";
inline const std::string kStatusBad = "  BAD ";
constexpr char kStatusOkLetter = 'O';
constexpr char kStatusBadLetter = 'B';

// CheckGameParts modes.
constexpr int kCheckParts = 0;
constexpr int kDeleteParts = 1;

// Decides the game's status and appends its line, with Rec as its data, to the games table.
void AddGameLine(const GameRecord& rec);
// The record of line Index of the games table as it is written back (ReadKeptRecord); rebuilt
// from the line when it keeps none.
GameRecord GetGameLineRecord(int index);
void SetGameLineRecord(int index, const GameRecord& rec);
// Size is set only for an OK game.
void AnalyzeGameRecord(const GameRecord& rec, std::string& partsMap, std::string& lastPartName,
                       int64_t& size, std::string& status);
// Checks (or deletes) parts 0 to Count - 1 of Base in Dir, with the wait panel up. Base comes
// back as the last part that exists, or empty; the outcome is left in NoticeCode (0, 2, 5, 1).
void CheckGameParts(int mode, std::string& partsMap, std::string& base, const std::string& dir,
                    uint8_t count);
std::string FormatTypeColumn(const GameRecord& rec);
std::string FormatGameIdColumn(const GameRecord& rec);
// The record a line's columns tell, for a line that keeps none: StateByte 0, the id that its
// last part name carries, the reserved bytes 0.
void BuildRecordFromGameLine(const std::string& line, GameRecord& rec);
// The trailing spaces of the first 32 characters become zero characters.
std::string PadNameWithNul(const std::string& text);

// Readers of a line. A line is OK or BAD by its status letter alone.
bool IsOkGameLine(const std::string& line);
bool IsBadGameLine(const std::string& line);
// The name column as shown, padding included.
std::string GetGameLineNameColumn(const std::string& line);
// The game's name: the name column without its spaces at both ends.
std::string GetGameLineName(const std::string& line);
// The number of parts an operation takes: the last part's digit + 1 on an OK line, 1 on a BAD
// one.
uint8_t GetGameLinePartCount(const std::string& line);
// The name of the game's last part file, empty when the line has none.
std::string GetGameLineLastPartName(const std::string& line);
// The last part's name less its ".0n": every part's name but the digit; empty without parts.
std::string GetGameLinePartBaseName(const std::string& line);
// The size shown, as text ("1.50").
std::string GetGameLineSizeText(const std::string& line);
// What the game hint looks at: a space and ten id characters, or the start of the parts map.
std::string GetGameLineHintId(const std::string& line);
// The region code (the id's first four characters); the parts map's start on a BAD line.
std::string GetGameLineRegion(const std::string& line);
