// Focus and selection of the games list, and the selection dialog's choices.
#pragma once

void FocusFirstSelectedGame();
void SelectOnlyFocusedGame();
bool IsBadGameSelected();
// The opening check of the jobs on the selected games (copy/move, to ISO): false after showing
// notice 6 when a BAD game is selected, false when none is selected.
bool CanProcessSelectedGames();
void SelectGamesByChoice();
