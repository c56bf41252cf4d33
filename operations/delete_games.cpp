#include "operations/delete_games.h"

#include <string>
#include <vector>

#include "platform/rtl/text.h"
#include "platform/ui/form.h"
#include "storage/files.h"
#include "storage/game_line.h"
#include "storage/games_list_file.h"
#include "window/games_list.h"
#include "window/main_controls_lock.h"
#include "window/main_window.h"
#include "window/notices.h"
#include "window/selection.h"
#include "window/status_line.h"

namespace {

const std::string kAllGamesSelected = "All games selected";

// How much a notice of one game's delete tells the user: a part left on the disk most, then a
// part that was missing, then an empty one.
int Weight(uint8_t notice) {
  switch (notice) {
    case NoticeDeleteFailed:
      return 3;
    case NoticeGamesWithErrors:
      return 2;
    case NoticeEmptyParts:
      return 1;
    default:
      return 0;
  }
}

// True when Base is in Bases, letter case ignored as the file system ignores it.
bool IsListed(const std::vector<std::string>& bases, const std::string& base) {
  for (const std::string& listed : bases) {
    if (rtl::SameText(listed, base)) return true;
  }
  return false;
}

// The part base names of the lines that stay: a game listed twice shares its part files.
std::vector<std::string> KeptPartBases() {
  const ui::ListBox& games = *Form1->ListBox1;
  std::vector<std::string> bases;
  for (int i = 0; i < games.Count(); ++i) {
    if (games.Selected(i)) continue;
    std::string base = GetGameLinePartBaseName(games.Item(i));
    if (!base.empty()) bases.push_back(base);
  }
  return bases;
}

void RemoveSelectedLines() {
  ui::ListBox& games = *Form1->ListBox1;
  for (int i = games.Count() - 1; i >= 0; --i) {
    if (games.Selected(i)) games.Delete(i);
  }
}

}  // namespace

void TForm1::Button9Click() {
  // With nothing selected there is nothing to delete: the prompt would name the focused game
  // and then leave it, so it does not open.
  if (ListBox1->SelCount() == 0) return;
  LockMainControls();
  Panel8->Visible = true;
  ui::FocusFirstButton(*Panel8);
  FocusFirstSelectedGame();
  Panel12->Caption = ListBox1->SelCount() >= 2
                         ? kAllGamesSelected
                         : GetGameLineNameColumn(ListBox1->Item(ListBox1->ItemIndex()));
}

void DeleteSelectedGameParts() {
  const ui::ListBox& games = *Form1->ListBox1;
  const std::vector<std::string> kept = KeptPartBases();
  std::vector<std::string> deleted;
  uint8_t notice = kNoticeNone;
  const int count = games.Count();
  for (int i = 0; i < count; ++i) {
    const std::string& line = games.Item(i);
    // A BAD game's files are left for Restore space, which counts them as lost space.
    if (!games.Selected(i) || IsBadGameLine(line)) continue;
    std::string base = GetGameLinePartBaseName(line);
    // Parts still named by a line that stays, or already gone with a selected twin, are not
    // this game's alone to delete.
    if (IsListed(kept, base) || IsListed(deleted, base)) continue;
    deleted.push_back(base);
    std::string partsMap;
    CheckGameParts(kDeleteParts, partsMap, base, GamesDir, GetGameLinePartCount(line));
    if (Weight(NoticeCode) > Weight(notice)) notice = NoticeCode;
  }
  NoticeCode = notice;
}

// Runs alone as well (a move's last step): it asks nothing and works on the selection it finds.
void TForm1::Button23Click() {
  ui::ListBox& games = *ListBox1;
  uint8_t pending = kNoticeNone;
  // Nothing selected deletes nothing, and there is nothing to rewrite.
  if (games.SelCount() > 0) {
    DeleteSelectedGameParts();
    pending = NoticeCode;
    RemoveSelectedLines();
    if (games.Count() > 0) {
      // A failed rewrite shows notice 4 at once; the deletes' notice still follows.
      WriteGamesListFile(GamesListPath);
    } else if (!ForceDeleteFile(GamesListPath)) {
      // The list would still name the deleted games: worth more than any part's notice.
      pending = NoticeDeleteFailed;
    }
  }
  Panel8->Visible = false;
  UnlockMainControls();
  if (games.Count() > 0) {
    games.SetSelected(games.ItemIndex(), true);
    NoticeCode = pending;
  } else {
    CloseGamesList();
    // The closed list has no status line to show it: shown at once.
    NoticeCode = pending;
    if (NoticeCode != kNoticeNone) ShowNotice();
  }
  RefreshStatusLine();
}

void TForm1::Button24Click() {
  UnlockMainControls();
  Panel8->Visible = false;
}
