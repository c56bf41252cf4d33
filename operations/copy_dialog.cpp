#include "operations/copy_dialog.h"

#include "window/main_window.h"

void DisableCopyDialogControls() {
  Form1->ComboBoxEx5->Enabled = false;
  Form1->DirectoryListBox3->Enabled = false;
  Form1->Button2->Enabled = false;
  Form1->Button11->Enabled = false;
  Form1->Button29->Enabled = false;
  Form1->Button18->Enabled = false;
}

void EnableCopyDialogControls() {
  Form1->ComboBoxEx5->Enabled = true;
  Form1->DirectoryListBox3->Enabled = true;
  Form1->Button2->Enabled = true;
  Form1->Button11->Enabled = true;
  Form1->Button29->Enabled = true;
  Form1->Button18->Enabled = true;
  Form1->Panel21->Visible = true;
  Form1->Panel21->Enabled = true;
}
