#include "window/notices.h"

#include <iterator>

#include "platform/ui/application.h"
#include "platform/ui/form.h"
#include "window/main_controls_lock.h"
#include "window/main_window.h"

uint8_t NoticeCode = kNoticeNone;

const char* NoticeText(uint8_t code) {
  static const char* const kTexts[] = {
      "",
      "The files could not be deleted, verify copy protection.",
      "Games with errors, you can: Rest.Space/Try Recover.",
      "The file could not be read, it is empty or in use.",
      "It was impossible to write to disc,verify copy protection.",
      "There are games with parts in zero, Restore space.",
      "Impossible to process games with errors, try to recover them.",
      "The games cannot be overcopied.",
      "There is a game with the same name, please choose another.",
      "The directory no longer exists, choose another.",
  };
  // The code is the index into kTexts, so the order must match the constants in notices.h; 10 or
  // more gives an empty text.
  return code < std::size(kTexts) ? kTexts[code] : "";
}

void ShowNotice() {
  LockMainControls();
  Form1->Panel13->Enabled = false;
  Form1->Panel18->Caption = NoticeText(NoticeCode);
  Form1->Panel18->Visible = true;
  // Only "Close" clears the code; nothing else can be reached meanwhile.
  ui::Application.BeginAnswer(*Form1->Panel18);
  ui::Control* focused = ui::FocusFirstButton(*Form1->Panel18);
  do {
    ui::Application.HandleMessage();
  } while (NoticeCode != kNoticeNone);
  ui::Application.EndAnswer(*Form1->Panel18);
  Form1->Panel13->Enabled = true;
  ui::ReturnFocus(focused);
}

// A notice above a dialog or a job's progress leaves their lock in place: the games list and
// the main buttons would else be live beside them.
void TForm1::Button27Click() {
  NoticeCode = kNoticeNone;
  Panel18->Visible = false;
  if (!IsDialogPanelShowing()) UnlockMainControls();
}
