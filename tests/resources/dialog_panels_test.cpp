// The dialog panels as the description builds them: their order, frames and titles, and the
// controls that they hold so far.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/combo_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/directory_list.h"
#include "platform/ui/list_box.h"
#include "resources/form_description.h"
#include "tests/resources/built_main_form.h"

namespace {

// One form serves all tests of the program, since Get() keeps it in a static. A test that changes
// a control, such as showing a panel, must put it back, or a later test that expects the start
// state fails.
BuiltMainForm& Built() {
  return BuiltMainForm::Get();
}

// The index among the form's components stands for the stacking order: a higher index lies above a
// lower one. A control that is not among them gives the size of the list, which is greater than
// every real index.
std::size_t PositionOf(const ui::Control& control) {
  const auto& components = Built().Form().Components();
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (components[i].get() == &control) return i;
  }
  return components.size();
}

struct PanelCase {
  const char* Name;
  int Left;
  int Top;
  int Width;
  int Height;
};

// In the order in which they lie: a later one above an earlier one.
const PanelCase kPanels[] = {
    {"Panel32", 107, 84, 281, 129},
    {"Panel8", 107, 84, 281, 129},
    {"Panel3", 94, 50, 313, 215},
    {"Panel7", 107, 108, 280, 65},
    {"Panel21", 119, 50, 265, 215},
    {"Panel13", 93, 62, 316, 156},
    {"Panel26", 45, 50, 410, 222},
    {"Panel30", 110, 127, 273, 26},
    {"Panel15", 48, 51, 404, 193},
    {"Panel27", 75, 50, 353, 247},
    {"Panel24", 48, 19, 406, 287},
    {"Panel16", 14, 19, 472, 271},
    {"Panel5", 91, 50, 321, 217},
    {"Panel10", 18, 20, 464, 255},
    {"Panel45", 94, 80, 313, 137},
    {"Panel40", 98, 50, 307, 209},
    {"Panel43", 92, 50, 318, 185},
    {"Panel48", 90, 51, 322, 188},
    // The notice and the prompts that wait for an answer, above every dialog.
    {"Panel38", 101, 81, 300, 130},
    {"Panel19", 81, 95, 337, 97},
    {"Panel36", 91, 106, 319, 73},
    {"Panel37", 84, 94, 335, 83},
    {"Panel47", 102, 106, 297, 73},
    {"Panel18", 71, 98, 357, 89},
};
// Index of Panel38, the first of the prompts: entries 0 to 17 are dialogs, 18 to 23 the prompts
// with the notice last. A dialog added to the table before it moves this number up by one.
constexpr std::size_t kFirstPrompt = 18;

TEST(DialogPanelsTest, TwentyFourPanelsHiddenInTheirOrderAndPlaces) {
  std::size_t previous = 0;
  for (const PanelCase& c : kPanels) {
    SCOPED_TRACE(c.Name);
    // Find raises for a missing name or a component of another kind, so neither can slip through
    // as a panel.
    auto& panel = Built().Find<ui::Panel>(c.Name);
    EXPECT_EQ(panel.Parent, &Built().Form());
    EXPECT_FALSE(panel.Visible);
    EXPECT_EQ(panel.Left, c.Left);
    EXPECT_EQ(panel.Top, c.Top);
    EXPECT_EQ(panel.Width, c.Width);
    EXPECT_EQ(panel.Height, c.Height);
    // Compares positions, not neighbours: other components may lie between two panels, as long as
    // the order of the table holds. As previous starts at 0, the first panel cannot be the form's
    // first component.
    EXPECT_GT(PositionOf(panel), previous);
    previous = PositionOf(panel);
  }
}

TEST(DialogPanelsTest, EveryPanelLiesAboveTheGamesListAndTheMainButtons) {
  const char* below[] = {"ListBox1", "Button1",  "Button7",  "Button9", "Button36",
                         "Button21", "Button35", "Button10", "Button12"};
  std::size_t highest = 0;
  // Only the topmost of these controls matters, because a panel above it is above the others too.
  for (const char* name : below) highest = std::max(highest, PositionOf(Built().Find(name)));
  for (const PanelCase& c : kPanels) {
    EXPECT_GT(PositionOf(Built().Find(c.Name)), highest) << c.Name;
  }
}

