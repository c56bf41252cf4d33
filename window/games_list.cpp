#include "window/games_list.h"

#include <vector>

#include "platform/rtl/text.h"
#include "platform/ui/application.h"
#include "storage/files.h"
#include "storage/games_list_file.h"
#include "storage/plain_text.h"
#include "window/drive_lists.h"
#include "window/main_controls_lock.h"
#include "window/main_window.h"
#include "window/notices.h"
#include "window/status_line.h"

std::string GamesDir;
std::string GamesListPath;

namespace {

constexpr int kLoadHeaderWidth = 32;

}  // namespace

void TForm1::Opendriver1Click() {
  ListBox1->Visible = true;
  FillDriveLists();
  ui::Application.ProcessMessages();
  ShowOpenListDialog();
}

void ShowOpenListDialog() {
  LockMainControls();
  Form1->Panel5->Visible = true;
  Form1->ComboBoxEx1->SetFocus();
}

void TForm1::DirectoryListBox2Change() {
  FileListBox1->Update();
}

// A load never returns true with an empty table: a file without one whole record is reported
// as unreadable, so the window is never left with its menus locked.
void TForm1::Button19Click() {
  NoticeCode = kNoticeNone;
  const std::string path = FileListBox1->FileName();
  if (path.empty()) return;
  GamesDir = AddTrailingBackslash(FileListBox1->Directory());
  Button4->Caption = rtl::Copy("Games in " + GamesDir + PadSpaces, 1, kLoadHeaderWidth);
  GamesListPath = path;
  ListBox1->SetSorted(false);
  if (LoadGamesListFile(path) && ListBox1->Count() > 0) UnlockMainControls();
  Close1->Enabled = true;
}

void TForm1::Button20Click() {
  Panel5->Visible = false;
  UnlockMainControls();
}

namespace {

// With no list open there is nothing to reload: a bare "ul.cfg" would be read from whatever
// directory a dialog last entered. The load lets input run while it checks the parts, so the
// main controls are held off until the table is whole: a second reload, a close or a delete
// meanwhile would work on half a table. A failed load unlocks through its notice's "Close".
void ReadGamesListAgain(bool quietly) {
  if (GamesDir.empty()) return;
  ui::ListBox& games = *Form1->ListBox1;
  const int focused = games.ItemIndex();
  std::vector<int> selected;
  for (int i = 0; i < games.Count(); ++i) {
    if (games.Selected(i)) selected.push_back(i);
  }
  LockMainControls();
  const bool loaded = LoadGamesListFile(GamesDir + "ul.cfg", !quietly);
  if (loaded && quietly && focused >= 0 && focused < games.Count()) {
    games.ClearSelection();
    for (int i : selected) {
      if (i < games.Count()) games.SetSelected(i, true);
    }
    games.SetItemIndex(focused);
    RefreshStatusLine();
  }
  if (loaded && games.Count() > 0) UnlockMainControls();
}

}  // namespace

void ReloadGamesList() {
  ReadGamesListAgain(false);
}

void ReloadGamesListQuietly() {
  ReadGamesListAgain(true);
}

void TForm1::Button12Click() {
  ReloadGamesList();
}

void TForm1::Close1Click() {
  LockMainControls();
  File1->Enabled = true;
  Utiles1->Enabled = true;
  Help1->Enabled = true;
  CloseGamesList();
}

void CloseGamesList() {
  GamesDir.clear();
  Form1->ListBox1->Clear();
  Form1->Button4->Caption = "Games in";
  Form1->Label5->Caption = "0";
  Form1->Label7->Caption = "0";
  Form1->Label8->Caption = "0";
  Form1->Label9->Caption = "0";
  NoticeCode = kNoticeNone;
  Form1->Close1->Enabled = false;
  if (Form1->ListBox5->Count() == 0) Form1->Historialdecopiado1->Enabled = false;
  Form1->Informegeneral1->Enabled = false;
}
