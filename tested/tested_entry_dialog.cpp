// The tested-games entry dialog: adding an entry, or changing the focused one, with its text
// and run status.
#include <utility>

#include "platform/ui/form.h"
#include "platform/ui/list_box.h"
#include "storage/plain_text.h"
#include "tested/tested_line.h"
#include "tested/tested_panel.h"
#include "window/main_window.h"

namespace {

const char* const kAddCaption = "Add game to list";
const char* const kModifyCaption = "Modify game";
// The confirm button's caption also tells the confirm step what to do.
const char* const kAddButton = "Add";
const char* const kModifyButton = "Modify";

// Where the focus was when the dialog took it.
ui::Control* focusBeforeDialog = nullptr;

void ShowEntryDialog() {
  focusBeforeDialog = Form1->ActiveControl;
  Form1->Panel16->Enabled = false;
  Form1->Panel38->Visible = true;
  Form1->Edit6->SetFocus();
}

void HideEntryDialog() {
  Form1->Panel38->Visible = false;
  Form1->Panel16->Enabled = true;
  ui::ReturnFocus(std::exchange(focusBeforeDialog, nullptr));
}

TestedStatus GetChosenStatus() {
  if (Form1->RadioButton5->Checked()) return kTestedRunsWithDnas;
  if (Form1->RadioButton6->Checked()) return kTestedDoesNotRun;
  return kTestedRuns;
}

void ChooseStatus(TestedStatus status) {
  ui::RadioButton* chosen = Form1->RadioButton4;
  if (status == kTestedRunsWithDnas) chosen = Form1->RadioButton5;
  if (status == kTestedDoesNotRun) chosen = Form1->RadioButton6;
  chosen->SetChecked(true);
}

}  // namespace

void TForm1::Button44Click() {
  if (RefuseChangeOfUnreadFile()) return;
  Panel39->Caption = kAddCaption;
  Edit6->SetText("");
  Button47->Caption = kAddButton;
  // The status keeps the choice it last had.
  ShowEntryDialog();
}

void TForm1::Button45Click() {
  if (ListBox3->ItemIndex() < 0) return;
  if (RefuseChangeOfUnreadFile()) return;
  Panel39->Caption = kModifyCaption;
  Button47->Caption = kModifyButton;
  const std::string& line = ListBox3->Item(ListBox3->ItemIndex());
  ChooseStatus(GetTestedStatus(line));
  Edit6->SetText(GetTestedText(line));
  ShowEntryDialog();
}

void TForm1::Button47Click() {
  // A typed or pasted line end, Ctrl-Z or zero would break the file's lines.
  const std::string text = TrimSpaces(ReplaceControlChars(Edit6->Text()));
  if (text.empty()) return;
  if (Button47->Caption == kModifyButton) ListBox3->Delete(ListBox3->ItemIndex());
  int running = 0;
  const int index =
      ListBox3->Add(FormatTestedLine(AddTestedStatusPrefix(text, GetChosenStatus()), running));
  HideEntryDialog();
  const bool written = SaveAndReloadTestedList();
  // After a failed write the list shows the file as it is, without the entry; the search
  // decides the focus then.
  if (written) ListBox3->SetItemIndex(index);
}

void TForm1::Button48Click() {
  HideEntryDialog();
}
