#include "platform/ui/control.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/rtl/failure.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace ui {

namespace {

// The form a control lies on, null for a control on none.
const Form* FindForm(const Control* control) {
  while (control && control->Type != Kind::Form) control = control->Parent;
  // The loop stops only at null or at a control of kind Form, which is what makes this cast valid.
  return static_cast<const Form*>(control);
}

struct Box {
  int Left;
  int Top;
  int Right;
  int Bottom;
};

// Its box in the form's client area; a menu item has none.
Box BoxOnForm(const Control& control) {
  // Positions are relative to the holder, so each holder's offset is added on the way up. A button
  // at Left 10 with Width 50 in a panel at Left 100 goes from 10..60 to 110..160. The form's own
  // position is left out.
  Box box = {control.Left, control.Top, control.Left + control.Width, control.Top + control.Height};
  for (const Control* holder = control.Parent; holder && holder->Type != Kind::Form;
       holder = holder->Parent) {
    box = {box.Left + holder->Left, box.Top + holder->Top, box.Right + holder->Left,
           box.Bottom + holder->Top};
  }
  return box;
}

bool IsEmpty(const Box& box) {
  return box.Right <= box.Left || box.Bottom <= box.Top;
}

bool Holds(const Box& outer, const Box& inner) {
  // An empty outer box holds nothing; shared edges still count as held.
  return !IsEmpty(outer) && outer.Left <= inner.Left && outer.Top <= inner.Top &&
         inner.Right <= outer.Right && inner.Bottom <= outer.Bottom;
}

}  // namespace

const char* KindName(Kind kind) {
  switch (kind) {
    case Kind::Form:
      return "Form";
    case Kind::MenuItem:
      return "MenuItem";
    case Kind::Panel:
      return "Panel";
    case Kind::Button:
      return "Button";
    case Kind::Label:
      return "Label";
    case Kind::Edit:
      return "Edit";
    case Kind::CheckBox:
      return "CheckBox";
    case Kind::RadioButton:
      return "RadioButton";
    case Kind::ListBox:
      return "ListBox";
    case Kind::ComboBoxEx:
      return "ComboBoxEx";
    case Kind::DirectoryListBox:
      return "DirectoryListBox";
    case Kind::FileListBox:
      return "FileListBox";
    case Kind::FilterComboBox:
      return "FilterComboBox";
    case Kind::ProgressBar:
      return "ProgressBar";
    case Kind::Image:
      return "Image";
  }
  return "Control";
}

Control::Control(Kind kind, std::string name, Control* parent)
    : Type(kind), Name(std::move(name)), Parent(parent) {
  // Creation order decides the place among the siblings, and so which control lies on top.
  if (Parent) Parent->Children.push_back(this);
}

Control::~Control() {
  // The form destroys its controls last first, so the parent and the form are still there.
  if (Parent) {
    auto& siblings = Parent->Children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    Form* form = const_cast<Form*>(FindForm(Parent));
    // Without this the form would keep pointing at a destroyed control. No OnEnter runs, as no
    // other control takes the focus.
    if (form && form->ActiveControl == this) form->ActiveControl = nullptr;
  }
}

Form& Control::OwnerForm() {
  return const_cast<Form&>(std::as_const(*this).OwnerForm());
}

const Form& Control::OwnerForm() const {
  const Form* form = FindForm(this);
  if (!form) throw std::logic_error("The control " + Name + " lies on no form");
  return *form;
}

bool Control::IsShowing() const {
  return Visible && (!Parent || Parent->IsShowing());
}

bool Control::IsUsable() const {
  return Visible && Enabled && (!Parent || Parent->IsUsable());
}

bool Control::IsCovered() const {
  if (Type == Kind::MenuItem) return false;
  const Box box = BoxOnForm(*this);
  // A control without a size has no place on the window to cover.
  if (IsEmpty(box)) return false;
  // Climbs from the control to the form, at each level looking only at siblings that come after
  // the current layer. One sibling must hold the whole box: two that cover half each do not count.
  for (const Control* layer = this; layer->Parent; layer = layer->Parent) {
    const auto& siblings = layer->Parent->Children;
    auto later = std::find(siblings.begin(), siblings.end(), layer);
    for (++later; later != siblings.end(); ++later) {
      const Control& above = **later;
      if (above.Visible && above.Type != Kind::MenuItem && Holds(BoxOnForm(above), box)) {
        return true;
      }
    }
  }
  return false;
}

void Control::SetFocus() {
  if (!IsUsable()) throw rtl::Failure("Cannot focus a disabled or invisible window");
  if (Focused() || !MoveFocusHere()) return;
  if (OnEnter) OnEnter();
}

bool Control::TakeFocusBack() {
  return IsUsable() && (Focused() || MoveFocusHere());
}

bool Control::MoveFocusHere() {
  Form* form = const_cast<Form*>(FindForm(this));
  if (!form) return false;
  if (form->ActiveControl) form->ActiveControl->Changed();
  form->ActiveControl = this;
  Changed();
  return true;
}

bool Control::Focused() const {
  const Form* form = FindForm(this);
  return form && form->ActiveControl == this;
}

void Control::Repaint() {
  if (Backend* backend = Application.GetBackend()) backend->Repaint(*this);
}

}  // namespace ui
