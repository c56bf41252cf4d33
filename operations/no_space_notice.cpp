#include "operations/no_space_notice.h"

#include <utility>

#include "operations/copy_dialog.h"
#include "platform/ui/form.h"
#include "window/main_window.h"

uint8_t NoSpaceDialogCode = kNoSpaceNoDialog;

namespace {

// Where the focus was when the notice took it.
ui::Control* focusBeforeNotice = nullptr;

}  // namespace

void ShowNoSpaceNotice() {
  switch (NoSpaceDialogCode) {
    case kNoSpaceCopyDialog:
      DisableCopyDialogControls();
      break;
    case kNoSpaceToIsoDialog:
      Form1->Panel27->Enabled = false;
      break;
    case kNoSpaceFromIsoDialog:
      Form1->Panel24->Enabled = false;
      break;
    default:
      break;
  }
  Form1->Panel36->Visible = true;
  focusBeforeNotice = ui::FocusFirstButton(*Form1->Panel36);
}

void TForm1::Button41Click() {
  switch (NoSpaceDialogCode) {
    case kNoSpaceCopyDialog:
      EnableCopyDialogControls();
      break;
    case kNoSpaceToIsoDialog:
      Panel27->Enabled = true;
      break;
    case kNoSpaceFromIsoDialog:
      Panel24->Enabled = true;
      break;
    default:
      break;
  }
  Panel36->Visible = false;
  NoSpaceDialogCode = kNoSpaceNoDialog;
  ui::ReturnFocus(std::exchange(focusBeforeNotice, nullptr));
}
