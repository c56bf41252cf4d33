// Default names ("GAME" followed by a number) for recovered games that no record describes, and
// the move of such a game's part files to the names that its new record gives.
#pragma once

#include <string>
#include <vector>

// Takes note of the hashes that the entries of Dir (a path with a trailing backslash) begin
// with, hidden and system files and directories included: a default name whose hash one of them
// holds is taken.
void CollectTakenDefaultNames(const std::string& dir);
// The first of GAME0, GAME1, ... that is not taken, so that none of the new part names is. The
// search goes on from the last name it gave: the ones before stay taken for the run.
void FindFreeDefaultGameName(std::string& name);
// "ul." + hash + "." + GameId + ".0" + the digit of part K; an empty GameId gives the short form.
std::string BuildRecoveredPartName(const std::string& hash, const std::string& gameId, int k);
// Renames a game's parts in Dir, PartNames from part 00 on, to the names of NewName and GameId.
// True when every rename succeeded, and NewName is taken from then on; otherwise the parts
// already renamed get their old names back.
bool RenameRecoveredGameParts(const std::string& dir, const std::string& newName,
                              const std::vector<std::string>& partNames, const std::string& gameId);
// Gives the parts back their old names, after a record that could not be stored: all of them,
// or none when one cannot be renamed back (the game then stays whole under its new names).
void UndoRecoveredGameRenames(const std::string& dir, const std::string& newName,
                              const std::vector<std::string>& partNames, const std::string& gameId);