// Shown over any panel that lies beneath it, a prompt and every control on it are where the
// mouse reaches them; the notice lies above the prompts too.
TEST(DialogPanelsTest, ThePromptsAndTheNoticeLieAboveEveryDialog) {
  // True when nothing covers the prompt itself nor a visible child of it. Hidden children are
  // passed over, as they take no clicks while hidden.
  auto reachable = [](const ui::Control& prompt) {
    if (prompt.IsCovered()) return false;
    for (const ui::Control* control : prompt.Children) {
      if (control->Visible && control->IsCovered()) return false;
    }
    return true;
  };
  // Each prompt is tried over every entry before it, so also over the earlier prompts: Panel38 at
  // 18 over 18 panels, Panel18 at 23 over all 23 others. This is how the notice is shown to lie
  // above the prompts.
  for (std::size_t p = kFirstPrompt; p < std::size(kPanels); ++p) {
    ui::Control& prompt = Built().Find(kPanels[p].Name);
    for (std::size_t d = 0; d < p; ++d) {
      ui::Control& beneath = Built().Find(kPanels[d].Name);
      beneath.Visible = true;
      prompt.Visible = true;
      EXPECT_TRUE(reachable(prompt)) << prompt.Name << " over " << beneath.Name;
      // Hidden again for the next pair and for the other tests, which share this form and expect
      // the panels hidden.
      beneath.Visible = false;
      prompt.Visible = false;
    }
  }
  // The new-directory prompt shows over its own dialog.
  ui::Control& copy = Built().Find("Panel21");
  // Panel2 is a child of Panel21 and not in the table above, so the loop did not try it.
  ui::Control& newDirectory = Built().Find("Panel2");
  copy.Visible = true;
  newDirectory.Visible = true;
  EXPECT_TRUE(reachable(newDirectory));
  EXPECT_EQ(copy.Children.back(), &newDirectory);
  copy.Visible = false;
  newDirectory.Visible = false;
}

struct TitleCase {
  const char* Panel;
  const char* Component;  // the panel itself when its own caption is the title
  const char* Text;
};

TEST(DialogPanelsTest, EachPanelShowsItsTitle) {
  const TitleCase cases[] = {
      {"Panel32", "Panel33", "Rename"},
      {"Panel8", "Panel9", "Delete"},
      {"Panel3", "Panel4", "Restore space"},
      {"Panel7", "Label43", "The lost space has been recovered."},
      {"Panel21", "Panel22", "Copy/Move"},
      {"Panel2", "Label48", "New directory name"},
      {"Panel13", "Panel14", "Copying..."},
      {"Panel26", "Label68", "MINI-HELP"},
      {"Panel30", "Panel30", "Wait, processing information..."},
      {"Panel15", "Label26", "Kelvane"},
      {"Panel15", "Label27", "ver 1.02, September 2008"},
      {"Panel27", "Panel28", "Convert to ISO"},
      {"Panel24", "Panel34", "Create games from ISO"},
      {"Panel36", "Label95", "There is not enough space in selected drive."},
      {"Panel37", "Label109", "Warning !"},
      {"Panel18", "Label110", "NOTICE"},
      {"Panel16", "Panel17",
       "Some games tested. Write HERE your results and create your own list."},
      {"Panel38", "Panel39", "Add games to list"},
      {"Panel5", "Panel1", "Open"},
      {"Panel19", "Label111", "Warning !"},
      {"Panel10", "Label69", "COPYING HISTORIAL"},
      {"Panel42", "Panel42", "Empty Historial. Option Close"},
      {"Panel45", "Label118", "Do you wish to select ?"},
      {"Panel40", "Panel41", "Recover games"},
      {"Panel43", "Panel44", "Recovering games..."},
      {"Panel47", "Label124", "Do you wish to load file ul.cfg to memory ?"},
      {"Panel48", "Panel49", "General information"},
  };
  for (const TitleCase& c : cases) {
    SCOPED_TRACE(c.Component);
    ui::Control& panel = Built().Find(c.Panel);
    ui::Control& title = Built().Find(c.Component);
    EXPECT_EQ(title.Caption, c.Text);
    // Panel30 and Panel42 name themselves and carry the title as their own caption. For the rest
    // the title must be a direct child and visible by its own flag, even though the dialog around
    // it is still hidden.
    if (&title != &panel) {
      EXPECT_EQ(title.Parent, &panel);
      EXPECT_TRUE(title.Visible);
    }
  }
}

