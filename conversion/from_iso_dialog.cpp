#include "conversion/from_iso_dialog.h"

#include <cstdint>

#include "conversion/create_game_from_iso.h"
#include "conversion/iso_names.h"
#include "operations/no_space_notice.h"
#include "operations/progress_panel.h"
#include "platform/rtl/file_ops.h"
#include "platform/rtl/text.h"
#include "storage/files.h"
#include "storage/games_list_file.h"
#include "storage/name_hash.h"
#include "storage/plain_text.h"
#include "storage/sizes.h"
#include "window/drive_lists.h"
#include "window/games_list.h"
#include "window/main_controls_lock.h"
#include "window/main_window.h"
#include "window/notices.h"
#include "window/status_line.h"

namespace {

// The drive letter and its colon.
constexpr int kDriveLength = 2;

// The source's file selection and what shows it are dropped.
void ClearIsoSelection() {
  Form1->Edit4->SetText("");
  Form1->Label93->Caption = "0";
  Form1->Label94->Caption = "0.00 G";
  Form1->FileListBox2->ClearSelection();
}

// Dir, or the nearest directory above it that is still there (with its trailing backslash);
// empty when not even its drive answers.
std::string NearestExistingDirectory(std::string dir) {
  for (;;) {
    if (rtl::DirectoryExists(dir)) return dir;
    if (dir.size() < 2) return "";
    const size_t cut = dir.find_last_of('\\', dir.size() - 2);
    if (cut == std::string::npos) return "";
    dir.erase(cut + 1);
  }
}

}  // namespace

void TForm1::ConvertirISOajuego1Click() {
  BuildCrcTable();
  FillDriveLists();
  // A games directory removed or unplugged since it was loaded: the nearest directory above it
  // that is still there, or where the fill left the list.
  const std::string destination = GamesDir.empty() ? "" : NearestExistingDirectory(GamesDir);
  if (!destination.empty()) {
    DirectoryListBox5->SetDirectory(destination);
    ComboBoxEx3->Text = rtl::Copy(destination, 1, kDriveLength);
  }
  LockMainControls();
  Panel24->Visible = true;
  // Not "Create": it starts the batch when it gets the focus.
  ComboBoxEx2->SetFocus();
  ShowFromIsoDestinationSpace();
  ShowSelectedIsoSize();
}

void ShowFromIsoDestinationSpace() {
  Form1->Label92->Caption = FormatDirectoryFreeSpace(Form1->DirectoryListBox5->Directory());
}

void ShowSelectedIsoSize() {
  const ui::FileListBox& images = *Form1->FileListBox2;
  const std::string dir = AddTrailingBackslash(images.Directory());
  int64_t total = 0;
  for (int i = 0; i < images.Count(); ++i) {
    if (images.Selected(i)) total += GetFileSize64(dir + images.Item(i));
  }
  Form1->Label94->Caption = FormatGigabytes(kGigabytesOfBytes, "", total) + " G";
}

void TForm1::DirectoryListBox4Click() {
  ClearIsoSelection();
}

void TForm1::DirectoryListBox4Change() {
  ClearIsoSelection();
}

void TForm1::FileListBox2Click() {
  const int selected = FileListBox2->SelCount();
  if (selected == 1) {
    std::string file;
    for (int i = 0; i < FileListBox2->Count(); ++i) {
      if (FileListBox2->Selected(i)) file = FileListBox2->Item(i);
    }
    // Only the lower-case extension is cut off; a name without it leaves the edit empty.
    const int extension = rtl::Pos(kIsoExtension, file);
    Edit4->SetText(extension == 0 ? "" : rtl::Copy(file, 1, extension - 1));
    Edit4->ReadOnly = false;
  } else if (selected >= 2) {
    Edit4->SetText(kDefaultNames);
    Edit4->ReadOnly = true;
  } else {
    Edit4->SetText("");
  }
  Label93->Caption = rtl::IntToStr(selected);
  ShowSelectedIsoSize();
}

void TForm1::DirectoryListBox5Change() {
  Label85->Caption = DirHasGamesListFile(DirectoryListBox5->Directory()) ? "Yes" : "No";
  ShowFromIsoDestinationSpace();
}

// Runs on a click and when the button gets the focus; a batch hides the dialog, so one press
// starts one batch.
void TForm1::Button39Click() {
  if (!IsSecondSizeGreater(Label94->Caption, Label92->Caption)) {
    NoSpaceDialogCode = kNoSpaceFromIsoDialog;
    ShowNoSpaceNotice();
    return;
  }
  if (TrimSpaces(Edit4->Text()).empty() || FileListBox2->SelCount() == 0) return;
  LockMainControls();
  CancelFlag = 0;
  Panel14->Caption = "Creating game...";
  Panel24->Visible = false;
  BeginProgressBatch(DirectoryListBox4->Directory(), DirectoryListBox5->Directory());
  Panel13->Visible = true;
  CreateGamesFromSelectedIsos();
  if (CancelFlag != 0) {
    Historialdecopiado1Click();
  } else {
    EndProgressBatch();
  }
  RefreshStatusLine();
  // With no games list open the status line shows nothing, so a failed store is told here.
  if (NoticeCode != kNoticeNone && ListBox1->Count() == 0) ShowNotice();
}

void TForm1::Button40Click() {
  Panel24->Visible = false;
  UnlockMainControls();
}
