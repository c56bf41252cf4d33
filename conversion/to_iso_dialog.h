// The dialog "Convert to ISO" and its batch: the selected games joined into ISO images in a
// destination directory.
#pragma once

// After each game of the batch: the batch label and bar, and the plain title.
void ShowToIsoProgress();
// "Space in Disc:" becomes the free space of the destination directory's own volume.
void ShowToIsoDestinationSpace();
