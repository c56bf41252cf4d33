// Restore space: the files of the games directory that belong to no usable game (parts of BAD
// games and of games the list does not show, empty files, anything else named "ul."), counted
// and, on the user's word, deleted.
#pragma once

#include <cstdint>
#include <string>

// Scans GamesDir for "ul.*" and counts what it finds; with Restore it also deletes every file
// that is no game file, then the first part of every BAD game whose files no OK game shares.
void ScanLostSpace(bool restore);
// Whether a file name found in GamesDir belongs to the loaded games list: one of the two
// games-list files, or an OK game's part base followed by three characters (letter case ignored).
// The OK games are those of the games table as the last scan found it.
bool IsListedGameFile(const std::string& name);
// Bytes in units of PartSize, two decimals rounded to the nearest (an exact half upwards), " G".
std::string FormatLostSpace(int64_t bytes);
