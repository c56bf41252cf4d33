/*
 * Reads and changes which games are selected, for the jobs that work on them and for the dialog in
 * Panel45. Opening the dialog locks the main controls; either closing button hides it and unlocks
 * them, but only Button59Click applies the choice.
 */
#include "window/selection.h"

#include "platform/ui/form.h"
#include "storage/game_line.h"
#include "window/main_controls_lock.h"
#include "window/main_window.h"
#include "window/notices.h"
#include "window/status_line.h"

void FocusFirstSelectedGame() {
  ui::ListBox& games = *Form1->ListBox1;
  for (int i = 0; i < games.Count(); ++i) {
    if (games.Selected(i)) {
      games.SetItemIndex(i);
      return;
    }
  }
}

void SelectOnlyFocusedGame() {
  ui::ListBox& games = *Form1->ListBox1;
  if (games.SelCount() >= 2) return;
  games.ClearSelection();
  if (games.ItemIndex() >= 0) games.SetSelected(games.ItemIndex(), true);
}

bool IsBadGameSelected() {
  const ui::ListBox& games = *Form1->ListBox1;
  for (int i = 0; i < games.Count(); ++i) {
    if (games.Selected(i) && IsBadGameLine(games.Item(i))) return true;
  }
  return false;
}

bool CanProcessSelectedGames() {
  if (IsBadGameSelected()) {
    NoticeCode = NoticeBadGamesRefused;
    ShowNotice();
    return false;
  }
  return Form1->ListBox1->SelCount() > 0;
}

void SelectGamesByChoice() {
  ui::ListBox& games = *Form1->ListBox1;
  const bool invert = Form1->RadioButton9->Checked();
  // Inverting reads the old selection, so it must survive until the loop.
  if (!invert) games.ClearSelection();
  const int count = games.Count();
  for (int i = 0; i < count; ++i) {
    if (Form1->RadioButton10->Checked()) {
      // Every line at once; the focus stays where it was.
      games.SelectAll();
      return;
    }
    if (Form1->RadioButton8->Checked()) {
      games.SetSelected(i, IsOkGameLine(games.Item(i)));
    } else if (Form1->RadioButton7->Checked()) {
      games.SetSelected(i, IsBadGameLine(games.Item(i)));
    } else if (invert) {
      // Of four lines with 0 and 2 selected, 1 and 3 result, and the focus moves to 1.
      games.SetSelected(i, !games.Selected(i));
    }
  }
  FocusFirstSelectedGame();
}

void TForm1::Button21Click() {
  LockMainControls();
  Panel45->Visible = true;
  ui::FocusFirstButton(*Panel45);
}

void TForm1::Button59Click() {
  SelectGamesByChoice();
  Panel45->Visible = false;
  UnlockMainControls();
  // Follows the unlock, which enables the single-game buttons whatever the focus; the refresh
  // disables them again for a lone BAD game.
  RefreshStatusLine();
}

void TForm1::Button60Click() {
  Panel45->Visible = false;
  UnlockMainControls();
}
