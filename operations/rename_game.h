// Rename: one game gets a new name, and its part files the new name's hash, through the dialog
// Form1->Panel32. A game is renamed whole or not at all: its parts, its line and the games-list
// file agree afterwards.
#pragma once

#include <string>

// Renames the focused game (the first selected one) to the first 32 characters of Edit2, trimmed.
// Refused with a notice when another game has that name (8), a part is missing (2), a new part
// name is taken (8) or a part cannot be renamed (4); when the games-list file cannot be written
// (notice 4) the parts get their old names back. The game is then left as it was.
void RenameSelectedGame();
// True when a line other than the focused one carries Name, trimmed, compared byte for byte.
bool IsNameUsedByOtherGame(const std::string& name);
