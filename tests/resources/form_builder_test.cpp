// BuildForm on small descriptions: the fields it applies, the links and handlers it resolves
// once every control exists, and the description errors it refuses before creating anything.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/rtl/failure.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/directory_list.h"
#include "platform/ui/list_box.h"
#include "resources/form_builder.h"
#include "resources/form_description.h"

namespace {

using resources::ControlDescription;
using resources::FormDescription;
using ui::Kind;

// Stands in for the handler lookup in tests that do not look at events: whatever the name, it
// gives back an empty event, which tests as false like an event that was never set.
ui::Event NoHandler(const std::string&) {
  return {};
}

// Wraps the controls in a description that is always named Form1. The name matters twice:
// BuildForm refuses a form with another name, so the tests create theirs as "Form1", and every
// expected error message starts with "The description of Form1". The vector is taken by value and
// moved on, so a caller's const list is copied and stays intact.
FormDescription Describe(std::vector<ControlDescription> controls) {
  return {.Name = "Form1",
          .Caption = "Test window",
          .ClientWidth = 200,
          .ClientHeight = 100,
          .Controls = std::move(controls)};
}

// One build covers several kinds at once. Each control sets the fields special to its kind, and
// the checks below then read them back from the control found by name.
TEST(FormBuilderTest, AppliesTheFieldsOfEachKind) {
  // The description holds only a pointer to these lines, so the vector has to live at least until
  // BuildForm returns.
  const std::vector<std::string> lines = {"first", "second"};
  ui::Form form("Form1");
  // The order of the list counts: Panel1 stands before Edit1 and CheckBox1, and File1 before
  // Exit1, because a parent must be described before its children.
  resources::BuildForm(
      form,
      Describe({
          {.Kind = Kind::Panel,
           .Name = "Panel1",
           .Left = 5,
           .Top = 6,
           .Width = 150,
           .Height = 90,
           .Hint = "A panel.",
           .Visible = false,
           .Enabled = false,
           .Style = {.Color = 0x000080, .Bold = true}},
          {.Kind = Kind::Edit,
           .Name = "Edit1",
           .Parent = "Panel1",
           .Caption = "typed",
           .MaxLength = 32,
           .ReadOnly = true},
          {.Kind = Kind::CheckBox, .Name = "CheckBox1", .Parent = "Panel1", .Checked = true},
          {.Kind = Kind::ListBox, .Name = "ListBox1", .MultiSelect = true, .Lines = &lines},
          {.Kind = Kind::ComboBoxEx, .Name = "ComboBoxEx1", .Caption = "C:\\"},
          {.Kind = Kind::ComboBoxEx, .Name = "ComboBoxEx2", .DropDownCount = 5},
          {.Kind = Kind::MenuItem, .Name = "File1", .Caption = "File"},
          {.Kind = Kind::MenuItem,
           .Name = "Exit1",
           .Parent = "File1",
           .Caption = "Exit",
           .Enabled = false,
           .ShortCut = "Ctrl+S"},
      }),
      NoHandler);
  EXPECT_EQ(form.Caption, "Test window");
  EXPECT_EQ(form.Width, 200);
  EXPECT_EQ(form.Height, 100);

  auto& panel = *dynamic_cast<ui::Panel*>(form.FindComponent("Panel1"));
  // Panel1 names no parent, and an empty parent places the control directly on the form.
  EXPECT_EQ(panel.Parent, &form);
  EXPECT_EQ(panel.Left, 5);
  EXPECT_EQ(panel.Top, 6);
  EXPECT_EQ(panel.Width, 150);
  EXPECT_EQ(panel.Height, 90);
  EXPECT_EQ(panel.Hint, "A panel.");
  EXPECT_FALSE(panel.Visible);
  EXPECT_FALSE(panel.Enabled);
  EXPECT_EQ(panel.Style.Color, 0x000080);
  EXPECT_TRUE(panel.Style.Bold);

  auto& edit = *dynamic_cast<ui::Edit*>(form.FindComponent("Edit1"));
  EXPECT_EQ(edit.Parent, &panel);
  // The description has one Caption field for all kinds. For an edit it ends up as the text, so
  // "typed" is expected here and the control's own caption stays empty.
  EXPECT_EQ(edit.Text(), "typed");
  EXPECT_EQ(edit.Caption, "");  // an edit shows its text, not a caption
  EXPECT_EQ(edit.MaxLength, 32);
  EXPECT_TRUE(edit.ReadOnly);
  EXPECT_TRUE(dynamic_cast<ui::CheckBox*>(form.FindComponent("CheckBox1"))->Checked);

  auto& list = *dynamic_cast<ui::ListBox*>(form.FindComponent("ListBox1"));
  EXPECT_TRUE(list.MultiSelect);
  EXPECT_EQ(list.Lines(), lines);

  auto& drives = *dynamic_cast<ui::ComboBoxEx*>(form.FindComponent("ComboBoxEx1"));
  // The combo box treats the described caption the same way as the edit: it becomes the text.
  EXPECT_EQ(drives.Text, "C:\\");
  EXPECT_EQ(drives.Caption, "");
  // The default is read from a combo box created apart from the form, so the test holds no copy of
  // the number and keeps working if the default changes.
  const int defaultRows = ui::ComboBoxEx("Probe", nullptr).DropDownCount;
  EXPECT_EQ(drives.DropDownCount, defaultRows);  // 0 in the description keeps the default
  EXPECT_EQ(dynamic_cast<ui::ComboBoxEx*>(form.FindComponent("ComboBoxEx2"))->DropDownCount, 5);

  auto& exit = *dynamic_cast<ui::MenuItem*>(form.FindComponent("Exit1"));
  EXPECT_EQ(exit.Parent, form.FindComponent("File1"));
  EXPECT_EQ(exit.ShortCut, "Ctrl+S");
  EXPECT_FALSE(exit.Enabled);
  // Two menu items are described, but Exit1 lies inside File1, so only File1 counts as a top-level
  // entry. The size is asserted rather than expected because the next line reads element 0.
  ASSERT_EQ(form.MainMenu().size(), 1u);
  EXPECT_EQ(form.MainMenu()[0]->Name, "File1");
}

// Only the middle button of three is described as checked, so the test sees that the ones created
// before and after it both stay unchecked.
TEST(FormBuilderTest, CheckedRadioButtonIsTheOnlyCheckedOneOfItsGroup) {
  ui::Form form("Form1");
  resources::BuildForm(
      form,
      Describe({
          {.Kind = Kind::Panel, .Name = "Panel1"},
          {.Kind = Kind::RadioButton, .Name = "RadioButton1", .Parent = "Panel1"},
          {.Kind = Kind::RadioButton, .Name = "RadioButton2", .Parent = "Panel1", .Checked = true},
          {.Kind = Kind::RadioButton, .Name = "RadioButton3", .Parent = "Panel1"},
      }),
      NoHandler);
  auto checked = [&](const char* name) {
    return dynamic_cast<ui::RadioButton*>(form.FindComponent(name))->Checked();
  };
  EXPECT_FALSE(checked("RadioButton1"));
  EXPECT_TRUE(checked("RadioButton2"));
  EXPECT_FALSE(checked("RadioButton3"));
}

// The directory list and the filter box both link to FileListBox1, which is third in the list.
// Parents must come first, but links need not, so they can only be resolved once the later control
// exists.
TEST(FormBuilderTest, LinksAndHandlersMayNameControlsThatComeLater) {
  ui::Form form("Form1");
  std::vector<std::string> asked;
  std::vector<std::string> ran;
  // Each lookup overwrites this count, so the value compared below is the one seen by the last
  // lookup, for "NotHandledYet".
  std::size_t controlsWhenAsked = 0;
  resources::BuildForm(form,
                       Describe({
                           {.Kind = Kind::DirectoryListBox,
                            .Name = "DirectoryListBox1",
                            .OnClick = "DirClick",
                            .OnChange = "DirChange",
                            .Link = "FileListBox1"},
                           {.Kind = Kind::FilterComboBox,
                            .Name = "FilterComboBox1",
                            .Filter = "Images (*.iso)|*.iso",
                            .Link = "FileListBox1"},
                           {.Kind = Kind::FileListBox,
                            .Name = "FileListBox1",
                            .OnDblClick = "FilesDblClick",
                            .OnEnter = "FilesEnter",
                            .MultiSelect = true,
                            .Mask = "*.iso"},
                           {.Kind = Kind::Button, .Name = "Button1", .OnClick = "NotHandledYet"},
                       }),
                       [&](const std::string& name) -> ui::Event {
                         asked.push_back(name);
                         controlsWhenAsked = form.Components().size();
                         if (name == "NotHandledYet") return {};
                         // The handler runs after BuildForm has returned, so it keeps its own copy
                         // of the name. The list of runs is captured by reference because the test
                         // reads it afterwards.
                         return [&ran, name] { ran.push_back(name); };
                       });
  // Lookups follow the order of the description, and within one control OnClick comes before
  // OnChange and OnDblClick before OnEnter. FilterComboBox1 names no handler and so asks for
  // nothing.
  EXPECT_EQ(asked, (std::vector<std::string>{"DirClick", "DirChange", "FilesDblClick", "FilesEnter",
                                             "NotHandledYet"}));
  EXPECT_EQ(controlsWhenAsked, 4u);

  // Stops the test if the file list is missing: the link checks below compare against this
  // pointer, and an unset link would equal a null one.
  auto* files = dynamic_cast<ui::FileListBox*>(form.FindComponent("FileListBox1"));
  ASSERT_NE(files, nullptr);
  EXPECT_TRUE(files->MultiSelect);
  EXPECT_EQ(files->Mask(), "*.iso");
  auto& directories = *dynamic_cast<ui::DirectoryListBox*>(form.FindComponent("DirectoryListBox1"));
  EXPECT_EQ(directories.FileList, files);
  EXPECT_EQ(files->DirList, &directories) << "and the file list knows its directory list";
  auto& filter = *dynamic_cast<ui::FilterComboBox*>(form.FindComponent("FilterComboBox1"));
  EXPECT_EQ(filter.FileList, files);
  // The filter is "Images (*.iso)|*.iso", and the box shows the part before the bar.
  EXPECT_EQ(filter.Text, "Images (*.iso)");

  directories.OnClick();
  directories.OnChange();
  files->OnDblClick();
  files->OnEnter();
  EXPECT_EQ(ran,
            (std::vector<std::string>{"DirClick", "DirChange", "FilesDblClick", "FilesEnter"}));
  // A name for which the lookup returns an empty event is no error: the build goes on and the
  // event stays unset.
  EXPECT_FALSE(form.FindComponent("Button1")->OnClick);
  // The description names no double-click handler here, so this event was never looked up.
  EXPECT_FALSE(directories.OnDblClick);
}

// One faulty description with the exact text of the failure it must raise. The title only labels
// the case in the test output.
struct ErrorCase {
  const char* Title;
  std::vector<ControlDescription> Controls;
  const char* Message;
};

TEST(FormBuilderTest, DescriptionErrorsAreRefusedBeforeAnythingIsCreated) {
  // Every case holds a single fault, so the message shows which rule was hit. Names must be unique
  // across kinds: a panel and a button cannot share one. A control without a name is reported by
  // its position counted from 1, so the second entry is "control number 2". A control that is its
  // own parent is reported like a child placed before its parent. In "link from a button" the
  // target is a proper file list, so only the source is refused.
  const std::vector<ErrorCase> cases = {
      {"duplicate name",
       {{.Kind = Kind::Panel, .Name = "Panel1"}, {.Kind = Kind::Button, .Name = "Panel1"}},
       "The description of Form1: the name Panel1 is used twice"},
      {"no name",
       {{.Kind = Kind::Panel, .Name = "Panel1"}, {.Kind = Kind::Button}},
       "The description of Form1: control number 2 has no name"},
      {"unknown parent",
       {{.Kind = Kind::Label, .Name = "Label1", .Parent = "Panel9"}},
       "The description of Form1: Label Label1 lies in Panel9, which is not described"},
      {"parent after child",
       {{.Kind = Kind::Label, .Name = "Label1", .Parent = "Panel1"},
        {.Kind = Kind::Panel, .Name = "Panel1"}},
       "The description of Form1: Label Label1 comes before its parent Panel1"},
      {"own parent",
       {{.Kind = Kind::Panel, .Name = "Panel1", .Parent = "Panel1"}},
       "The description of Form1: Panel Panel1 comes before its parent Panel1"},
      {"control inside a button",
       {{.Kind = Kind::Button, .Name = "Button1"},
        {.Kind = Kind::Label, .Name = "Label1", .Parent = "Button1"}},
       "The description of Form1: Label Label1 cannot lie in Button Button1"},
      {"menu item inside a panel",
       {{.Kind = Kind::Panel, .Name = "Panel1"},
        {.Kind = Kind::MenuItem, .Name = "Exit1", .Parent = "Panel1"}},
       "The description of Form1: MenuItem Exit1 cannot lie in Panel Panel1"},
      {"unknown link",
       {{.Kind = Kind::DirectoryListBox, .Name = "Dir1", .Link = "Files9"}},
       "The description of Form1: DirectoryListBox Dir1 links to Files9, which is not described"},
      {"link to something else",
       {{.Kind = Kind::ListBox, .Name = "ListBox1"},
        {.Kind = Kind::FilterComboBox, .Name = "Filter1", .Link = "ListBox1"}},
       "The description of Form1: FilterComboBox Filter1 links to ListBox ListBox1, which is not "
       "a file list"},
      {"link from a button",
       {{.Kind = Kind::FileListBox, .Name = "Files1"},
        {.Kind = Kind::Button, .Name = "Button1", .Link = "Files1"}},
       "The description of Form1: Button Button1 cannot drive a file list"},
      {"background on a panel",
       {{.Kind = Kind::Panel, .Name = "Panel1", .Background = true}},
       "The description of Form1: Panel Panel1 cannot show the background picture"},
  };
  for (const ErrorCase& c : cases) {
    SCOPED_TRACE(c.Title);
    // A new form for each case, so the emptiness check below speaks for this case alone.
    ui::Form form("Form1");
    bool asked = false;
    try {
      resources::BuildForm(form, Describe(c.Controls), [&](const std::string&) -> ui::Event {
        asked = true;
        return {};
      });
      // Records the missing failure without leaving the loop, so the remaining cases still run.
      ADD_FAILURE() << "no failure raised";
    } catch (const rtl::Failure& failure) {
      EXPECT_EQ(std::string(failure.what()), c.Message);
    }
    // The failure must come before the first control is created, even where the faulty entry
    // follows a good one, as with the duplicate name.
    EXPECT_TRUE(form.Components().empty());
    EXPECT_FALSE(asked);
  }
}

// A list box accepts fixed lines, as the first test shows; a combo box given the same field makes
// the build fail. Only the type of the failure is checked here, not its text.
TEST(FormBuilderTest, FixedLinesOutsideAListAreRefused) {
  const std::vector<std::string> lines = {"a"};
  ui::Form form("Form1");
  EXPECT_THROW(
      resources::BuildForm(
          form, Describe({{.Kind = Kind::ComboBoxEx, .Name = "C1", .Lines = &lines}}), NoHandler),
      rtl::Failure);
}

// The description is named Form1 and the form Form2. The mismatch alone is enough to refuse it,
// even with no controls described, and the message gives both names.
TEST(FormBuilderTest, DescriptionOfAnotherFormIsRefused) {
  ui::Form form("Form2");
  try {
    resources::BuildForm(form, Describe({}), NoHandler);
    ADD_FAILURE() << "no failure raised";
  } catch (const rtl::Failure& failure) {
    EXPECT_EQ(std::string(failure.what()),
              "The description of Form1: it does not describe the form Form2");
  }
}

}  // namespace
