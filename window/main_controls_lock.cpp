/*
 * Switches the main window's list, buttons and menus off for a dialog and on again after it. No
 * count or earlier state is kept, so one unlock ends any number of locks and sets fixed values.
 * The panel test tells a closing notice whether a dialog beneath still needs the lock.
 */
#include "window/main_controls_lock.h"

#include "window/main_window.h"

void LockMainControls() {
  Form1->ListBox1->Enabled = false;
  Form1->Button1->Enabled = false;
  Form1->Button7->Enabled = false;
  Form1->Button9->Enabled = false;
  Form1->Button10->Enabled = false;
  Form1->Button12->Enabled = false;
  Form1->Button21->Enabled = false;
  Form1->Historialdecopiado1->Enabled = false;
  Form1->Informegeneral1->Enabled = false;
  Form1->Button35->Enabled = false;
  Form1->Button36->Enabled = false;
  Form1->File1->Enabled = false;
  Form1->Utiles1->Enabled = false;
  Form1->Help1->Enabled = false;
}

// With an empty games table only the menus come back; what a lock disabled stays disabled.
void UnlockMainControls() {
  if (Form1->ListBox1->Count() > 0) {
    Form1->Button1->Enabled = true;
    Form1->Button7->Enabled = true;
    Form1->Button9->Enabled = true;
    Form1->Button10->Enabled = true;
    Form1->Button12->Enabled = true;
    Form1->Button21->Enabled = true;
    Form1->ListBox1->Enabled = true;
    Form1->ConvertirISOajuego1->Enabled = true;
    Form1->Historialdecopiado1->Enabled = true;
    Form1->Informegeneral1->Enabled = true;
    // Comes after the list is enabled above, so that the focus goes to a live control.
    Form1->ListBox1->SetFocus();
    Form1->ListBox1->Repaint();
    Form1->Button35->Enabled = true;
    Form1->Button36->Enabled = true;
  }
  Form1->File1->Enabled = true;
  Form1->Utiles1->Enabled = true;
  Form1->Help1->Enabled = true;
}

// Panel18, the notice itself, is not in the table, so Button27Click gets true only for another
// panel. With Panel45 open beneath a notice the lock stays; a dialog left out here would lose it.
bool IsDialogPanelShowing() {
  const ui::Panel* const dialogs[] = {
      Form1->Panel32, Form1->Panel8,  Form1->Panel3,  Form1->Panel7,  Form1->Panel21,
      Form1->Panel13, Form1->Panel26, Form1->Panel15, Form1->Panel27, Form1->Panel24,
      Form1->Panel36, Form1->Panel37, Form1->Panel16, Form1->Panel38, Form1->Panel5,
      Form1->Panel19, Form1->Panel10, Form1->Panel45, Form1->Panel40, Form1->Panel43,
      Form1->Panel47, Form1->Panel48,
  };
  for (const ui::Panel* dialog : dialogs) {
    if (dialog->IsShowing()) return true;
  }
  return false;
}
