/*
 * Asks before deleting the focused tested-games entry: Panel19 shows its text while Panel16 is
 * disabled, and either answer hides the prompt and returns the focus.
 */
#include "tested/tested_delete_prompt.h"

#include <utility>

#include "platform/ui/form.h"
#include "platform/ui/list_box.h"
#include "tested/tested_line.h"
#include "tested/tested_panel.h"
#include "window/main_window.h"

void DeleteCurrentTestedLine() {
  ui::ListBox& list = *Form1->ListBox3;
  // With one line left the index is not consulted; with more, it must be valid, which
  // Button50Click checks before prompting.
  if (list.Count() <= 1) {
    list.Clear();
  } else {
    list.Delete(list.ItemIndex());
  }
  list.Repaint();
  SaveAndReloadTestedList();
}

namespace {

// Where the focus was when the prompt took it.
ui::Control* focusBeforePrompt = nullptr;

void HideDeletePrompt() {
  Form1->Panel19->Visible = false;
  Form1->Panel16->Enabled = true;
  ui::ReturnFocus(std::exchange(focusBeforePrompt, nullptr));
}

}  // namespace

void TForm1::Button50Click() {
  if (ListBox3->ItemIndex() < 0) return;
  if (RefuseChangeOfUnreadFile()) return;
  Panel19->Caption = GetTestedText(ListBox3->Item(ListBox3->ItemIndex()));
  Panel16->Enabled = false;
  Panel19->Visible = true;
  focusBeforePrompt = ui::FocusFirstButton(*Panel19);
}

void TForm1::Button54Click() {
  // Panel16 is enabled and the focus returned before the list is changed and reloaded.
  HideDeletePrompt();
  DeleteCurrentTestedLine();
}

void TForm1::Button55Click() {
  HideDeletePrompt();
}
