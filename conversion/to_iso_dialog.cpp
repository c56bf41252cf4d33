/*
 * Turns the games selected in the main list into ISO images, one image per game. Button36Click
 * fills and shows the dialog; Button31Click checks the space, then runs ConvertGameLine on each
 * selected line until CancelFlag leaves 0. ToIsoBatchCount, fixed at the start of the batch,
 * decides how images are named and is the total that progress is measured against.
 */
#include "conversion/to_iso_dialog.h"

#include "conversion/iso_names.h"
#include "conversion/join_parts_to_iso.h"
#include "operations/name_clash.h"
#include "operations/no_space_notice.h"
#include "operations/overwrite_prompt.h"
#include "operations/progress_panel.h"
#include "platform/rtl/file_ops.h"
#include "platform/rtl/text.h"
#include "platform/ui/application.h"
#include "storage/files.h"
#include "storage/game_line.h"
#include "storage/plain_text.h"
#include "storage/sizes.h"
#include "window/games_list.h"
#include "window/main_controls_lock.h"
#include "window/main_window.h"
#include "window/program_main.h"
#include "window/selection.h"
#include "window/status_line.h"

namespace {

// Typed names of one image are cut to the name field.
constexpr int kIsoNameLength = 32;

// The games selected when "Start" was pressed.
int ToIsoBatchCount = 0;

// One game: the edit's text as typed when it holds ".iso" in any letter case, else the trimmed
// text with ".iso". Several: each game's trimmed name with ".iso".
std::string IsoNameOf(const std::string& line) {
  if (ToIsoBatchCount != 1) return GetGameLineName(line) + kIsoExtension;
  const std::string& typed = Form1->Edit3->Text();
  // Text that already holds the extension skips both the trim and the cut: "Foo.ISO" stays as it
  // is, while " Foo " becomes "Foo.iso".
  if (rtl::Pos(UpperCaseAscii(kIsoExtension), UpperCaseAscii(typed)) > 0) return typed;
  return TrimSpaces(rtl::Copy(typed, 1, kIsoNameLength)) + kIsoExtension;
}

// Joins the game of line Index into its image, after asking when the image exists.
void ConvertGameLine(int index) {
  ui::ListBox& games = *Form1->ListBox1;
  const std::string line = games.Item(index);
  const std::string stem = GamesDir + GetGameLinePartBaseName(line);
  const std::string isoName = IsoNameOf(line);
  const uint8_t partCount = GetGameLinePartCount(line);
  Form1->Label23->Caption = isoName;
  const std::string imagePath = Form1->Label33->Caption + ReplaceForbiddenChars(isoName);
  bool skipped = false;
  if (rtl::FileExists(imagePath)) {
    Form1->Label99->Caption = isoName;
    AskOverwriteOrSkip();
    // Any answer other than 1 counts as a skip, so the existing image is left alone.
    skipped = OverwriteFlag != 1;
  }
  if (skipped) {
    Form1->Label21->Caption = "0 %";
    games.SetSelected(index, false);
    ui::Application.ProcessMessages();
  } else {
    JoinPartsToIso(stem, imagePath, partCount, ToIsoBatchCount);
    // A skipped game is not counted here, but a join that ended by a cancel is.
    ++GamesDone;
  }
  ShowToIsoProgress();
}

}  // namespace

void TForm1::Button36Click() {
  if (!CanProcessSelectedGames()) return;
  // The single-game branch below reads ItemIndex(), so the focus must be on the selected line
  // first.
  FocusFirstSelectedGame();
  LockMainControls();
  Panel27->Visible = true;
  ComboBoxEx4->SetFocus();
  ShowToIsoDestinationSpace();
  Label58->Caption = Label8->Caption;
  // An earlier opening with several games may have left the edit read-only.
  Edit3->ReadOnly = false;
  if (ListBox1->SelCount() == 1) {
    const std::string name = GetGameLineNameColumn(ListBox1->Item(ListBox1->ItemIndex()));
    Panel31->Caption = name;
    Edit3->SetText(TrimSpaces(name) + kIsoExtension);
    Edit3->MaxLength = kIsoNameLength;
  } else {
    Panel31->Caption = "All games selected.";
    // This text never becomes a file name: with several games IsoNameOf takes each name from its
    // own line.
    Edit3->SetText(kDefaultNames);
    Edit3->ReadOnly = true;
  }
}

void TForm1::Button31Click() {
  if (!IsSecondSizeGreater(Label58->Caption, Label14->Caption)) {
    NoSpaceDialogCode = kNoSpaceToIsoDialog;
    ShowNoSpaceNotice();
    RefreshStatusLine();
    return;
  }
  LockMainControls();
  // A 1 left by an earlier batch would end the loop below before its first game.
  CancelFlag = 0;
  GamesDone = 0;
  Panel14->Caption = "Creating ISO...";
  Panel27->Visible = false;
  Panel13->Visible = true;
  BeginProgressBatch(GamesDir, AddTrailingBackslash(DirectoryListBox1->Directory()));
  ui::Application.ProcessMessages();
  // Counted once, because a skip deselects its line: with three games and one skipped, SelCount()
  // drops to 2 while the batch total stays 3.
  ToIsoBatchCount = ListBox1->SelCount();
  if (ToIsoBatchCount == 1) {
    // The opening focused the one selected game.
    ConvertGameLine(ListBox1->ItemIndex());
  } else {
    // Going by position rather than by a list of selected lines keeps the loop right when
    // ConvertGameLine deselects the current one.
    for (int i = 0; i < ListBox1->Count() && CancelFlag == 0; ++i) {
      if (ListBox1->Selected(i)) ConvertGameLine(i);
    }
  }
  EndProgressBatch();
  RefreshStatusLine();
}

void TForm1::Button32Click() {
  Panel27->Visible = false;
  UnlockMainControls();
}

void ShowToIsoDestinationSpace() {
  Form1->Label14->Caption = FormatDirectoryFreeSpace(Form1->DirectoryListBox1->Directory());
}

void TForm1::DirectoryListBox1Change() {
  ShowToIsoDestinationSpace();
}

void ShowToIsoProgress() {
  ShowBatchProgress(ToIsoBatchCount);
  ui::Application.Title = kApplicationTitle;
}
