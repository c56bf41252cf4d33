// The notice that a job does not fit on its destination drive (Panel36). The caller shows its
// dialog, sets NoSpaceDialogCode to name it and calls ShowNoSpaceNotice, which returns at once:
// the dialog stays disabled until the notice's "Close" (Button41) gives it back.
#pragma once

#include <cstdint>

constexpr uint8_t kNoSpaceNoDialog = 0;
constexpr uint8_t kNoSpaceCopyDialog = 1;     // Panel21, all but its "Rld"
constexpr uint8_t kNoSpaceToIsoDialog = 2;    // Panel27
constexpr uint8_t kNoSpaceFromIsoDialog = 3;  // Panel24

// The dialog held off while the notice is up; back to 0 at its "Close".
extern uint8_t NoSpaceDialogCode;

void ShowNoSpaceNotice();
