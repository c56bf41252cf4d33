// The dialog "Create games from ISO": source images, destination directory, name and media.
#pragma once

// "Total Spc.:" becomes the size of the selected images.
void ShowSelectedIsoSize();
// "Free space:" becomes the free space of the destination directory's own volume: a drive's
// typed text may name another volume than the one the directory is on.
void ShowFromIsoDestinationSpace();
