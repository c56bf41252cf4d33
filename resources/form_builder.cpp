/*
 * Turns a form description into live controls. BuildForm first has the whole description checked,
 * then creates the controls in list order, and in a second loop over the same list links file
 * lists and attaches handlers. Controls are found again by name through the form, so the steps
 * after the check rely on its findings: unique names, parents that come first, and links that end
 * at a file list. A fault found by the check raises a failure before the form is changed.
 */
#include "resources/form_builder.h"

#include <cstddef>
#include <map>
#include <string>

#include "platform/rtl/failure.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/directory_list.h"
#include "platform/ui/list_box.h"

namespace resources {

namespace {

using ui::Kind;

// Null and "" both count as not given, so a description may leave a text field either way.
bool IsSet(const char* text) {
  return text != nullptr && text[0] != '\0';
}

std::string Describe(const ControlDescription& control) {
  return std::string(ui::KindName(control.Kind)) + " " + control.Name;
}

[[noreturn]] void RaiseDescriptionError(const FormDescription& form, const std::string& text) {
  rtl::RaiseFailure(std::string("The description of ") + form.Name + ": " + text);
}

// The form itself needs no entry here: a control that lies directly on it has an empty Parent,
// which skips the test.
bool IsContainer(Kind kind) {
  return kind == Kind::Panel;
}

bool CanLink(Kind kind) {
  return kind == Kind::DirectoryListBox || kind == Kind::FilterComboBox;
}

// Checks the whole description before anything is created, so that a fault names its cause
// instead of surfacing as a half-built window.
void CheckDescription(const FormDescription& form) {
  // Name to index in the list. The map compares names exactly, so two that differ only in letter
  // case pass as different.
  std::map<std::string, std::size_t> positions;
  const std::vector<ControlDescription>& controls = form.Controls;
  // A full pass of its own, so that the second loop can resolve a Link to a control that comes
  // later.
  for (std::size_t i = 0; i < controls.size(); ++i) {
    if (!IsSet(controls[i].Name)) {
      RaiseDescriptionError(form, "control number " + std::to_string(i + 1) + " has no name");
    }
    // emplace keeps the first entry and reports false in second when the name is already there.
    if (!positions.emplace(controls[i].Name, i).second) {
      RaiseDescriptionError(form, std::string("the name ") + controls[i].Name + " is used twice");
    }
  }
  for (std::size_t i = 0; i < controls.size(); ++i) {
    const ControlDescription& control = controls[i];
    if (IsSet(control.Parent)) {
      auto parent = positions.find(control.Parent);
      if (parent == positions.end()) {
        RaiseDescriptionError(
            form, Describe(control) + " lies in " + control.Parent + ", which is not described");
      }
      // Controls are created in list order and look their parent up by name, so the parent needs a
      // smaller index. The equal case catches a control that names itself: index 3 with its parent
      // at index 3 is refused.
      if (parent->second >= i) {
        RaiseDescriptionError(form,
                              Describe(control) + " comes before its parent " + control.Parent);
      }
      const Kind parentKind = controls[parent->second].Kind;
      // A menu item lies only in another menu item, any other control only in a panel.
      const bool fits =
          control.Kind == Kind::MenuItem ? parentKind == Kind::MenuItem : IsContainer(parentKind);
      if (!fits) {
        RaiseDescriptionError(
            form, Describe(control) + " cannot lie in " + Describe(controls[parent->second]));
      }
    }
    if (IsSet(control.Link)) {
      if (!CanLink(control.Kind)) {
        RaiseDescriptionError(form, Describe(control) + " cannot drive a file list");
      }
      auto target = positions.find(control.Link);
      if (target == positions.end()) {
        RaiseDescriptionError(
            form, Describe(control) + " links to " + control.Link + ", which is not described");
      }
      // LinkFileList uses its cast pointer without a null test because of this check.
      if (controls[target->second].Kind != Kind::FileListBox) {
        RaiseDescriptionError(form, Describe(control) + " links to " +
                                        Describe(controls[target->second]) +
                                        ", which is not a file list");
      }
    }
    // The test is for null, so even an empty list of lines is refused on another kind.
    if (control.Lines != nullptr && control.Kind != Kind::ListBox) {
      RaiseDescriptionError(form, Describe(control) + " cannot hold fixed lines");
    }
    if (control.Background && control.Kind != Kind::Image) {
      RaiseDescriptionError(form, Describe(control) + " cannot show the background picture");
    }
  }
}

void ApplyComboBox(ui::ComboBoxEx& combo, const ControlDescription& control) {
  combo.Text = control.Caption;
  // Zero or less leaves the count that the combo box was created with.
  if (control.DropDownCount > 0) combo.DropDownCount = control.DropDownCount;
}

// The fields that only some kinds have.
void ApplyKindFields(ui::Control& created, const ControlDescription& control) {
  // The casts below are to references: if the created class did not match its kind, they would
  // throw std::bad_cast.
  switch (control.Kind) {
    case Kind::Edit: {
      auto& edit = dynamic_cast<ui::Edit&>(created);
      edit.SetText(control.Caption);
      edit.MaxLength = control.MaxLength;
      edit.ReadOnly = control.ReadOnly;
      break;
    }
    case Kind::Label:
      dynamic_cast<ui::Label&>(created).AutoSize = control.AutoSize;
      break;
    case Kind::CheckBox:
      dynamic_cast<ui::CheckBox&>(created).Checked = control.Checked;
      break;
    case Kind::RadioButton:
      if (control.Checked) dynamic_cast<ui::RadioButton&>(created).SetChecked(true);
      break;
    case Kind::ListBox: {
      auto& list = dynamic_cast<ui::ListBox&>(created);
      list.MultiSelect = control.MultiSelect;
      // Sorted mode goes on before the lines, so each Add puts its line in place: "b", "a", "B"
      // end up as a, b, B, the equal line going after the earlier one.
      if (control.Sorted) list.SetSorted(true);
      if (control.Lines != nullptr) {
        for (const std::string& line : *control.Lines) list.Add(line);
      }
      break;
    }
    case Kind::FileListBox: {
      auto& files = dynamic_cast<ui::FileListBox&>(created);
      files.MultiSelect = control.MultiSelect;
      if (IsSet(control.Mask)) files.SetMask(control.Mask);
      break;
    }
    case Kind::ComboBoxEx:
      ApplyComboBox(dynamic_cast<ui::ComboBoxEx&>(created), control);
      break;
    case Kind::FilterComboBox: {
      auto& filter = dynamic_cast<ui::FilterComboBox&>(created);
      ApplyComboBox(filter, control);
      if (IsSet(control.Filter)) filter.SetFilter(control.Filter);
      break;
    }
    case Kind::MenuItem:
      dynamic_cast<ui::MenuItem&>(created).ShortCut = control.ShortCut;
      break;
    case Kind::Image:
      if (control.Background) {
        auto& image = dynamic_cast<ui::Image&>(created);
        image.Jpeg = kBackgroundJpeg;
        image.JpegSize = kBackgroundJpegSize;
      }
      break;
    // Panels, buttons and directory lists, among others, need only the common fields.
    default:
      break;
  }
}

void CreateDescribedControl(ui::Form& form, const ControlDescription& control) {
  // The parent is already there, since CheckDescription refuses one that comes later.
  ui::Control* parent = IsSet(control.Parent) ? form.FindComponent(control.Parent) : &form;
  ui::Control& created = *form.CreateControl(control.Kind, control.Name, parent);
  // An edit or combo box shows its text instead of a caption.
  const bool hasText = control.Kind == Kind::Edit || control.Kind == Kind::ComboBoxEx ||
                       control.Kind == Kind::FilterComboBox;
  if (!hasText) created.Caption = control.Caption;
  created.Hint = control.Hint;
  created.Visible = control.Visible;
  created.Enabled = control.Enabled;
  created.Left = control.Left;
  created.Top = control.Top;
  created.Width = control.Width;
  created.Height = control.Height;
  created.Style = control.Style;
  ApplyKindFields(created, control);
}

void LinkFileList(ui::Form& form, const ControlDescription& control) {
  auto* files = dynamic_cast<ui::FileListBox*>(form.FindComponent(control.Link));
  ui::Control& source = *form.FindComponent(control.Name);
  if (control.Kind == Kind::DirectoryListBox) {
    auto& directories = dynamic_cast<ui::DirectoryListBox&>(source);
    // The directory list and file list point at each other. If two directory lists name one file
    // list, its DirList ends up as the later of them.
    directories.FileList = files;
    files->DirList = &directories;
  } else {
    // A filter link goes one way: the file list is given no pointer back.
    dynamic_cast<ui::FilterComboBox&>(source).FileList = files;
  }
}

void HookHandler(ui::Event& event, const char* name,
                 const std::function<ui::Event(const std::string&)>& handler) {
  // Without a name the event stays as it was; an unknown name assigns the empty event that the
  // handler lookup returns.
  if (IsSet(name)) event = handler(name);
}

}  // namespace

void BuildForm(ui::Form& form, const FormDescription& description,
               const std::function<ui::Event(const std::string&)>& handler) {
  if (form.Name != description.Name) {
    RaiseDescriptionError(description, "it does not describe the form " + form.Name);
  }
  CheckDescription(description);
  form.Caption = description.Caption;
  form.Width = description.ClientWidth;
  form.Height = description.ClientHeight;
  for (const ControlDescription& control : description.Controls) {
    CreateDescribedControl(form, control);
  }
  // Links and handlers may name controls that come later, so they wait until all exist.
  for (const ControlDescription& control : description.Controls) {
    if (IsSet(control.Link)) LinkFileList(form, control);
    ui::Control& created = *form.FindComponent(control.Name);
    // Attached only after the first loop has set texts and check marks, so those changes cannot
    // run a handler of this description on a half-built form.
    HookHandler(created.OnClick, control.OnClick, handler);
    HookHandler(created.OnDblClick, control.OnDblClick, handler);
    HookHandler(created.OnChange, control.OnChange, handler);
    HookHandler(created.OnEnter, control.OnEnter, handler);
  }
}

}  // namespace resources
