// The mini-help and about panels: fixed texts, each closed by its one button.
#include "platform/ui/form.h"
#include "window/main_controls_lock.h"
#include "window/main_window.h"

void TForm1::About1Click() {
  LockMainControls();
  Panel26->Visible = true;
  ui::FocusFirstButton(*Panel26);
}

void TForm1::Button30Click() {
  Panel26->Visible = false;
  UnlockMainControls();
}

void TForm1::About2Click() {
  LockMainControls();
  Panel15->Visible = true;
  ui::FocusFirstButton(*Panel15);
}

void TForm1::Button26Click() {
  Panel15->Visible = false;
  UnlockMainControls();
}
