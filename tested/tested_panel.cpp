/*
 * Opens, searches and closes the tested-games panel and carries each change of its list to the
 * file. A change goes through SaveAndReloadTestedList, which writes, shows a notice on failure,
 * reloads and searches again. The reload follows a failed write too, so the list shows what the
 * file holds. FindNextMode hands Label66Click's wish to go on from the focused line to
 * Edit5Change.
 */
#include "tested/tested_panel.h"

#include "platform/rtl/text.h"
#include "storage/plain_text.h"
#include "storage/sizes.h"
#include "tested/tested_games_file.h"
#include "window/main_controls_lock.h"
#include "window/main_window.h"
#include "window/notices.h"

uint8_t FindNextMode = 0;

namespace {

const char* const kAnywhereHint = "Activated: Searched by any word or phrase.";
const char* const kFromStartHint = "Deactivated: Searched from the beginning of the game.";

// Where ticked, the key may stand anywhere in the line, the status word included.
bool MatchesSearchKey(const std::string& line, const std::string& key, bool anywhere) {
  // Key must already be in upper case, as only the line is raised here. Pos counts from 1 and
  // gives 0 for no match.
  const int found = rtl::Pos(key, UpperCaseAscii(line));
  return anywhere ? found > 0 : found == 1;
}

}  // namespace

void ShowTestedNotice() {
  Form1->Panel16->Enabled = false;
  ShowNotice();
  LockMainControls();
  Form1->Panel16->Enabled = true;
  Form1->Edit5->SetFocus();
}

bool RefuseChangeOfUnreadFile() {
  if (TestedFileUnreadable == 0) return false;
  NoticeCode = NoticeReadFailed;
  ShowTestedNotice();
  return true;
}

bool SaveAndReloadTestedList() {
  const bool written = WriteTestedGamesFile();
  if (!written) ShowTestedNotice();
  Form1->ListadeJuegosCompatibles1Click();
  // The reload has replaced the lines, so the search sets the focus anew.
  Form1->Edit5Change();
  return written;
}

void TForm1::ListadeJuegosCompatibles1Click() {
  LockMainControls();
  int total = 0;
  int running = 0;
  LoadTestedGamesFile(total, running);
  Label100->Caption =
      rtl::IntToStr(running) + " = " + rtl::IntToStr(ComputePercent(total, running)) + "%";
  Label78->Caption = rtl::IntToStr(total);
  Panel16->Visible = true;
  Edit5->SetFocus();
}

void TForm1::Button28Click() {
  UnlockMainControls();
  Panel16->Visible = false;
}

void TForm1::Edit5Change() {
  ui::ListBox& list = *ListBox3;
  if (list.Count() == 0) return;
  // ItemIndex is -1 when no line is focused, so ">>" then starts at line 0.
  const int start = FindNextMode == 1 ? list.ItemIndex() + 1 : 0;
  // With the last of five lines focused, ">>" gives start 5 and the focus stays there.
  if (start >= list.Count()) return;
  if (Edit5->Text().empty()) {
    list.SetItemIndex(0);
    return;
  }
  const std::string key = UpperCaseAscii(Edit5->Text());
  // No match, from the start on, leaves the focus on the last line; the search never wraps.
  int found = list.Count() - 1;
  for (int i = start; i < list.Count(); ++i) {
    if (MatchesSearchKey(list.Item(i), key, CheckBox1->Checked)) {
      found = i;
      break;
    }
  }
  list.SetItemIndex(found);
  list.Repaint();
}

void TForm1::Label66Click() {
  FindNextMode = 1;
  Edit5Change();
  // Back to 0, or the next typed letter would search on from the focused line.
  FindNextMode = 0;
}

void TForm1::CheckBox1Click() {
  CheckBox1->Hint = CheckBox1->Checked ? kAnywhereHint : kFromStartHint;
  Edit5->SetFocus();
}
