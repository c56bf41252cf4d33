// The one window: its components under their designer names and its event handlers.
#pragma once

#include <string>

#include "platform/ui/combo_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/directory_list.h"
#include "platform/ui/form.h"
#include "platform/ui/list_box.h"

class TForm1 : public ui::Form {
 public:
  // Builds the window from its description, all dialogs hidden.
  TForm1();

  // The handler of that name, empty for a name the window does not handle.
  ui::Event Handler(const std::string& name);

  // Main window.
  ui::Image* Image1;
  ui::Button* Button4;  // header: "Games dir.    ", then the games directory
  ui::Button* Button3;
  ui::Button* Button5;
  ui::Button* Button8;
  ui::Button* Button6;
  ui::ListBox* ListBox1;  // the games table
  ui::Panel* Panel6;      // status line
  ui::Label* Label2;
  ui::Label* Label9;  // free space
  ui::Label* Label4;
  ui::Label* Label8;  // selected size
  ui::Label* Label3;
  ui::Label* Label7;  // selected games
  ui::Label* Label1;
  ui::Label* Label5;  // total games
  ui::Panel* Panel20;
  ui::Panel* Panel29;
  ui::Panel* Panel11;
  ui::Panel* Panel23;
  ui::ListBox* ListBox6;  // the record listing
  ui::ListBox* ListBox7;  // the recovery's working list
  ui::Button* Button1;    // "Copy/Move"
  ui::Button* Button7;    // "Sort"
  ui::Button* Button9;    // "Delete"
  ui::Button* Button36;   // "To ISO"
  ui::Button* Button21;   // "Selection"
  ui::Button* Button35;   // "Rename"
  ui::Button* Button10;   // "Rest. Spc."
  ui::Button* Button12;   // "Reload"

  // Main menu.
  ui::MenuItem* File1;
  ui::MenuItem* Opendriver1;
  ui::MenuItem* ConvertirISOajuego1;
  ui::MenuItem* Close1;
  ui::MenuItem* Exit1;
  ui::MenuItem* Utiles1;
  ui::MenuItem* Recuperarjuegos1;
  ui::MenuItem* Historialdecopiado1;
  ui::MenuItem* Informegeneral1;
  ui::MenuItem* Help1;
  ui::MenuItem* About1;
  ui::MenuItem* About2;
  ui::MenuItem* ListadeJuegosCompatibles1;

  // Dialog panels, in the order in which they lie.
  ui::Panel* Panel32;  // rename
  ui::Panel* Panel8;   // delete prompt
  ui::Panel* Panel3;   // restore space
  ui::Panel* Panel7;   // restore done
  ui::Panel* Panel21;  // copy/move destination
  ui::Panel* Panel2;   // new directory prompt, inside the copy dialog
  ui::Panel* Panel13;  // progress
  ui::Panel* Panel26;  // mini-help
  ui::Panel* Panel30;  // wait
  ui::Panel* Panel15;  // about
  ui::Panel* Panel27;  // to ISO
  ui::Panel* Panel24;  // from ISO
  ui::Panel* Panel36;  // no space
  ui::Panel* Panel37;  // overwrite or skip
  ui::Panel* Panel18;  // notice
  ui::Panel* Panel16;  // tested games
  ui::Panel* Panel38;  // tested entry
  ui::Panel* Panel5;   // open games list
  ui::Panel* Panel19;  // tested delete prompt
  ui::Panel* Panel10;  // copy history
  ui::Panel* Panel42;  // empty history, inside the history panel
  ui::Panel* Panel45;  // selection
  ui::Panel* Panel40;  // recover
  ui::Panel* Panel43;  // recover progress
  ui::Panel* Panel47;  // load offer
  ui::Panel* Panel48;  // general information

  // Notice.
  ui::Label* Label110;
  ui::Button* Button27;

  // Open dialog.
  ui::Panel* Panel1;
  ui::Label* Label24;
  ui::ComboBoxEx* ComboBoxEx1;
  ui::Button* Button53;
  ui::DirectoryListBox* DirectoryListBox2;
  ui::Label* Label20;
  ui::FileListBox* FileListBox1;
  ui::FilterComboBox* FilterComboBox1;
  ui::Button* Button19;  // "Load"
  ui::Button* Button20;  // "Cancel"

  // Drive and directory lists of the other dialogs.
  ui::ComboBoxEx* ComboBoxEx2;  // from ISO, source
  ui::DirectoryListBox* DirectoryListBox4;
  ui::FileListBox* FileListBox2;
  ui::ComboBoxEx* ComboBoxEx3;  // from ISO, destination
  ui::DirectoryListBox* DirectoryListBox5;
  ui::Label* Label92;
  ui::Button* Button56;
  ui::ComboBoxEx* ComboBoxEx4;  // to ISO
  ui::DirectoryListBox* DirectoryListBox1;
  ui::Label* Label14;
  ui::Button* Button57;
  ui::ComboBoxEx* ComboBoxEx5;  // copy/move
  ui::DirectoryListBox* DirectoryListBox3;
  ui::Label* Label38;
  ui::Button* Button58;
  ui::ComboBoxEx* ComboBoxEx6;  // recover
  ui::DirectoryListBox* DirectoryListBox6;
  ui::Button* Button61;

  // Copy history.
  ui::ListBox* ListBox5;

  // Selection dialog.
  ui::Label* Label118;
  ui::RadioButton* RadioButton8;   // "All the games in OK status"
  ui::RadioButton* RadioButton7;   // "All the games in BAD status"
  ui::RadioButton* RadioButton9;   // "Invert selection."
  ui::RadioButton* RadioButton10;  // "All the games"
  ui::Button* Button59;            // "Select"
  ui::Button* Button60;            // "Cancel"

  // General information.
  ui::Panel* Panel49;
  ui::Label* Label131;          // OK games
  ui::Label* Label132;          // BAD games
  ui::Label* Label133;          // total
  ui::Label* Label137;          // drive label
  ui::Label* Label139;          // used space
  ui::Label* Label140;          // free space
  ui::Label* Label141;          // total size
  ui::ComboBoxEx* ComboBoxEx7;  // regions
  ui::Button* Button64;

  // Mini-help and about.
  ui::Label* Label68;
  ui::ListBox* ListBox4;
  ui::Button* Button30;
  ui::Label* Label26;
  ui::Label* Label27;
  ui::ListBox* ListBox2;
  ui::Button* Button26;

  // Handlers: start-up and exit.
  void Exit1Click();
  // Notices, status line.
  void Button27Click();
  void ListBox1Click();
  // Opening, reloading and closing a games list.
  void Opendriver1Click();
  void DirectoryListBox2Change();
  void Button19Click();
  void Button20Click();
  void Button12Click();
  void Close1Click();
  // Drive lists.
  void ComboBoxEx1Click();
  void ComboBoxEx2Click();
  void ComboBoxEx3Click();
  void ComboBoxEx4Click();
  void ComboBoxEx5Click();
  void ComboBoxEx6Click();
  void Button53Click();
  void Button56Click();
  void Button57Click();
  void Button58Click();
  void Button61Click();
  // Selection.
  void Button21Click();
  void Button59Click();
  void Button60Click();
  // General information, help and about.
  void Informegeneral1Click();
  void Button64Click();
  void ComboBoxEx7Click();
  void About1Click();
  void Button30Click();
  void About2Click();
  void Button26Click();
};

// The main window, once created.
extern TForm1* Form1;