// These two are children of dialogs, so the table of panels on the form does not cover them; left
// visible, they would appear as soon as their dialog opens.
TEST(DialogPanelsTest, PanelsInsideDialogsStartHidden) {
  EXPECT_EQ(Built().Find("Panel2").Parent, &Built().Find("Panel21"));
  EXPECT_FALSE(Built().Find("Panel2").Visible);
  // Shown over the history list, so it lies above it.
  auto& empty = Built().Find<ui::Panel>("Panel42");
  EXPECT_EQ(empty.Parent, &Built().Find("Panel10"));
  EXPECT_FALSE(empty.Visible);
  EXPECT_GT(PositionOf(empty), PositionOf(Built().Find("ListBox5")));
}

// The message goes into the panel's own caption, where the rename and sort runs read it back, so
// it starts empty; the alignment and font checked here are those of the message.
TEST(DialogPanelsTest, NoticeCarriesItsMessageAsItsOwnCentredCaption) {
  auto& notice = Built().Find<ui::Panel>("Panel18");
  EXPECT_EQ(notice.Caption, "");
  EXPECT_EQ(notice.Style.Alignment, ui::Align::Center);
  EXPECT_TRUE(notice.Style.Bold);
  EXPECT_EQ(notice.Style.FontColor, 0xFFFFFF);
  auto& title = Built().Find<ui::Label>("Label110");
  EXPECT_TRUE(title.Style.Bold);
  EXPECT_EQ(title.Style.FontColor, 0xFFFFFF);
  auto& close = Built().Find<ui::Button>("Button27");
  EXPECT_EQ(close.Parent, &notice);
  EXPECT_EQ(close.Caption, "Close");
  EXPECT_GT(close.Top, title.Top + title.Height);  // leaves the middle to the message
  // HandlerName raises the event and gives back the name that it recorded, so this checks the link
  // without running the program's own handler.
  EXPECT_EQ(Built().HandlerName(close.OnClick), "Button27Click");
}

// An empty Handler means that the control must have no click event, as HandlerName gives an empty
// string for an empty event.
struct PlacedCase {
  const char* Name;
  int Left;
  int Top;
  int Width;   // 0: not given
  int Height;  // 0: not given
  const char* Caption;
  const char* Handler;
};

TEST(DialogPanelsTest, OpenListDialogHoldsItsControlsInTheirPlaces) {
  const PlacedCase cases[] = {
      {"Panel1", 118, 4, 81, 20, "Open", ""},
      {"Label24", 10, 21, 0, 0, "Directory: ", ""},
      {"ComboBoxEx1", 8, 35, 115, 22, "", "ComboBoxEx1Click"},
      {"Button53", 126, 37, 25, 19, "Rld", "Button53Click"},
      {"DirectoryListBox2", 8, 59, 145, 114, "", ""},
      {"Label20", 182, 42, 0, 0, "File to load:", ""},
      {"FileListBox1", 162, 59, 146, 92, "", ""},
      {"FilterComboBox1", 162, 152, 146, 21, "", ""},
      {"Button19", 77, 186, 75, 18, "Load", "Button19Click"},
      {"Button20", 163, 186, 75, 18, "Cancel", "Button20Click"},
  };
  ui::Control& dialog = Built().Find("Panel5");
  for (const PlacedCase& c : cases) {
    SCOPED_TRACE(c.Name);
    ui::Control& control = Built().Find(c.Name);
    EXPECT_EQ(control.Parent, &dialog);
    EXPECT_EQ(control.Left, c.Left);
    EXPECT_EQ(control.Top, c.Top);
    // The two labels give 0 for both sizes, so only their places are compared; 0 is no expected
    // size.
    if (c.Width != 0) {
      EXPECT_EQ(control.Width, c.Width);
    }
    if (c.Height != 0) {
      EXPECT_EQ(control.Height, c.Height);
    }
    EXPECT_EQ(control.Caption, c.Caption);
    EXPECT_EQ(Built().HandlerName(control.OnClick), c.Handler);
  }
  EXPECT_EQ(Built().Find("Button53").Hint, "Reload drives.");
}

