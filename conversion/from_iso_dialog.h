// The dialog "Create games from ISO": source images, destination directory, name and media.
#pragma once

// "Total Spc.:" becomes the size of the selected images.
void ShowSelectedIsoSize();
