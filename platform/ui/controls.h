// The simple controls: panels, buttons, labels, edits, check and radio buttons, progress bars,
// images and menu items.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

#include "platform/ui/control.h"

namespace ui {

class Panel : public Control {
 public:
  Panel(std::string name, Control* parent) : Control(Kind::Panel, std::move(name), parent) {}
};

class Button : public Control {
 public:
  Button(std::string name, Control* parent) : Control(Kind::Button, std::move(name), parent) {}
};

class Label : public Control {
 public:
  Label(std::string name, Control* parent) : Control(Kind::Label, std::move(name), parent) {}
  // It widens to its text; without, the text is cut at the edge of its box.
  bool AutoSize = true;
};

class Edit : public Control {
 public:
  Edit(std::string name, Control* parent) : Control(Kind::Edit, std::move(name), parent) {}
  const std::string& Text() const { return text_; }
  // Runs OnChange when the text changes. The program's own assignment is not cut to MaxLength;
  // the user's typing is (TypeAsUser).
  void SetText(const std::string& text);
  bool ReadOnly = false;
  int MaxLength = 0;  // 0: no limit

 private:
  std::string text_;
};

class CheckBox : public Control {
 public:
  CheckBox(std::string name, Control* parent) : Control(Kind::CheckBox, std::move(name), parent) {}
  bool Checked = false;
};

// Radio buttons with the same parent form one group.
class RadioButton : public Control {
 public:
  RadioButton(std::string name, Control* parent)
      : Control(Kind::RadioButton, std::move(name), parent) {}
  bool Checked() const { return checked_; }
  // Checking one unchecks the others of its group.
  void SetChecked(bool checked);

 private:
  bool checked_ = false;
};

class ProgressBar : public Control {
 public:
  ProgressBar(std::string name, Control* parent)
      : Control(Kind::ProgressBar, std::move(name), parent) {}
  int Min = 0;
  int Max = 100;
  int Position() const { return position_; }
  // Kept within Min to Max.
  void SetPosition(int position);

 private:
  int position_ = 0;
};

// A picture given as the bytes of a JPEG file; the backend decodes it when first painted.
class Image : public Control {
 public:
  Image(std::string name, Control* parent) : Control(Kind::Image, std::move(name), parent) {}
  const unsigned char* Jpeg = nullptr;
  std::size_t JpegSize = 0;
};

// A menu of the main menu when its parent is the form, else an item of its parent menu. A
// disabled menu makes its items and their shortcuts dead.
class MenuItem : public Control {
 public:
  MenuItem(std::string name, Control* parent) : Control(Kind::MenuItem, std::move(name), parent) {}
  std::string ShortCut;  // "Ctrl+A", "F1", or empty
};

}  // namespace ui
