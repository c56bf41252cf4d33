// The notices of the program's own failures, shown one at a time in the NOTICE panel.
#pragma once

#include <cstdint>

constexpr uint8_t kNoticeNone = 0;
constexpr uint8_t NoticeDeleteFailed = 1;
constexpr uint8_t NoticeGamesWithErrors = 2;
constexpr uint8_t NoticeReadFailed = 3;
constexpr uint8_t NoticeWriteFailed = 4;
constexpr uint8_t NoticeEmptyParts = 5;
constexpr uint8_t NoticeBadGamesRefused = 6;
constexpr uint8_t NoticeSameDirectory = 7;
constexpr uint8_t NoticeNameInUse = 8;
// The directory chosen for a recovery was removed before it could start.
constexpr uint8_t NoticeDirectoryGone = 9;

// The pending notice, 0 for none.
extern uint8_t NoticeCode;

// The text of a notice code (1 to 9).
const char* NoticeText(uint8_t code);
// Shows the pending notice and returns when the user has closed it.
void ShowNotice();
