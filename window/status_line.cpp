#include "window/status_line.h"

#include "platform/rtl/text.h"
#include "platform/ui/application.h"
#include "storage/game_line.h"
#include "storage/plain_text.h"
#include "storage/sizes.h"
#include "window/games_list.h"
#include "window/main_window.h"
#include "window/notices.h"
#include "window/program_main.h"

namespace {

constexpr int kHeaderWidth = 38;

// "Copy/Move", "Rename" and "To ISO", which follow the focused game.
void SetGameButtonsEnabled(bool enabled) {
  Form1->Button1->Enabled = enabled;
  Form1->Button35->Enabled = enabled;
  Form1->Button36->Enabled = enabled;
}

}  // namespace

void RefreshStatusLine() {
  ui::ListBox& games = *Form1->ListBox1;
  if (games.Count() == 0) return;
  Form1->Label5->Caption = rtl::IntToStr(games.Count());
  Form1->Label7->Caption = rtl::IntToStr(games.SelCount());
  // Copy counts from 1. "Games in " takes 9 of the 38 characters, leaving 29 for the directory;
  // the hint carries the full path.
  Form1->Button4->Caption = rtl::Copy("Games in " + GamesDir, 1, kHeaderWidth);
  Form1->Button4->Hint = GamesDir;
  Form1->Label8->Caption = games.SelCount() == 0 ? "0" : GetSelectedSizeText(false);
  Form1->Label9->Caption = FormatFreeSpace(GamesDir);
  // This blocks until the notice is closed, so the steps below work on the list as it is then.
  if (NoticeCode != kNoticeNone) ShowNotice();
  ui::Application.Title = kApplicationTitle;
  UpdateGameHint();
}

void UpdateGameHint() {
  ui::ListBox& games = *Form1->ListBox1;
  // The table can be emptied while the refresh waits for its notice; then no game is focused.
  if (games.Count() == 0) return;
  // A dialog or a job holds the games list: the three stay as its lock left them.
  if (games.SelCount() >= 2) {
    games.Hint = "";
    if (games.Enabled) SetGameButtonsEnabled(true);
    return;
  }
  const std::string& line = games.Item(games.ItemIndex());
  const std::string id = GetGameLineHintId(line);
  const bool bad = IsBadGameLine(line);
  if (bad) {
    games.Hint =
        rtl::Pos(".", id) > 0
            ? "The imcomplete game cannot be recovered, delete and reinstall."
            : "In this game, the field ul.cfg has been changed, select Recover in the Menu.";
  } else {
    games.Hint = HasOnlySpaces(id)
                     ? "Apparently in OK status, it does not run without Region and Code."
                     : "Game in OK status.";
  }
  if (bad) {
    SetGameButtonsEnabled(false);
  } else if (games.Enabled) {
    SetGameButtonsEnabled(true);
  }
}

// The sum of the rounded sizes the lines show, not of the exact byte counts.
std::string GetSelectedSizeText(bool all) {
  const ui::ListBox& games = *Form1->ListBox1;
  double sum = 0;
  for (int i = 0; i < games.Count(); ++i) {
    if (all || games.Selected(i)) {
      // Lines showing 4.37 and 1.20 give "5.57 G"; each size text must parse as a number.
      sum += rtl::StrToFloat(GetGameLineSizeText(games.Item(i)));
    }
  }
  return rtl::FormatFixed(sum, 2) + " G";
}

void TForm1::ListBox1Click() {
  RefreshStatusLine();
}
