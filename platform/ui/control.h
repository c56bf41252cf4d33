// The control model: plain objects holding exactly the state the program uses. A backend shows
// them (fltk/) or drives them from a script (headless/); neither is seen from here.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ui {

class Form;

enum class Kind {
  Form,
  MenuItem,
  Panel,
  Button,
  Label,
  Edit,
  CheckBox,
  RadioButton,
  ListBox,
  ComboBoxEx,
  DirectoryListBox,
  FileListBox,
  FilterComboBox,
  ProgressBar,
  Image,
};

// "Button", "ListBox", ... for messages.
const char* KindName(Kind kind);

using Event = std::function<void()>;

enum class Align { Left, Center, Right };

// How a control is drawn; colours are 0xRRGGBB, kDefaultColor leaves the backend's own.
constexpr int kDefaultColor = -1;
struct Look {
  int Color = kDefaultColor;
  int FontColor = kDefaultColor;
  bool Bold = false;
  int FontSize = 0;  // points; 0 for the default
  Align Alignment = Align::Left;
  bool Border = false;
  bool FixedFont = false;  // fixed pitch, so columns line up
  bool HandCursor = false;
};

class Control {
 public:
  Control(Kind kind, std::string name, Control* parent);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  const Kind Type;
  const std::string Name;
  Control* const Parent;  // the panel or form that holds it; the parent item of a menu item
  std::vector<Control*> Children;

  std::string Caption;
  std::string Hint;
  bool Enabled = true;
  bool Visible = true;
  int Left = 0;
  int Top = 0;
  int Width = 0;
  int Height = 0;
  Look Style;

  Event OnClick;
  Event OnDblClick;
  Event OnEnter;
  Event OnChange;

  // The form this control lies on.
  Form& OwnerForm();
  const Form& OwnerForm() const;
  // Visible with every control above it visible.
  bool IsShowing() const;
  // Showing, and it and every control above it enabled: only then can the user reach it.
  bool IsUsable() const;
  // A later showing control of its parent, or of a panel that holds it, lies over its whole
  // box (later controls lie above earlier ones): the mouse cannot reach it there.
  bool IsCovered() const;
  // Gives it the keyboard focus (its OnEnter runs when the focus moves to it); raises
  // "Cannot focus a disabled or invisible window" when it is not usable.
  void SetFocus();
  // The focus comes back to it when a panel that held the focus while it waited for an answer
  // closes: as SetFocus, but its OnEnter does not run, since nothing enters it anew. False,
  // changing nothing, when the user cannot reach it.
  bool TakeFocusBack();
  bool Focused() const;
  // Paints it now, as a real window would on request.
  void Repaint();

  // Bumped by every change that the methods of a control make to its contents (lines, entries,
  // directory, text), so that a backend can tell what to redraw.
  unsigned long Revision() const { return revision_; }

 protected:
  void Changed() { ++revision_; }

 private:
  // False for a control on no form.
  bool MoveFocusHere();
  unsigned long revision_ = 0;
};

}  // namespace ui
