// Focus and selection of the games list, and the selection dialog's choices.
#pragma once

void FocusFirstSelectedGame();
void SelectOnlyFocusedGame();
bool IsBadGameSelected();
void SelectGamesByChoice();
