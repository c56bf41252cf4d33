/*
 * Picks the bind function by the control's Type and hands it the control cast to the matching
 * class. The casts are unchecked, so Type must agree with the class the control was really made
 * as.
 */
#include "platform/ui/fltk/widget_factory.h"

#include "platform/ui/combo_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/directory_list.h"
#include "platform/ui/fltk/list_controls.h"
#include "platform/ui/fltk/picture_box.h"
#include "platform/ui/fltk/simple_controls.h"
#include "platform/ui/fltk/text_controls.h"
#include "platform/ui/list_box.h"

namespace ui::fltk {

std::unique_ptr<Binding> CreateBinding(Control& control, Fl_Group& parent) {
  switch (control.Type) {
    case Kind::Panel:
      return BindPanel(static_cast<Panel&>(control), parent);
    case Kind::Button:
      return BindButton(static_cast<Button&>(control), parent);
    case Kind::Label:
      return BindLabel(static_cast<Label&>(control), parent);
    case Kind::Edit:
      return BindEdit(static_cast<Edit&>(control), parent);
    case Kind::CheckBox:
      return BindCheckBox(static_cast<CheckBox&>(control), parent);
    case Kind::RadioButton:
      return BindRadioButton(static_cast<RadioButton&>(control), parent);
    // A file list is shown by the plain list binding, just as a filter combo box below goes to the
    // combo box binding.
    case Kind::ListBox:
    case Kind::FileListBox:
      return BindListBox(static_cast<ListBox&>(control), parent);
    case Kind::ComboBoxEx:
    case Kind::FilterComboBox:
      return BindComboBox(static_cast<ComboBoxEx&>(control), parent);
    case Kind::DirectoryListBox:
      return BindDirectoryList(static_cast<DirectoryListBox&>(control), parent);
    case Kind::ProgressBar:
      return BindProgressBar(static_cast<ProgressBar&>(control), parent);
    case Kind::Image:
      return BindImage(static_cast<Image&>(control), parent);
    // Listed by name instead of under a default, so that compilers can warn when a new kind is
    // added to the enumeration but not handled here.
    case Kind::Form:
    case Kind::MenuItem:
      break;
  }
  return nullptr;
}

}  // namespace ui::fltk
