// Colours and looks that the window's description shares between its parts.
#pragma once

#include "platform/ui/control.h"

namespace resources::looks {

constexpr int kBlack = 0x000000;
constexpr int kWhite = 0xFFFFFF;
constexpr int kSilver = 0xC0C0C0;
constexpr int kNavy = 0x000080;
constexpr int kSkyBlue = 0x87CEEB;
constexpr int kCaptionBlue = 0x2F5FB3;  // title strips
constexpr int kDesktop = 0x3A6EA5;      // prompts, set apart from the navy dialogs
constexpr int kTitlePoints = 10;        // about 13 pixels high
constexpr int kLabelHeight = 13;        // one line of dialog text

// Buttons of the main window.
constexpr ui::Look kBoldHand = {.Bold = true, .HandCursor = true};
// Title strips: "Options", "Open", "Delete", ...
constexpr ui::Look kStrip = {
    .Color = kCaptionBlue, .FontColor = kWhite, .Bold = true, .Alignment = ui::Align::Center};
// Most dialog panels.
constexpr ui::Look kDialog = {.Color = kNavy, .FontColor = kWhite, .Border = true};
// The prompts and the wait panel; their own caption is centred.
constexpr ui::Look kPrompt = {.Color = kDesktop,
                              .FontColor = kWhite,
                              .Bold = true,
                              .Alignment = ui::Align::Center,
                              .Border = true};
// Texts on navy or desktop panels.
constexpr ui::Look kText = {.FontColor = kWhite};
constexpr ui::Look kBoldText = {.FontColor = kWhite, .Bold = true};
constexpr ui::Look kValue = {.FontColor = kSilver, .Bold = true};
// Titles drawn as labels: "NOTICE", "MINI-HELP", "Warning !", ...
constexpr ui::Look kTitle = {
    .FontColor = kWhite, .Bold = true, .FontSize = kTitlePoints, .Alignment = ui::Align::Center};

}  // namespace resources::looks
