// The copy dialog (Panel21): the destination's drive and directory lists, "Directory with
// games", the size to copy and the free space, "New Dir." with its prompt (Panel2), and the
// "Copy", "Move" and "Cancel" buttons.
#pragma once

#include <string>

// Disables the drive list, the directory list, "New Dir.", "Copy", "Move" and "Cancel"; "Rld"
// stays usable.
void DisableCopyDialogControls();
// Enables those six again, then shows and enables the dialog.
void EnableCopyDialogControls();
// Label38: the free space of the volume that holds the destination directory.
void ShowCopyDestinationSpace();
// True when Dir is the games directory under any name: its letter case, another drive letter
// or a link to it.
bool IsGamesDirectory(const std::string& dir);