TEST(DialogPanelsTest, OpenListDialogFileListsAreLinkedAndFiltered) {
  auto& files = Built().Find<ui::FileListBox>("FileListBox1");
  EXPECT_EQ(files.Mask(), "ul.cfg");
  EXPECT_FALSE(files.MultiSelect);
  auto& directories = Built().Find<ui::DirectoryListBox>("DirectoryListBox2");
  // Compared by address: the directory list must point at this dialog's own file list, not merely
  // at some file list.
  EXPECT_EQ(directories.FileList, &files);
  EXPECT_EQ(Built().HandlerName(directories.OnChange), "DirectoryListBox2Change");
  auto& filter = Built().Find<ui::FilterComboBox>("FilterComboBox1");
  EXPECT_EQ(filter.FileList, &files);
  // A description and a mask parted by a bar: the description becomes the Text, the part after the
  // bar the Mask.
  EXPECT_EQ(filter.Filter(), "File (ul.cfg)|ul.cfg");
  EXPECT_EQ(filter.Mask(), "ul.cfg");
  EXPECT_EQ(filter.Text, "File (ul.cfg)");
}

// A row names a drive list, the directory list that goes with it and the reload button, all held
// directly by Dialog. The two pairs of Panel24 share Button56.
struct DrivePairCase {
  const char* Dialog;
  const char* DriveList;
  const char* DirectoryList;
  const char* ChangeHandler;  // empty: none
  const char* Reload;
};

// Label81 starts empty because it takes the game's trimmed name when the rename dialog opens. An
// empty Handler here means no click event.
TEST(DialogPanelsTest, DeletePromptAndRenameDialogHoldTheirTextsAndButtons) {
  struct Held {
    const char* Panel;
    const char* Name;
    const char* Caption;
    const char* Handler;
  };
  const Held cases[] = {
      {"Panel8", "Label16", "Delete game(s)?", ""},
      {"Panel8", "Panel12", "", ""},
      {"Panel8", "Button23", "Delete", "Button23Click"},
      {"Panel8", "Button24", "Cancel", "Button24Click"},
      {"Panel32", "Label143", "Change:", ""},
      {"Panel32", "Label81", "", ""},
      {"Panel32", "Label80", "To:", ""},
      {"Panel32", "Edit2", "", ""},
      {"Panel32", "Button37", "Rename", "Button37Click"},
      {"Panel32", "Button38", "Cancel", "Button38Click"},
  };
  for (const Held& c : cases) {
    SCOPED_TRACE(c.Name);
    ui::Control& control = Built().Find(c.Name);
    EXPECT_EQ(control.Parent, &Built().Find(c.Panel));
    EXPECT_EQ(control.Caption, c.Caption);
    EXPECT_EQ(Built().HandlerName(control.OnClick), c.Handler);
  }
  // The name column shows with its padding, as in the games list.
  EXPECT_TRUE(Built().Find("Panel12").Style.FixedFont);
  auto& edit = Built().Find<ui::Edit>("Edit2");
  // The limit for a typed game name: of the 36 letters and digits typed in the rename run, 32
  // stay, A to Z and 012345.
  EXPECT_EQ(edit.MaxLength, 32);
  EXPECT_FALSE(edit.ReadOnly);
}

TEST(DialogPanelsTest, DriveListsSitWithTheirDirectoryListsAndReloadButtons) {
  const DrivePairCase cases[] = {
      {"Panel5", "ComboBoxEx1", "DirectoryListBox2", "DirectoryListBox2Change", "Button53"},
      {"Panel24", "ComboBoxEx2", "DirectoryListBox4", "DirectoryListBox4Change", "Button56"},
      {"Panel24", "ComboBoxEx3", "DirectoryListBox5", "DirectoryListBox5Change", "Button56"},
      {"Panel27", "ComboBoxEx4", "DirectoryListBox1", "DirectoryListBox1Change", "Button57"},
      {"Panel21", "ComboBoxEx5", "DirectoryListBox3", "DirectoryListBox3Change", "Button58"},
      {"Panel40", "ComboBoxEx6", "DirectoryListBox6", "DirectoryListBox6Change", "Button61"},
  };
  for (const DrivePairCase& c : cases) {
    SCOPED_TRACE(c.DriveList);
    ui::Control& dialog = Built().Find(c.Dialog);
    auto& drives = Built().Find<ui::ComboBoxEx>(c.DriveList);
    EXPECT_EQ(drives.Type, ui::Kind::ComboBoxEx);
    EXPECT_EQ(drives.Parent, &dialog);
    EXPECT_EQ(drives.DropDownCount, 5);
    EXPECT_EQ(drives.Count(), 0);  // filled when first needed, never at start
    EXPECT_EQ(drives.Text, "");
    // The name is built from the control's own: ComboBoxEx4 must answer to ComboBoxEx4Click. A
    // renamed drive list therefore needs its handler renamed as well.
    EXPECT_EQ(Built().HandlerName(drives.OnClick), std::string(c.DriveList) + "Click");
    auto& directories = Built().Find<ui::DirectoryListBox>(c.DirectoryList);
    EXPECT_EQ(directories.Parent, &dialog);
    EXPECT_EQ(Built().HandlerName(directories.OnChange), c.ChangeHandler);
    auto& reload = Built().Find<ui::Button>(c.Reload);
    EXPECT_EQ(reload.Parent, &dialog);
    EXPECT_EQ(reload.Caption, "Rld");
    EXPECT_EQ(reload.Hint, "Reload drives.");
    EXPECT_EQ(Built().HandlerName(reload.OnClick), std::string(c.Reload) + "Click");
  }
}

