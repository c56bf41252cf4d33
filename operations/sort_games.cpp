// Sort: the games list in the list's own order (by the whole line, letter case ignored, so in
// effect by name), written back to the games-list file and read again.
#include "storage/games_list_file.h"
#include "window/games_list.h"
#include "window/main_controls_lock.h"
#include "window/main_window.h"
#include "window/status_line.h"

void TForm1::Button7Click() {
  ui::ListBox& games = *ListBox1;
  if (games.Count() == 0) return;
  LockMainControls();
  games.SetSorted(true);
  UnlockMainControls();
  WriteGamesListFile(GamesListPath);
  // Still in sorted mode, so the lines read back take their sorted places even when the file
  // could not be written and keeps its old order.
  ReloadGamesList();
  RefreshStatusLine();
  // Lines added later by any operation go to the end again.
  games.SetSorted(false);
  if (games.Count() > 0) games.SetSelected(0, true);
}
