// The open games list: its directory and file, opening, reloading and closing it.
#pragma once

#include <string>

// The directory of the list last chosen with Load, with a trailing backslash; empty while none
// is open.
extern std::string GamesDir;
// The full path of the file chosen with Load.
extern std::string GamesListPath;

void ShowOpenListDialog();
void ReloadGamesList();
// The same for an operation that reads the list again only to work on what the disk holds: the
// games with errors go unreported, and the focused and selected lines stay where they were.
void ReloadGamesListQuietly();
void CloseGamesList();
