// The status line under the games list, the header above it, and the hint and single-game
// buttons that follow the focused game.
#pragma once

#include <string>

void RefreshStatusLine();
void UpdateGameHint();
// The sum of the sizes the lines show, selected ones or All, as "N.NN G".
std::string GetSelectedSizeText(bool all);
