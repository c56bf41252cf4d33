// The Overwrite/Skip prompt (Panel37) for a game or file that the destination holds already.
// The caller puts the name into Label99 (CheckNameClash does) and calls AskOverwriteOrSkip,
// which returns once the user has answered; the answer stands in OverwriteAnswer and
// OverwriteFlag (name_clash.h). The progress panel and the from-ISO dialog are held off
// meanwhile.
#pragma once

#include <cstdint>

constexpr uint8_t kAnswerWaiting = 0;
constexpr uint8_t kAnswerOverwrite = 1;
constexpr uint8_t kAnswerSkip = 2;

extern uint8_t OverwriteAnswer;

void AskOverwriteOrSkip();
