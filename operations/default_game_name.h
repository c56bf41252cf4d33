// Default names ("GAME" followed by a number) for recovered games that no record describes, and
// the move of such a game's part files to the names that its new record gives.
#pragma once

#include <cstdint>
#include <string>

// The first of GAME0, GAME1, ... whose hash names no entry at all in Dir (hidden and system
// files and directories included), so that none of the new part names is taken.
void FindFreeDefaultGameName(const std::string& dir, std::string& name);
// "ul." + hash + "." + GameId + ".0" + the digit of part K; an empty GameId gives the short form.
std::string BuildRecoveredPartName(const std::string& hash, const std::string& gameId, int k);
// Renames parts 0 to Count - 1 of the game whose first part is FirstPartName in Dir to the names
// of NewName and GameId. True when every rename succeeded; otherwise the parts already renamed
// get their old names back.
bool RenameRecoveredGameParts(const std::string& dir, const std::string& newName,
                              const std::string& firstPartName, uint8_t count,
                              const std::string& gameId);
// Gives parts 0 to Count - 1 back their old names, after a record that could not be stored: all
// of them, or none when one cannot be renamed back (the game then stays whole under its new names).
void UndoRecoveredGameRenames(const std::string& dir, const std::string& newName,
                              const std::string& firstPartName, uint8_t count,
                              const std::string& gameId);
