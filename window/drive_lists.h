// The drive lists of the dialogs and the drive probe behind them.
#pragma once

#include <string>

bool DriveExists(char letter);
// The drive's total size as "N.NN G".
std::string FormatDiskSize(char letter);
void FillDriveLists();
