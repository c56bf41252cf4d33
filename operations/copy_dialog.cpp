#include "operations/copy_dialog.h"

#include <utility>

#include "operations/copy_games.h"
#include "operations/no_space_notice.h"
#include "operations/progress_panel.h"
#include "platform/rtl/file_identity.h"
#include "platform/rtl/file_ops.h"
#include "platform/rtl/text.h"
#include "platform/ui/form.h"
#include "storage/files.h"
#include "storage/games_list_file.h"
#include "storage/plain_text.h"
#include "storage/sizes.h"
#include "window/games_list.h"
#include "window/main_controls_lock.h"
#include "window/main_window.h"
#include "window/notices.h"
#include "window/selection.h"
#include "window/status_line.h"

namespace {

std::string DestinationDir() {
  return AddTrailingBackslash(Form1->DirectoryListBox3->Directory());
}

// A name that names no new directory: nothing, ".", "..", once trimmed of spaces.
bool IsUsableDirName(const std::string& name) {
  const std::string trimmed = TrimSpaces(name);
  return !trimmed.empty() && trimmed != "." && trimmed != "..";
}

// "Copy" and "Move" refuse the games directory itself: the copy would empty every part.
bool RefuseGamesDirectory() {
  if (!IsGamesDirectory(DestinationDir())) return false;
  NoticeCode = NoticeSameDirectory;
  Form1->Panel21->Visible = false;
  ShowNotice();
  return true;
}

// The space is read again now: the volume may have filled since the dialog showed it.
bool SelectionFits() {
  ShowCopyDestinationSpace();
  return IsSecondSizeGreater(Form1->Label37->Caption, Form1->Label38->Caption);
}

void StartCopyJob(const char* title) {
  Form1->Panel21->Visible = false;
  Form1->Panel14->Caption = title;
  Form1->Panel13->Visible = true;
  LockMainControls();
  DisableCopyDialogControls();
  Form1->Panel13->Repaint();
  CancelFlag = 0;
  CopySelectedGames();
}

// Where the focus was when the new-directory prompt took it.
ui::Control* focusBeforeNewDirPrompt = nullptr;

void HideNewDirPrompt() {
  Form1->Panel2->Visible = false;
  EnableCopyDialogControls();
  ui::ReturnFocus(std::exchange(focusBeforeNewDirPrompt, nullptr));
}

void ShowCopyNoSpaceNotice() {
  NoSpaceDialogCode = kNoSpaceCopyDialog;
  ShowNoSpaceNotice();
}

// The six controls that a prompt over the dialog holds off; "Rld" is not among them.
void SetCopyDialogControlsEnabled(bool enabled) {
  ui::Control* const controls[] = {Form1->ComboBoxEx5, Form1->DirectoryListBox3, Form1->Button2,
                                   Form1->Button11,    Form1->Button29,          Form1->Button18};
  for (ui::Control* control : controls) control->Enabled = enabled;
}

}  // namespace

void DisableCopyDialogControls() {
  SetCopyDialogControlsEnabled(false);
}

void EnableCopyDialogControls() {
  SetCopyDialogControlsEnabled(true);
  Form1->Panel21->Visible = true;
  Form1->Panel21->Enabled = true;
}

void ShowCopyDestinationSpace() {
  Form1->Label38->Caption = FormatDirectoryFreeSpace(DestinationDir());
}

bool IsGamesDirectory(const std::string& dir) {
  const std::string destination = AddTrailingBackslash(dir);
  return rtl::SameText(destination, GamesDir) || rtl::IsSameFile(destination, GamesDir);
}

void TForm1::Button1Click() {
  if (!CanProcessSelectedGames()) return;
  LockMainControls();
  EnableCopyDialogControls();
  ComboBoxEx5->SetFocus();
  Label37->Caption = Label8->Caption;
  ShowCopyDestinationSpace();
}

void TForm1::DirectoryListBox3Change() {
  Label50->Caption = DirHasGamesListFile(DirectoryListBox3->Directory()) ? "Yes" : "No";
  ShowCopyDestinationSpace();
  Label50->Repaint();
}

void TForm1::Button2Click() {
  focusBeforeNewDirPrompt = ActiveControl;
  DisableCopyDialogControls();
  Panel2->Visible = true;
  Edit1->SetText("");
  Edit1->SetFocus();
}

void TForm1::Button16Click() {
  const std::string name = ReplaceForbiddenChars(Edit1->Text());
  Edit1->SetText(name);
  const bool usable = IsUsableDirName(name);
  // At a drive root the directory already ends in a backslash.
  const std::string path = DestinationDir() + name;
  // A name that exists already is simply entered.
  if (usable) rtl::CreateDir(path);
  HideNewDirPrompt();
  if (usable) {
    DirectoryListBox3->SetDirectory(path);
    DirectoryListBox3->Update();
  }
}

void TForm1::Button17Click() {
  HideNewDirPrompt();
}

void TForm1::Button18Click() {
  Panel21->Visible = false;
  UnlockMainControls();
}

void TForm1::Button11Click() {
  if (RefuseGamesDirectory()) return;
  if (SelectionFits()) {
    StartCopyJob("Copying...");
    EndProgressBatch();
  } else {
    ShowCopyNoSpaceNotice();
  }
  RefreshStatusLine();
}

void TForm1::Button29Click() {
  if (RefuseGamesDirectory()) return;
  if (SelectionFits()) {
    StartCopyJob("Moving...");
    // Only a batch that completed or skipped every game leaves CancelFlag at 0; the games
    // still selected are then exactly the ones now stored whole at the destination.
    // The delete prompt's "Delete", without the prompt; the job's "Close" waits for it.
    if (CancelFlag == 0) {
      EndProgressCancel();
      Button23Click();
    }
    EndProgressBatch();
  } else {
    ShowCopyNoSpaceNotice();
  }
  RefreshStatusLine();
  LockMainControls();
}