TEST(DialogPanelsTest, FromIsoSourceListsTheImagesOfItsDirectory) {
  auto& source = Built().Find<ui::DirectoryListBox>("DirectoryListBox4");
  auto& images = Built().Find<ui::FileListBox>("FileListBox2");
  EXPECT_EQ(source.FileList, &images);
  EXPECT_EQ(Built().HandlerName(source.OnClick), "DirectoryListBox4Click");
  EXPECT_TRUE(images.MultiSelect);
  EXPECT_EQ(images.Mask(), "*.iso");
  // The other directory list of Panel24 stands alone, with no file list to keep in step, so its
  // link must stay null.
  EXPECT_EQ(Built().Find<ui::DirectoryListBox>("DirectoryListBox5").FileList, nullptr);
}

struct FreeSpaceCase {
  const char* Dialog;
  const char* Caption;
  const char* CaptionText;
  const char* Value;
};

TEST(DialogPanelsTest, FreeSpaceValuesFollowTheirCaptionsAndStartEmpty) {
  const FreeSpaceCase cases[] = {
      {"Panel24", "Label91", "Free space:", "Label92"},
      {"Panel27", "Label6", "Space in Disc:", "Label14"},
      {"Panel21", "Label35", "Free space:", "Label38"},
  };
  for (const FreeSpaceCase& c : cases) {
    SCOPED_TRACE(c.Value);
    ui::Control& dialog = Built().Find(c.Dialog);
    auto& caption = Built().Find<ui::Label>(c.Caption);
    auto& value = Built().Find<ui::Label>(c.Value);
    EXPECT_EQ(caption.Parent, &dialog);
    EXPECT_EQ(value.Parent, &dialog);
    EXPECT_EQ(caption.Caption, c.CaptionText);
    EXPECT_EQ(value.Caption, "");
    EXPECT_EQ(value.Top, caption.Top);
    // The value starts at or beyond the right edge of its caption on the same line, so it does not
    // begin on top of the caption.
    EXPECT_GE(value.Left, caption.Left + caption.Width);
  }
}

TEST(DialogPanelsTest, HistoryListIsMultiSelectAndAnswersDoubleClicks) {
  auto& history = Built().Find<ui::ListBox>("ListBox5");
  EXPECT_EQ(history.Parent, &Built().Find("Panel10"));
  EXPECT_TRUE(history.MultiSelect);
  // Not sorted, so the lines stay in the order in which they are added.
  EXPECT_FALSE(history.Sorted());
  EXPECT_EQ(Built().HandlerName(history.OnDblClick), "ListBox5DblClick");
}

