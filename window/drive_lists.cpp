/*
 * Fills the six drive lists of the dialogs and keeps each one in step with its directory list. A
 * fill probes the letters once, gives the same drives to all six lists, and then settles each pair
 * on a directory that exists or on the first drive found. Picking a drive in a list moves the
 * paired directory list there, and three of the dialogs then show the space at the new
 * destination. The refresh buttons all end in the same fill, so refreshing in one dialog refreshes
 * the others too.
 */
#include "window/drive_lists.h"

#include <vector>

#include "conversion/from_iso_dialog.h"
#include "conversion/to_iso_dialog.h"
#include "operations/copy_dialog.h"
#include "platform/rtl/drives.h"
#include "platform/rtl/file_ops.h"
#include "platform/rtl/io_result.h"
#include "platform/rtl/text.h"
#include "storage/sizes.h"
#include "window/main_window.h"

namespace {

constexpr int kDriveRootLength = 3;  // "C:\"
constexpr int kMinSizeWidth = 3;

struct DrivePair {
  ui::ComboBoxEx* Drives;
  ui::DirectoryListBox* Directories;
};

// The six pairs in the order in which a fill treats them.
std::vector<DrivePair> DrivePairs() {
  return {
      {Form1->ComboBoxEx1, Form1->DirectoryListBox2},
      {Form1->ComboBoxEx2, Form1->DirectoryListBox4},
      {Form1->ComboBoxEx3, Form1->DirectoryListBox5},
      {Form1->ComboBoxEx4, Form1->DirectoryListBox1},
      {Form1->ComboBoxEx5, Form1->DirectoryListBox3},
      {Form1->ComboBoxEx6, Form1->DirectoryListBox6},
  };
}

// Needs a chosen entry, since the current index is used unchecked.
void PickDrive(ui::ComboBoxEx& drives, ui::DirectoryListBox& directories) {
  directories.SetDirectory(drives.Entry(drives.ItemIndex()));
}

}  // namespace

// The error mode is changed so that probing a drive with no disk in it fails quietly instead of
// raising a system message box. The mode belongs to the whole process, so the previous one is put
// back. A size of -1 means that no drive answered.
bool DriveExists(char letter) {
  unsigned previousMode = rtl::SetErrorMode(rtl::kFailCriticalErrors);
  int64_t total = rtl::DiskSize(rtl::DriveNumber(letter));
  rtl::SetErrorMode(previousMode);
  return total != -1;
}

std::string FormatDiskSize(char letter) {
  // One "G" is one PartSize, so a drive of two and a half parts reads "2.50 G".
  double total = static_cast<double>(rtl::DiskSize(rtl::DriveNumber(letter))) / PartSize;
  std::string number = rtl::FormatFixed(total, 2);
  if (rtl::Length(number) < kMinSizeWidth) number.insert(0, kMinSizeWidth - number.size(), ' ');
  return number + " G";
}

void FillDriveLists() {
  // Reading the I/O result also clears it, so an older error does not leak into the fill; the call
  // at the end drops what the probing left behind.
  rtl::IOResult();
  const std::vector<DrivePair> pairs = DrivePairs();
  for (const DrivePair& pair : pairs) pair.Drives->Clear();
  for (char letter = 'C'; letter <= 'Z'; ++letter) {
    if (!DriveExists(letter)) continue;
    for (const DrivePair& pair : pairs) pair.Drives->Add(std::string(1, letter) + ":\\");
  }
  for (const DrivePair& pair : pairs) {
    if (rtl::DirectoryExists(pair.Directories->Directory())) {
      // Positions count from 1: "T:\g\" gives "T:\".
      pair.Drives->Text = rtl::Copy(pair.Directories->Directory(), 1, kDriveRootLength);
      pair.Directories->Update();
    } else if (pair.Drives->Count() > 0) {
      pair.Drives->Text = pair.Drives->Entry(0);
      pair.Directories->SetDirectory(pair.Drives->Text);
    } else {
      // No drive answers: nothing to move to, and an empty text names no drive.
      pair.Drives->Text = "";
    }
  }
  rtl::IOResult();
}

void TForm1::ComboBoxEx1Click() {
  PickDrive(*ComboBoxEx1, *DirectoryListBox2);
}
void TForm1::ComboBoxEx2Click() {
  PickDrive(*ComboBoxEx2, *DirectoryListBox4);
}

void TForm1::ComboBoxEx3Click() {
  PickDrive(*ComboBoxEx3, *DirectoryListBox5);
  // The space is shown after the move, so that it can follow the directory just picked.
  ShowFromIsoDestinationSpace();
}

void TForm1::ComboBoxEx4Click() {
  PickDrive(*ComboBoxEx4, *DirectoryListBox1);
  ShowToIsoDestinationSpace();
}

void TForm1::ComboBoxEx5Click() {
  PickDrive(*ComboBoxEx5, *DirectoryListBox3);
  ShowCopyDestinationSpace();
}

void TForm1::ComboBoxEx6Click() {
  PickDrive(*ComboBoxEx6, *DirectoryListBox6);
}

void TForm1::Button53Click() {
  FillDriveLists();
}
void TForm1::Button56Click() {
  Button53Click();
}
void TForm1::Button57Click() {
  Button53Click();
}
void TForm1::Button58Click() {
  Button53Click();
}
void TForm1::Button61Click() {
  Button53Click();
}
