#include "operations/rename_game.h"

#include "platform/rtl/text.h"
#include "storage/game_line.h"
#include "storage/game_record.h"
#include "storage/games_list_file.h"
#include "storage/name_hash.h"
#include "storage/plain_text.h"
#include "window/games_list.h"
#include "window/main_controls_lock.h"
#include "window/main_window.h"
#include "window/notices.h"
#include "window/selection.h"
#include "window/status_line.h"

namespace {

// The line with another name and last part name; the columns between them stay.
std::string RenamedLine(const std::string& line, const std::string& name,
                        const std::string& lastPart) {
  return rtl::Copy(name + PadSpaces, 1, kNameWidth) +
         rtl::Copy(line, kStatusFieldColumn, kLastPartColumn - kStatusFieldColumn) + lastPart;
}

// The selected line, or the focused one when none is selected.
int GameToRename() {
  const ui::ListBox& games = *Form1->ListBox1;
  for (int i = 0; i < games.Count(); ++i) {
    if (games.Selected(i)) return i;
  }
  return games.ItemIndex();
}

}  // namespace

void TForm1::Button35Click() {
  ui::ListBox& games = *ListBox1;
  if (games.SelCount() >= 2) return;
  if (IsBadGameLine(games.Item(GameToRename()))) {
    NoticeCode = NoticeBadGamesRefused;
    ShowNotice();
    return;
  }
  FocusFirstSelectedGame();
  LockMainControls();
  Panel32->Visible = true;
  const std::string name = GetGameLineName(games.Item(games.ItemIndex()));
  Label81->Caption = name;
  Edit2->SetText(name);
  Edit2->SetFocus();
}

void RenameSelectedGame() {
  FocusFirstSelectedGame();
  ui::ListBox& games = *Form1->ListBox1;
  const std::string newName = TrimSpaces(rtl::Copy(Form1->Edit2->Text(), 1, kRecordNameSize));
  if (newName.empty()) return;
  if (IsNameUsedByOtherGame(newName)) {
    NoticeCode = NoticeNameInUse;
    ShowNotice();
    return;
  }
  const int focused = games.ItemIndex();
  const std::string oldLine = games.Item(focused);
  const uint8_t count = GetGameLinePartCount(oldLine);
  std::string lastPart = GetGameLineLastPartName(oldLine);
  if (!RenameGameParts(HashGameName(newName), GamesDir, lastPart, count)) {
    ShowNotice();
    return;
  }
  // The record changes in its name alone.
  const std::string oldRecord = games.Data(focused);
  GameRecord renamed = GetGameLineRecord(focused);
  SetRecordName(renamed, newName);
  games.SetItem(focused, RenamedLine(oldLine, newName, lastPart));
  SetGameLineRecord(focused, renamed);
  // The file, not the table, is what the loaders read: a name it cannot carry is undone. Its
  // notice 4 has been shown.
  if (!WriteGamesListFile(GamesDir + kGamesListName)) {
    std::string back = lastPart;
    if (RenameGameParts(HashGameName(GetGameLineName(oldLine)), GamesDir, back, count)) {
      games.SetItem(focused, oldLine);
      games.SetData(focused, oldRecord);
    }
    // Otherwise the line keeps the names the parts have, and the refresh shows why.
  }
  games.SetSelected(games.ItemIndex(), true);
  RefreshStatusLine();
}

bool IsNameUsedByOtherGame(const std::string& name) {
  const std::string wanted = TrimSpaces(name);
  const ui::ListBox& games = *Form1->ListBox1;
  for (int i = 0; i < games.Count(); ++i) {
    if (i != games.ItemIndex() && GetGameLineName(games.Item(i)) == wanted) return true;
  }
  return false;
}

void TForm1::Button37Click() {
  Panel32->Visible = false;
  RenameSelectedGame();
  UnlockMainControls();
}

void TForm1::Button38Click() {
  Panel32->Visible = false;
  UnlockMainControls();
}
