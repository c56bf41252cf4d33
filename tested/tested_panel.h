// The tested-games panel: opening, saving and reloading it, the search as the user types, and the
// notices shown over it. Its entry dialog and delete prompt have files of their own.
#pragma once

#include <cstdint>

// 1 only while ">>" runs the search, which then starts after the focused line.
extern uint8_t FindNextMode;

// Shows the pending notice over the open panel, which waits beneath it; the main controls,
// which the notice's "Close" gives back, stay locked.
void ShowTestedNotice();
// True, with notice 3 shown, when the last load could not read the file whole: the list then
// shows only part of it, and a change written from it would lose the rest.
bool RefuseChangeOfUnreadFile();
// Writes the panel's list to the file, with its notice when that fails, then reloads the panel
// and runs the search again; true when the file was written.
bool SaveAndReloadTestedList();
