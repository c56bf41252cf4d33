// The window's description as data: every control with its place, texts, look and the names of
// its handlers, in the order in which they lie (a later control above an earlier one).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/ui/control.h"

namespace resources {

struct ControlDescription {
  ui::Kind Kind = ui::Kind::Panel;
  const char* Name = "";
  const char* Parent = "";  // empty: the form itself
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  const char* Caption = "";  // the text of an edit or combo box
  const char* Hint = "";
  bool Visible = true;
  bool Enabled = true;
  ui::Look Style = {};
  // Names of the window's handlers; empty for none.
  const char* OnClick = "";
  const char* OnDblClick = "";
  const char* OnChange = "";
  const char* OnEnter = "";
  const char* ShortCut = "";  // menu items: "Ctrl+A", "F1"
  int MaxLength = 0;          // edits
  bool ReadOnly = false;      // edits
  bool MultiSelect = false;   // lists
  bool Sorted = false;        // list boxes: lines kept in order, letter case ignored
  bool Checked = false;       // check boxes and radio buttons
  bool AutoSize = true;       // labels: widened to their text, or their text cut at the box
  const char* Mask = "";      // file lists
  const char* Filter = "";    // filter combo boxes: "Description|mask"
  const char* Link = "";      // the file list that a directory list or filter list drives
  int DropDownCount = 0;      // combo boxes; 0 for the default
  // Fixed lines of a list box (the help and about texts), or null.
  const std::vector<std::string>* Lines = nullptr;
  // An image showing the background picture.
  bool Background = false;
};

struct FormDescription {
  const char* Name;
  const char* Caption;
  int ClientWidth;
  int ClientHeight;
  std::vector<ControlDescription> Controls;
};

const FormDescription& MainFormDescription();

// The texts of the help and about lists.
const std::vector<std::string>& HelpLines();
const std::vector<std::string>& AboutLines();

}  // namespace resources

// The background picture, a baseline JPEG of 500 x 330 pixels, embedded at build time.
extern const unsigned char kBackgroundJpeg[];
extern const std::size_t kBackgroundJpegSize;
