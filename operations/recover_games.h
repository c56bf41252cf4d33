// Recover games: rebuilds the games list of a chosen directory from the part files in it. Games
// that its ul.cfg describes are set aside (their records' state bytes repaired), games that its
// ul-old.cfg still describes get their old records back, and every other complete game is
// registered under a free default name with its parts renamed to match.
#pragma once

#include <string>

// True when the directory holds any entry named "ul.*.00".
bool DirHasFirstParts(const std::string& dir);
// "Yes" or "No" beside "recover games?", and "Analyze" enabled to match.
void UpdateRecoverPossibility();
// The recovery of the directory that "Analyze" took, in three passes.
void RecoverGamesInDir();
// The run's directory and figures into the progress panel.
void ShowRecoverProgress();
void EnableRecoverCloseButton();