TEST(DialogPanelsTest, SelectionChoicesFormOneGroupTopToBottom) {
  const std::vector<std::pair<const char*, const char*>> choices = {
      {"RadioButton8", "All the games in OK status"},
      {"RadioButton7", "All the games in BAD status"},
      {"RadioButton9", "Invert selection."},
      {"RadioButton10", "All the games"},
  };
  ui::Control& dialog = Built().Find("Panel45");
  // Starts below any valid position, so the first button passes even at Top 0; after that each one
  // must lie strictly lower on the panel than the one before. The order is 8, 7, 9, 10, not that
  // of the numbers.
  int previousTop = -1;
  for (const auto& [name, caption] : choices) {
    SCOPED_TRACE(name);
    auto& radio = Built().Find<ui::RadioButton>(name);
    EXPECT_EQ(radio.Parent, &dialog);
    EXPECT_EQ(radio.Caption, caption);
    EXPECT_GT(radio.Top, previousTop);
    previousTop = radio.Top;
  }
  // Counted over all radio buttons directly on the panel and not just the four above, so a further
  // checked one would show. With RadioButton8 checked and a count of 1, no other can be.
  int checked = 0;
  for (const ui::Control* child : dialog.Children) {
    if (child->Type == ui::Kind::RadioButton) {
      // The Type test makes the static_cast valid, as the cast itself checks nothing.
      checked += static_cast<const ui::RadioButton*>(child)->Checked() ? 1 : 0;
    }
  }
  EXPECT_EQ(checked, 1);
  EXPECT_TRUE(Built().Find<ui::RadioButton>("RadioButton8").Checked());
  EXPECT_EQ(Built().HandlerName(Built().Find("Button59").OnClick), "Button59Click");
  EXPECT_EQ(Built().Find("Button59").Caption, "Select");
  EXPECT_EQ(Built().HandlerName(Built().Find("Button60").OnClick), "Button60Click");
  EXPECT_EQ(Built().Find("Button60").Caption, "Cancel");
}

TEST(DialogPanelsTest, GeneralInformationHoldsItsCaptionsAndZeroValues) {
  const std::vector<std::pair<const char*, std::string>> labels = {
      {"Label128", "MEMORY"},
      {"Label129", std::string(79, '-')},
      {"Label126", "Games status OK:"},
      {"Label131", "0"},
      {"Label127", "Games status BAD:"},
      {"Label132", "0"},
      {"Label130", "Total:"},
      {"Label133", "0"},
      {"Label136", "DISC"},
      {"Label137", ""},
      {"Label134", "Used sp in game:"},
      {"Label139", "0"},
      {"Label135", "Free space:"},
      {"Label140", "0"},
      {"Label138", "Total size:"},
      {"Label141", "0"},
  };
  ui::Control& panel = Built().Find("Panel48");
  for (const auto& [name, caption] : labels) {
    SCOPED_TRACE(name);
    auto& label = Built().Find<ui::Label>(name);
    EXPECT_EQ(label.Parent, &panel);
    EXPECT_EQ(label.Caption, caption);
  }
  auto& regions = Built().Find<ui::ComboBoxEx>("ComboBoxEx7");
  EXPECT_EQ(regions.Parent, &panel);
  // The prompt of the drop-down is in its Text while Caption stays empty; the two are separate
  // fields, so a text put in the wrong one is caught here. The hint is compared in Spanish as it
  // stands.
  EXPECT_EQ(regions.Text, "Included reg.");
  EXPECT_EQ(regions.Caption, "");
  EXPECT_EQ(regions.Hint, "Regiones incluidas en los juegos.");
  EXPECT_EQ(regions.DropDownCount, 4);
  EXPECT_EQ(Built().HandlerName(regions.OnClick), "ComboBoxEx7Click");
  auto& close = Built().Find<ui::Button>("Button64");
  EXPECT_EQ(close.Caption, "Close");
  EXPECT_EQ(Built().HandlerName(close.OnClick), "Button64Click");
}

TEST(DialogPanelsTest, HelpAndAboutListsHoldTheirTexts) {
  auto& help = Built().Find<ui::ListBox>("ListBox4");
  EXPECT_EQ(help.Parent, &Built().Find("Panel26"));
  // Compared with the lines that the resources supply, so this checks that the list holds them all
  // in order, not what they say.
  EXPECT_EQ(help.Lines(), resources::HelpLines());
  EXPECT_EQ(Built().Find("Button30").Caption, "Close");
  EXPECT_EQ(Built().HandlerName(Built().Find("Button30").OnClick), "Button30Click");
  auto& about = Built().Find<ui::ListBox>("ListBox2");
  EXPECT_EQ(about.Parent, &Built().Find("Panel15"));
  EXPECT_EQ(about.Lines(), resources::AboutLines());
  EXPECT_EQ(Built().Find("Button26").Caption, "Accept");
  EXPECT_EQ(Built().HandlerName(Built().Find("Button26").OnClick), "Button26Click");
}

TEST(DialogPanelsTest, ControlsInsidePanelsFitTheirPanels) {
  // Walks all components instead of a table, so a newly added control is checked without a change
  // here.
  for (const auto& component : Built().Form().Components()) {
    const ui::Control* parent = component->Parent;
    // Passes over controls without a parent or inside something other than a panel; the null test
    // must come first, as the second one reads through the pointer.
    if (parent == nullptr || parent->Type != ui::Kind::Panel) continue;
    SCOPED_TRACE(component->Name);
    EXPECT_GE(component->Left, 0);
    EXPECT_GE(component->Top, 0);
    // Left and Top count from the panel's corner, so right and bottom edges compare with its size:
    // FilterComboBox1 ends at 162 + 146 = 308, within the 321 of Panel5.
    EXPECT_LE(component->Left + component->Width, parent->Width);
    EXPECT_LE(component->Top + component->Height, parent->Height);
  }
}

TEST(DialogPanelsTest, TestedPanelEntryDialogAndDeletePromptHoldTheirTextsAndHandlers) {
  struct Held {
    const char* Panel;
    const char* Name;
    const char* Caption;
    const char* Hint;
    const char* Handler;
  };
  const Held cases[] = {
      {"Panel16", "Button46", "Name/Information", "", ""},
      {"Panel16", "Button49", "Runs ?", "", ""},
      {"Panel16", "ListBox3", "", "", ""},
      {"Panel16", "Label66", ">>", "Next word.", "Label66Click"},
      {"Panel16", "CheckBox1", "", "Activated: Search by any word or phrase.", "CheckBox1Click"},
      {"Panel16", "Edit5", "", "Fast search.", ""},
      {"Panel16", "Label77", "Total:", "", ""},
      {"Panel16", "Label79", "Run properly:", "", ""},
      {"Panel16", "Button44", "Add", "", "Button44Click"},
      {"Panel16", "Button45", "Modify ", "", "Button45Click"},
      {"Panel16", "Button50", "Delete", "", "Button50Click"},
      {"Panel16", "Button28", "Close", "", "Button28Click"},
      {"Panel38", "Panel39", "Add games to list", "", ""},
      {"Panel38", "Label67", "Game name and infomation:", "", ""},
      {"Panel38", "RadioButton4", "Runs", "", ""},
      {"Panel38", "RadioButton5", "Runs/DNAS", "", ""},
      {"Panel38", "RadioButton6", "Doesn't run", "", ""},
      {"Panel38", "Button47", "Add", "", "Button47Click"},
      {"Panel38", "Button48", "Cancel", "", "Button48Click"},
      {"Panel19", "Label111", "Warning !", "", ""},
      {"Panel19", "Label112", "Do you wish to delete game/information ?", "", ""},
      {"Panel19", "Button54", "Delete", "", "Button54Click"},
      {"Panel19", "Button55", "Cancel", "", "Button55Click"},
  };
  // Captions and hints are compared character by character, so the space after "Modify" belongs to
  // the expected text. Rows with an empty Handler, Button46 and Button49 among them, must have no
  // click event.
  for (const Held& c : cases) {
    SCOPED_TRACE(c.Name);
    ui::Control& control = Built().Find(c.Name);
    EXPECT_EQ(control.Parent, &Built().Find(c.Panel));
    EXPECT_EQ(control.Caption, c.Caption);
    EXPECT_EQ(control.Hint, c.Hint);
    EXPECT_EQ(Built().HandlerName(control.OnClick), c.Handler);
  }
  auto& list = Built().Find<ui::ListBox>("ListBox3");
  EXPECT_TRUE(list.Sorted());
  EXPECT_FALSE(list.MultiSelect);
  EXPECT_TRUE(list.Style.FixedFont);
  EXPECT_TRUE(Built().Find<ui::CheckBox>("CheckBox1").Checked);
  // The search box answers to each change of its text, not to a click, which is why its Handler
  // above is empty.
  EXPECT_EQ(Built().HandlerName(Built().Find("Edit5").OnChange), "Edit5Change");
  EXPECT_EQ(Built().Find<ui::Edit>("Edit6").MaxLength, 50);
  EXPECT_EQ(Built().Find("Label78").Caption, "0");
  EXPECT_EQ(Built().Find("Label100").Caption, "0 = 0%");
  // The three statuses are a group of their own, "Runs" chosen at start.
  EXPECT_TRUE(Built().Find<ui::RadioButton>("RadioButton4").Checked());
  // The group is made by the parent: RadioButton4 here and RadioButton8 in Panel45 are both
  // checked at the same time.
  int radios = 0;
  for (const ui::Control* child : Built().Find("Panel38").Children) {
    if (child->Type == ui::Kind::RadioButton) ++radios;
  }
  EXPECT_EQ(radios, 3);
}

}  // namespace
