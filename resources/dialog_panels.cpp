// The dialog panels of the window, hidden at start, in the order in which they lie (a later one
// above an earlier one). Controls inside a panel are placed relative to it.
#include "resources/form_parts.h"
#include "resources/looks.h"

namespace resources {

namespace {

using ui::Kind;
using namespace looks;

// Top of the title strip, counted from the dialog's own edge because the strip is a child panel:
// Panel22 in Panel21 (Top 50) lies at 54 in the window. Together with kStripHeight it takes up 4
// to 24, so controls under a strip start at 28 or further down. Label24 in Panel5 starts at 21 and
// still keeps clear, since it ends at column 70 and its strip begins at 118.
constexpr int kStripTop = 4;
// The tightest places under a strip are Label29 in Panel27 and Label87 in Panel24, both at Top 28,
// so a strip taller than 24 would run into them. A strip's Left is a literal that follows from two
// widths: (281 - 81) / 2 = 100 for Panel33, (353 - 121) / 2 = 116 for Panel28. Nothing recomputes
// it, so a change to the width of a dialog or of its strip needs a new Left as well.
constexpr int kStripHeight = 20;
// Height of the headings and one-line messages set as labels. These labels start at Left 8 and are
// 16 narrower than their panel, which leaves 8 on both sides: Panel7 is 280 wide and Label43 264,
// Panel26 is 410 wide and Label68 394. Keep that relation when a panel changes its width, or
// centred text drifts from the middle. The least room below is in Panel26 and Panel10, where the
// label ends at 4 + 16 = 20 and the list starts at 24.
constexpr int kTitleHeight = 16;
// Shared by the buttons that close or start a dialog; the reload buttons have their own size.
// Their Left values are literals that depend on this width. A lone button sits in the middle: (357
// - 75) / 2 = 141 for Button27 in Panel18. The pair in Panel27 spans 95 to 170 and 183 to 258,
// whose middle, 176.5, is half of the panel's 353. A wider button needs these positions worked out
// again, and the pair in Panel5, at 77 and 163, has just 11 between its buttons.
constexpr int kButtonWidth = 75;
// Bounded by the panels' bottom edges. In Panel24 the buttons end at 264 + 18 = 282 of 287, and in
// Panel26 at 198 + 18 = 216 of 222, so a height above 23 would pass the edge of Panel24. Button39
// there differs from the others in behaviour, not size: it names the same handler for OnClick and
// OnEnter, so giving it the focus runs that handler too, not just a click.
constexpr int kButtonHeight = 18;
// Leaves room for the reload button on the same row. The drive lists start at Left 8 and so end at
// 123, and the reload buttons beside them start at 126, a gap of 3. Making the list more than 3
// wider without moving those buttons would slide it under them, because a later entry lies above
// an earlier one. ComboBoxEx7 in Panel48 lists regions, not drives, and sets its own width.
constexpr int kDriveListWidth = 115;
// Decides where the directory list below may begin. In the six places where a drive list stands
// over a directory list the gap is 2: ComboBoxEx5 runs from 40 to 62 with DirectoryListBox3 at 64,
// and ComboBoxEx1 from 35 to 57 with DirectoryListBox2 at 59. The Top values are literals, so
// raising this height by more than 2 makes the pairs overlap unless the directory lists move down
// and lose some height.
constexpr int kDriveListHeight = 22;
// DropDownCount of the six drive lists, ComboBoxEx1 to ComboBoxEx6. It is a fixed setting, not a
// count of drives: the entries themselves are not part of this table, and the reload buttons exist
// because the drives can change while the program runs. The region list, ComboBoxEx7, takes
// kRegionRows instead.
constexpr int kDriveRows = 5;
// Fits the button into what the drive list leaves of the column. From Left 126 it ends at 151,
// just inside the directory list underneath, which ends at 8 + 145 = 153. The narrow width is also
// why the caption is cut to three letters and the full wording sits in the hint. In Panel24 a
// button up to 34 wide would still stop at 160, where FileListBox2 begins.
constexpr int kReloadWidth = 25;
// Three less than the drive list's height, so that the button stays within its row. The buttons
// start 2 below the top of their list and end 1 above its bottom: ComboBoxEx4 spans 80 to 102 and
// Button57 spans 82 to 101. When kDriveListHeight changes, this value and the Top of the five
// reload buttons should follow.
constexpr int kReloadHeight = 19;
// Sets the left column of the dialogs that ask for a place on a drive. The six directory lists
// start at Left 8 and end at 153; the right column begins at 160 in Panel24 and at 162 in Panel27
// and Panel5. So 7 more is the limit before DirectoryListBox4 touches FileListBox2. In Panel21 the
// new-directory panel, Panel2, lies over most of DirectoryListBox3 while it is shown, which works
// because Panel2 comes later in the table.
constexpr int kDirectoryListWidth = 145;
// The choices of Panel45 stand 18 apart (Top 30, 48, 66, 84), so this height leaves 1 between
// them, and 19 would make neighbours overlap. Panel35 is 23 high and holds its three media choices
// at Top 3, ending at 20. Both groups start with exactly one entry set to Checked, RadioButton3 in
// Panel35 and RadioButton8 in Panel45; keep it so when adding a choice, so that code reading the
// group finds one answer.
constexpr int kRadioHeight = 17;
// DropDownCount of ComboBoxEx7, the region list of Panel48. That list borrows kDriveListHeight,
// which ends it at 124 + 22 = 146, 12 above Button64, but not the drive lists' width: its 145 is a
// literal that happens to equal kDirectoryListWidth and does not follow it. It also starts with a
// caption of its own, which the drive lists do not set.
constexpr int kRegionRows = 4;
// Feeds kHelpText and through it ListBox4 alone, so changing it leaves the other texts as they
// are. The list has a fixed area of 394 by 168 in Panel26: a larger size shows fewer lines at once
// and can push the longest ones past the right edge. Check the result against the lines of
// HelpLines(), which are written for this width.
constexpr int kHelpPoints = 8;
// Edit3 spans 80 to 98 with the next label at 104, and Edit4 spans 179 to 197 with Panel35 at 201,
// so 22 is the most that fits without moving anything. Edit4 starts 3 above its label, Label86, to
// bring the two texts close to one line. The two edits differ in their limits: Edit4 takes
// kIsoGameNameLength, with which TypeAsUser keeps the first 32 of 40 typed characters, while Edit3
// sets no MaxLength.
constexpr int kEditHeight = 18;
// The game name typed for one image; the record holds no more.
constexpr int kIsoGameNameLength = 32;

// Shared by Button53, Button56, Button57, Button58 and Button61, which look alike but name a
// handler each, so a new reload button needs its own OnClick. Panel24 has two drive lists and one
// such button, beside the source list ComboBoxEx2; the destination list ComboBoxEx3 has none on
// its row.
constexpr const char* kReloadCaption = "Rld";
// Spells out what the short caption cannot. Like the caption it is a string literal, which lives
// as long as the program, so a description may hold the bare pointer without anyone owning or
// freeing the text.
constexpr const char* kReloadHint = "Reload drives.";

// The notice: its own caption is the message, centred in white bold.
constexpr ui::Look kNotice = {.Color = kNavy,
                              .FontColor = kWhite,
                              .Bold = true,
                              .Alignment = ui::Align::Center,
                              .Border = true};
// For a message or heading that is a label on a panel, where kNotice styles a panel whose own
// caption is the message. That is why it sets no Color and no Border: those come from the panel
// underneath, and the fields left out keep the defaults of ui::Look. Centring works within the
// label's Width, not the panel's: Label43 starts at 8 and is 264 wide, so its middle, 140, is the
// middle of the 280-wide Panel7 just because the margins are equal.
constexpr ui::Look kCentredText = {
    .FontColor = kWhite, .Bold = true, .Alignment = ui::Align::Center};
// Fixed pitch keeps the menu tree of the help aligned; small enough for its longest lines.
constexpr ui::Look kHelpText = {.FontSize = kHelpPoints, .FixedFont = true};
// The name column of the games shown in the to-ISO dialog, as the games list spells it.
constexpr ui::Look kNameField = {.Color = kWhite, .FontColor = kBlack, .Border = true, .FixedFont = true};
// Used by Label26 alone, the program's name at the top of Panel15. The larger font is why that
// label is 20 high where other headings take kTitleHeight. It sets no Alignment, unlike
// kCentredText, because the version text, Label27, follows on the same row: the name has 12 to 102
// and the version starts at 110. A longer name or a larger size needs a wider Label26 and a
// Label27 moved to the right.
constexpr ui::Look kAboutName = {.FontColor = kWhite, .Bold = true, .FontSize = 12};

}  // namespace

// Builds a new table on each call, so a caller may change its copy. Order carries meaning: a
// parent stands before its children, and a control that must lie above its siblings stands after
// them, as Panel42 does over ListBox5. Parent, Link and the handler fields are plain names the
// compiler cannot check, so renaming a control means changing the entries that mention it. A Link
// may point further down: DirectoryListBox4 comes before FileListBox2. Within an entry the fields
// must keep the order of their declaration, as designated initializers require.
std::vector<ControlDescription> DescribeDialogPanels() {
  // Kept as a table, one control per entry.
  // clang-format off
  return {
      // RenameDialog.
      {.Kind = Kind::Panel, .Name = "Panel32", .Left = 107, .Top = 84, .Width = 281, .Height = 129,
       .Visible = false, .Style = kDialog},
      {.Kind = Kind::Panel, .Name = "Panel33", .Parent = "Panel32", .Left = 100, .Top = kStripTop,
       .Width = 81, .Height = kStripHeight, .Caption = "Rename", .Style = kStrip},

      // DeleteGamesPrompt.
      {.Kind = Kind::Panel, .Name = "Panel8", .Left = 107, .Top = 84, .Width = 281, .Height = 129,
       .Visible = false, .Style = kDialog},
      {.Kind = Kind::Panel, .Name = "Panel9", .Parent = "Panel8", .Left = 100, .Top = kStripTop,
       .Width = 81, .Height = kStripHeight, .Caption = "Delete", .Style = kStrip},

      // RestoreSpaceDialog.
      {.Kind = Kind::Panel, .Name = "Panel3", .Left = 94, .Top = 50, .Width = 313, .Height = 215,
       .Visible = false, .Style = kDialog},
      {.Kind = Kind::Panel, .Name = "Panel4", .Parent = "Panel3", .Left = 96, .Top = kStripTop,
       .Width = 121, .Height = kStripHeight, .Caption = "Restore space", .Style = kStrip},

      // RestoreDonePanel.
      {.Kind = Kind::Panel, .Name = "Panel7", .Left = 107, .Top = 108, .Width = 280, .Height = 65,
       .Visible = false, .Style = kDialog},
      {.Kind = Kind::Label, .Name = "Label43", .Parent = "Panel7", .Left = 8, .Top = 12,
       .Width = 264, .Height = kTitleHeight, .Caption = "The lost space has been recovered.",
       .Style = kCentredText},

      // CopyDialog, with the NewDirectoryPanel above its other controls.
      {.Kind = Kind::Panel, .Name = "Panel21", .Left = 119, .Top = 50, .Width = 265, .Height = 215,
       .Visible = false, .Style = kDialog},
      {.Kind = Kind::Panel, .Name = "Panel22", .Parent = "Panel21", .Left = 92, .Top = kStripTop,
       .Width = 81, .Height = kStripHeight, .Caption = "Copy/Move", .Style = kStrip},
      {.Kind = Kind::ComboBoxEx, .Name = "ComboBoxEx5", .Parent = "Panel21", .Left = 8, .Top = 40,
       .Width = kDriveListWidth, .Height = kDriveListHeight, .OnClick = "ComboBoxEx5Click",
       .DropDownCount = kDriveRows},
      {.Kind = Kind::Button, .Name = "Button58", .Parent = "Panel21", .Left = 126, .Top = 42,
       .Width = kReloadWidth, .Height = kReloadHeight, .Caption = kReloadCaption,
       .Hint = kReloadHint, .OnClick = "Button58Click"},
      {.Kind = Kind::DirectoryListBox, .Name = "DirectoryListBox3", .Parent = "Panel21", .Left = 8,
       .Top = 64, .Width = kDirectoryListWidth, .Height = 100,
       .OnChange = "DirectoryListBox3Change"},
      {.Kind = Kind::Label, .Name = "Label35", .Parent = "Panel21", .Left = 8, .Top = 190,
       .Width = 60, .Height = kLabelHeight, .Caption = "Free space:", .Style = kText},
      {.Kind = Kind::Label, .Name = "Label38", .Parent = "Panel21", .Left = 72, .Top = 190,
       .Width = 80, .Height = kLabelHeight, .Style = kValue},
      {.Kind = Kind::Panel, .Name = "Panel2", .Parent = "Panel21", .Left = 16, .Top = 60,
       .Width = 233, .Height = 90, .Visible = false, .Style = kDialog},
      {.Kind = Kind::Label, .Name = "Label48", .Parent = "Panel2", .Left = 8, .Top = 8,
       .Width = 217, .Height = kTitleHeight, .Caption = "New directory name",
       .Style = kCentredText},

      // ProgressPanel.
      {.Kind = Kind::Panel, .Name = "Panel13", .Left = 93, .Top = 62, .Width = 316, .Height = 156,
       .Visible = false, .Style = kDialog},
      {.Kind = Kind::Panel, .Name = "Panel14", .Parent = "Panel13", .Left = 98, .Top = kStripTop,
       .Width = 121, .Height = kStripHeight, .Caption = "Copying...", .Style = kStrip},

      // MiniHelpPanel.
      {.Kind = Kind::Panel, .Name = "Panel26", .Left = 45, .Top = 50, .Width = 410, .Height = 222,
       .Visible = false, .Style = kDialog},
      {.Kind = Kind::Label, .Name = "Label68", .Parent = "Panel26", .Left = 8, .Top = 4,
       .Width = 394, .Height = kTitleHeight, .Caption = "MINI-HELP", .Style = kTitle},
      {.Kind = Kind::ListBox, .Name = "ListBox4", .Parent = "Panel26", .Left = 8, .Top = 24,
       .Width = 394, .Height = 168, .Style = kHelpText, .Lines = &HelpLines()},
      {.Kind = Kind::Button, .Name = "Button30", .Parent = "Panel26", .Left = 168, .Top = 198,
       .Width = kButtonWidth, .Height = kButtonHeight, .Caption = "Close",
       .OnClick = "Button30Click"},

      // WaitPanel: its own caption is its text.
      {.Kind = Kind::Panel, .Name = "Panel30", .Left = 110, .Top = 127, .Width = 273, .Height = 26,
       .Caption = "Wait, processing information...", .Visible = false, .Style = kPrompt},

      // AboutPanel.
      {.Kind = Kind::Panel, .Name = "Panel15", .Left = 48, .Top = 51, .Width = 404, .Height = 193,
       .Visible = false, .Style = kDialog},
      {.Kind = Kind::Label, .Name = "Label26", .Parent = "Panel15", .Left = 12, .Top = 6,
       .Width = 90, .Height = 20, .Caption = "Kelvane", .Style = kAboutName},
      {.Kind = Kind::Label, .Name = "Label27", .Parent = "Panel15", .Left = 110, .Top = 12,
       .Width = 200, .Height = kLabelHeight, .Caption = "ver 1.02, September 2008", .Style = kText},
      {.Kind = Kind::ListBox, .Name = "ListBox2", .Parent = "Panel15", .Left = 8, .Top = 32,
       .Width = 388, .Height = 128, .Lines = &AboutLines()},
      {.Kind = Kind::Button, .Name = "Button26", .Parent = "Panel15", .Left = 164, .Top = 166,
       .Width = kButtonWidth, .Height = kButtonHeight, .Caption = "Accept",
       .OnClick = "Button26Click"},

      // ToIsoDialog: the games above, the destination on the left, the name and the warning on
      // the right.
      {.Kind = Kind::Panel, .Name = "Panel27", .Left = 75, .Top = 50, .Width = 353, .Height = 247,
       .Visible = false, .Style = kDialog},
      {.Kind = Kind::Panel, .Name = "Panel28", .Parent = "Panel27", .Left = 116, .Top = kStripTop,
       .Width = 121, .Height = kStripHeight, .Caption = "Convert to ISO", .Style = kStrip},
      {.Kind = Kind::Label, .Name = "Label29", .Parent = "Panel27", .Left = 8, .Top = 28,
       .Width = 120, .Height = kLabelHeight, .Caption = "Game(s) to convert:", .Style = kText},
      {.Kind = Kind::Panel, .Name = "Panel31", .Parent = "Panel27", .Left = 8, .Top = 42,
       .Width = 337, .Height = 20, .Style = kNameField},
      {.Kind = Kind::Label, .Name = "Label28", .Parent = "Panel27", .Left = 8, .Top = 66,
       .Width = 120, .Height = kLabelHeight, .Caption = "Destination for ISO", .Style = kText},
      {.Kind = Kind::ComboBoxEx, .Name = "ComboBoxEx4", .Parent = "Panel27", .Left = 8, .Top = 80,
       .Width = kDriveListWidth, .Height = kDriveListHeight, .OnClick = "ComboBoxEx4Click",
       .DropDownCount = kDriveRows},
      {.Kind = Kind::Button, .Name = "Button57", .Parent = "Panel27", .Left = 126, .Top = 82,
       .Width = kReloadWidth, .Height = kReloadHeight, .Caption = kReloadCaption,
       .Hint = kReloadHint, .OnClick = "Button57Click"},
      {.Kind = Kind::DirectoryListBox, .Name = "DirectoryListBox1", .Parent = "Panel27", .Left = 8,
       .Top = 104, .Width = kDirectoryListWidth, .Height = 100},
      {.Kind = Kind::Label, .Name = "Label57", .Parent = "Panel27", .Left = 162, .Top = 66,
       .Width = 60, .Height = kLabelHeight, .Caption = "ISO name:", .Style = kText},
      {.Kind = Kind::Edit, .Name = "Edit3", .Parent = "Panel27", .Left = 162, .Top = 80,
       .Width = 183, .Height = kEditHeight},
      {.Kind = Kind::Label, .Name = "Label59", .Parent = "Panel27", .Left = 162, .Top = 104,
       .Width = 60, .Height = kLabelHeight, .Caption = "Warning !", .Style = kBoldText},
      {.Kind = Kind::Label, .Name = "Label60", .Parent = "Panel27", .Left = 162, .Top = 118,
       .Width = 150, .Height = kLabelHeight, .Caption = "The destination drive must be ",
       .Style = kText},
      {.Kind = Kind::Label, .Name = "Label61", .Parent = "Panel27", .Left = 312, .Top = 118,
       .Width = 33, .Height = kLabelHeight, .Caption = "NTFS", .Style = kBoldText},
      {.Kind = Kind::Label, .Name = "Label62", .Parent = "Panel27", .Left = 162, .Top = 132,
       .Width = 183, .Height = kLabelHeight, .Caption = "because ISO(s) with more",
       .Style = kText},
      {.Kind = Kind::Label, .Name = "Label63", .Parent = "Panel27", .Left = 162, .Top = 146,
       .Width = 26, .Height = kLabelHeight, .Caption = "than ", .Style = kText},
      {.Kind = Kind::Label, .Name = "Label64", .Parent = "Panel27", .Left = 188, .Top = 146,
       .Width = 30, .Height = kLabelHeight, .Caption = "4 Gb", .Style = kBoldText},
      {.Kind = Kind::Label, .Name = "Label65", .Parent = "Panel27", .Left = 220, .Top = 146,
       .Width = 125, .Height = kLabelHeight, .Caption = "will not work.", .Style = kText},
      {.Kind = Kind::Label, .Name = "Label15", .Parent = "Panel27", .Left = 162, .Top = 172,
       .Width = 75, .Height = kLabelHeight, .Caption = "Spc. in ISO(s):", .Style = kText},
      {.Kind = Kind::Label, .Name = "Label58", .Parent = "Panel27", .Left = 240, .Top = 172,
       .Width = 100, .Height = kLabelHeight, .Style = kValue},
      {.Kind = Kind::Label, .Name = "Label6", .Parent = "Panel27", .Left = 162, .Top = 190,
       .Width = 75, .Height = kLabelHeight, .Caption = "Space in Disc:", .Style = kText},
      {.Kind = Kind::Label, .Name = "Label14", .Parent = "Panel27", .Left = 240, .Top = 190,
       .Width = 100, .Height = kLabelHeight, .Style = kValue},
      {.Kind = Kind::Button, .Name = "Button31", .Parent = "Panel27", .Left = 95, .Top = 220,
       .Width = kButtonWidth, .Height = kButtonHeight, .Caption = "Start",
       .OnClick = "Button31Click"},
      {.Kind = Kind::Button, .Name = "Button32", .Parent = "Panel27", .Left = 183, .Top = 220,
       .Width = kButtonWidth, .Height = kButtonHeight, .Caption = "Cancel",
       .OnClick = "Button32Click"},

      // FromIsoDialog: the source above, the destination below, in the order the Tab key takes
      // them (the lists, the name, the media, the buttons, then the drives).
      {.Kind = Kind::Panel, .Name = "Panel24", .Left = 48, .Top = 19, .Width = 406, .Height = 287,
       .Visible = false, .Style = kDialog},
      {.Kind = Kind::Panel, .Name = "Panel34", .Parent = "Panel24", .Left = 128, .Top = kStripTop,
       .Width = 150, .Height = kStripHeight, .Caption = "Create games from ISO", .Style = kStrip},
      {.Kind = Kind::Label, .Name = "Label82", .Parent = "Panel24", .Left = 8, .Top = 28,
       .Width = 60, .Height = kLabelHeight, .Caption = "Source:", .Style = kText},
      {.Kind = Kind::Label, .Name = "Label87", .Parent = "Panel24", .Left = 160, .Top = 28,
       .Width = 120, .Height = kLabelHeight, .Caption = "ISO(s) to convert:", .Style = kText},
      {.Kind = Kind::Label, .Name = "Label83", .Parent = "Panel24", .Left = 8, .Top = 164,
       .Width = 70, .Height = kLabelHeight, .Caption = "Destination:", .Style = kText},
      {.Kind = Kind::DirectoryListBox, .Name = "DirectoryListBox4", .Parent = "Panel24", .Left = 8,
       .Top = 66, .Width = kDirectoryListWidth, .Height = 90, .OnClick = "DirectoryListBox4Click",
       .OnChange = "DirectoryListBox4Change", .Link = "FileListBox2"},
      {.Kind = Kind::FileListBox, .Name = "FileListBox2", .Parent = "Panel24", .Left = 160,
       .Top = 42, .Width = 238, .Height = 114, .OnClick = "FileListBox2Click", .MultiSelect = true,
       .Mask = "*.iso"},
      {.Kind = Kind::DirectoryListBox, .Name = "DirectoryListBox5", .Parent = "Panel24", .Left = 8,
       .Top = 202, .Width = kDirectoryListWidth, .Height = 78,
       .OnChange = "DirectoryListBox5Change"},
      {.Kind = Kind::Label, .Name = "Label84", .Parent = "Panel24", .Left = 160, .Top = 164,
       .Width = 40, .Height = kLabelHeight, .Caption = "Games:", .Style = kText},
      {.Kind = Kind::Label, .Name = "Label85", .Parent = "Panel24", .Left = 202, .Top = 164,
       .Width = 30, .Height = kLabelHeight, .Caption = "No", .Style = kValue},
      {.Kind = Kind::Label, .Name = "Label86", .Parent = "Panel24", .Left = 160, .Top = 182,
       .Width = 82, .Height = kLabelHeight, .Caption = "Name for game:", .Style = kText},
      {.Kind = Kind::Edit, .Name = "Edit4", .Parent = "Panel24", .Left = 245, .Top = 179,
       .Width = 153, .Height = kEditHeight, .MaxLength = kIsoGameNameLength},
      {.Kind = Kind::Label, .Name = "Label88", .Parent = "Panel24", .Left = 160, .Top = 200,
       .Width = 36, .Height = kLabelHeight, .Caption = "Media", .Style = kText},
      {.Kind = Kind::Label, .Name = "Label142", .Parent = "Panel24", .Left = 160, .Top = 212,
       .Width = 36, .Height = kLabelHeight, .Caption = "type", .Style = kText},
      {.Kind = Kind::Panel, .Name = "Panel35", .Parent = "Panel24", .Left = 200, .Top = 201,
       .Width = 198, .Height = 23, .Style = kDialog},
      {.Kind = Kind::RadioButton, .Name = "RadioButton1", .Parent = "Panel35", .Left = 6, .Top = 3,
       .Width = 55, .Height = kRadioHeight, .Caption = "CD", .Style = kText},
      {.Kind = Kind::RadioButton, .Name = "RadioButton2", .Parent = "Panel35", .Left = 70,
       .Top = 3, .Width = 55, .Height = kRadioHeight, .Caption = "DVD", .Style = kText},
      {.Kind = Kind::RadioButton, .Name = "RadioButton3", .Parent = "Panel35", .Left = 134,
       .Top = 3, .Width = 60, .Height = kRadioHeight, .Caption = "AUTO", .Style = kText,
       .Checked = true},
      {.Kind = Kind::Button, .Name = "Button39", .Parent = "Panel24", .Left = 220, .Top = 264,
       .Width = kButtonWidth, .Height = kButtonHeight, .Caption = "Create",
       .OnClick = "Button39Click", .OnEnter = "Button39Click"},
      {.Kind = Kind::Button, .Name = "Button40", .Parent = "Panel24", .Left = 312, .Top = 264,
       .Width = kButtonWidth, .Height = kButtonHeight, .Caption = "Cancel",
       .OnClick = "Button40Click"},
      {.Kind = Kind::ComboBoxEx, .Name = "ComboBoxEx2", .Parent = "Panel24", .Left = 8, .Top = 42,
       .Width = kDriveListWidth, .Height = kDriveListHeight, .OnClick = "ComboBoxEx2Click",
       .DropDownCount = kDriveRows},
      {.Kind = Kind::ComboBoxEx, .Name = "ComboBoxEx3", .Parent = "Panel24", .Left = 8, .Top = 178,
       .Width = kDriveListWidth, .Height = kDriveListHeight, .OnClick = "ComboBoxEx3Click",
       .DropDownCount = kDriveRows},
      {.Kind = Kind::Button, .Name = "Button56", .Parent = "Panel24", .Left = 126, .Top = 44,
       .Width = kReloadWidth, .Height = kReloadHeight, .Caption = kReloadCaption,
       .Hint = kReloadHint, .OnClick = "Button56Click"},
      {.Kind = Kind::Label, .Name = "Label91", .Parent = "Panel24", .Left = 160, .Top = 230,
       .Width = 60, .Height = kLabelHeight, .Caption = "Free space:", .Style = kText},
      {.Kind = Kind::Label, .Name = "Label92", .Parent = "Panel24", .Left = 224, .Top = 230,
       .Width = 70, .Height = kLabelHeight, .Style = kValue},
      {.Kind = Kind::Label, .Name = "Label89", .Parent = "Panel24", .Left = 300, .Top = 230,
       .Width = 40, .Height = kLabelHeight, .Caption = "Selec.:", .Style = kText},
      {.Kind = Kind::Label, .Name = "Label93", .Parent = "Panel24", .Left = 342, .Top = 230,
       .Width = 56, .Height = kLabelHeight, .Style = kValue},
      {.Kind = Kind::Label, .Name = "Label90", .Parent = "Panel24", .Left = 160, .Top = 246,
       .Width = 60, .Height = kLabelHeight, .Caption = "Total Spc.:", .Style = kText},
      {.Kind = Kind::Label, .Name = "Label94", .Parent = "Panel24", .Left = 224, .Top = 246,
       .Width = 70, .Height = kLabelHeight, .Style = kValue},

      // NoSpacePanel.
      {.Kind = Kind::Panel, .Name = "Panel36", .Left = 91, .Top = 106, .Width = 319, .Height = 73,
       .Visible = false, .Style = kPrompt},
      {.Kind = Kind::Label, .Name = "Label95", .Parent = "Panel36", .Left = 8, .Top = 12,
       .Width = 303, .Height = kTitleHeight,
       .Caption = "There is not enough space in selected drive.", .Style = kCentredText},

      // OverwritePrompt.
      {.Kind = Kind::Panel, .Name = "Panel37", .Left = 84, .Top = 94, .Width = 335, .Height = 83,
       .Visible = false, .Style = kPrompt},
      {.Kind = Kind::Label, .Name = "Label109", .Parent = "Panel37", .Left = 8, .Top = 6,
       .Width = 319, .Height = kTitleHeight, .Caption = "Warning !", .Style = kTitle},

      // NoticePanel: the message is its own caption, empty until a notice shows.
      {.Kind = Kind::Panel, .Name = "Panel18", .Left = 71, .Top = 98, .Width = 357, .Height = 89,
       .Visible = false, .Style = kNotice},
      {.Kind = Kind::Label, .Name = "Label110", .Parent = "Panel18", .Left = 8, .Top = 6,
       .Width = 341, .Height = kTitleHeight, .Caption = "NOTICE", .Style = kTitle},
      {.Kind = Kind::Button, .Name = "Button27", .Parent = "Panel18", .Left = 141, .Top = 64,
       .Width = kButtonWidth, .Height = kButtonHeight, .Caption = "Close",
       .OnClick = "Button27Click"},

      // TestedGamesPanel.
      {.Kind = Kind::Panel, .Name = "Panel16", .Left = 14, .Top = 19, .Width = 472, .Height = 271,
       .Visible = false, .Style = kDialog},
      {.Kind = Kind::Panel, .Name = "Panel17", .Parent = "Panel16", .Left = 8, .Top = kStripTop,
       .Width = 456, .Height = kStripHeight,
       .Caption = "Some games tested. Write HERE your results and create your own list.",
       .Style = kStrip},

      // TestedEntryDialog.
      {.Kind = Kind::Panel, .Name = "Panel38", .Left = 101, .Top = 81, .Width = 300, .Height = 130,
       .Visible = false, .Style = kPrompt},
      {.Kind = Kind::Panel, .Name = "Panel39", .Parent = "Panel38", .Left = 75, .Top = kStripTop,
       .Width = 150, .Height = kStripHeight, .Caption = "Add games to list", .Style = kStrip},

      // OpenListDialog.
      {.Kind = Kind::Panel, .Name = "Panel5", .Left = 91, .Top = 50, .Width = 321, .Height = 217,
       .Visible = false, .Style = kDialog},
      {.Kind = Kind::Panel, .Name = "Panel1", .Parent = "Panel5", .Left = 118, .Top = kStripTop,
       .Width = 81, .Height = kStripHeight, .Caption = "Open", .Style = kStrip},
      {.Kind = Kind::Label, .Name = "Label24", .Parent = "Panel5", .Left = 10, .Top = 21,
       .Width = 60, .Height = kLabelHeight, .Caption = "Directory: ", .Style = kText},
      {.Kind = Kind::ComboBoxEx, .Name = "ComboBoxEx1", .Parent = "Panel5", .Left = 8, .Top = 35,
       .Width = kDriveListWidth, .Height = kDriveListHeight, .OnClick = "ComboBoxEx1Click",
       .DropDownCount = kDriveRows},
      {.Kind = Kind::Button, .Name = "Button53", .Parent = "Panel5", .Left = 126, .Top = 37,
       .Width = kReloadWidth, .Height = kReloadHeight, .Caption = kReloadCaption,
       .Hint = kReloadHint, .OnClick = "Button53Click"},
      {.Kind = Kind::DirectoryListBox, .Name = "DirectoryListBox2", .Parent = "Panel5", .Left = 8,
       .Top = 59, .Width = kDirectoryListWidth, .Height = 114,
       .OnChange = "DirectoryListBox2Change", .Link = "FileListBox1"},
      {.Kind = Kind::Label, .Name = "Label20", .Parent = "Panel5", .Left = 182, .Top = 42,
       .Width = 70, .Height = kLabelHeight, .Caption = "File to load:", .Style = kText},
      {.Kind = Kind::FileListBox, .Name = "FileListBox1", .Parent = "Panel5", .Left = 162,
       .Top = 59, .Width = 146, .Height = 92, .Mask = "ul.cfg"},
      {.Kind = Kind::FilterComboBox, .Name = "FilterComboBox1", .Parent = "Panel5", .Left = 162,
       .Top = 152, .Width = 146, .Height = 21, .Filter = "File (ul.cfg)|ul.cfg",
       .Link = "FileListBox1"},
      {.Kind = Kind::Button, .Name = "Button19", .Parent = "Panel5", .Left = 77, .Top = 186,
       .Width = kButtonWidth, .Height = kButtonHeight, .Caption = "Load",
       .OnClick = "Button19Click"},
      {.Kind = Kind::Button, .Name = "Button20", .Parent = "Panel5", .Left = 163, .Top = 186,
       .Width = kButtonWidth, .Height = kButtonHeight, .Caption = "Cancel",
       .OnClick = "Button20Click"},

      // TestedDeletePrompt: its own caption shows the entry to delete.
      {.Kind = Kind::Panel, .Name = "Panel19", .Left = 81, .Top = 95, .Width = 337, .Height = 97,
       .Visible = false, .Style = kPrompt},
      {.Kind = Kind::Label, .Name = "Label111", .Parent = "Panel19", .Left = 8, .Top = 6,
       .Width = 321, .Height = kTitleHeight, .Caption = "Warning !", .Style = kTitle},

      // HistoryPanel, with the empty-history note above its list.
      {.Kind = Kind::Panel, .Name = "Panel10", .Left = 18, .Top = 20, .Width = 464, .Height = 255,
       .Visible = false, .Style = kDialog},
      {.Kind = Kind::Label, .Name = "Label69", .Parent = "Panel10", .Left = 8, .Top = 4,
       .Width = 448, .Height = kTitleHeight, .Caption = "COPYING HISTORIAL", .Style = kTitle},
      {.Kind = Kind::ListBox, .Name = "ListBox5", .Parent = "Panel10", .Left = 8, .Top = 24,
       .Width = 448, .Height = 140, .OnClick = "ListBox5Click", .OnDblClick = "ListBox5DblClick",
       .MultiSelect = true},
      {.Kind = Kind::Panel, .Name = "Panel42", .Parent = "Panel10", .Left = 132, .Top = 80,
       .Width = 200, .Height = 28, .Caption = "Empty Historial. Option Close", .Visible = false,
       .Style = kPrompt},

      // SelectionDialog: the four choices form one group, top to bottom.
      {.Kind = Kind::Panel, .Name = "Panel45", .Left = 94, .Top = 80, .Width = 313, .Height = 137,
       .Visible = false, .Style = kDialog},
      {.Kind = Kind::Label, .Name = "Label118", .Parent = "Panel45", .Left = 8, .Top = 6,
       .Width = 297, .Height = kTitleHeight, .Caption = "Do you wish to select ?", .Style = kTitle},
      {.Kind = Kind::RadioButton, .Name = "RadioButton8", .Parent = "Panel45", .Left = 40,
       .Top = 30, .Width = 233, .Height = kRadioHeight, .Caption = "All the games in OK status",
       .Style = kText, .Checked = true},
      {.Kind = Kind::RadioButton, .Name = "RadioButton7", .Parent = "Panel45", .Left = 40,
       .Top = 48, .Width = 233, .Height = kRadioHeight, .Caption = "All the games in BAD status",
       .Style = kText},
      {.Kind = Kind::RadioButton, .Name = "RadioButton9", .Parent = "Panel45", .Left = 40,
       .Top = 66, .Width = 233, .Height = kRadioHeight, .Caption = "Invert selection.",
       .Style = kText},
      {.Kind = Kind::RadioButton, .Name = "RadioButton10", .Parent = "Panel45", .Left = 40,
       .Top = 84, .Width = 233, .Height = kRadioHeight, .Caption = "All the games", .Style = kText},
      {.Kind = Kind::Button, .Name = "Button59", .Parent = "Panel45", .Left = 70, .Top = 110,
       .Width = kButtonWidth, .Height = kButtonHeight, .Caption = "Select",
       .OnClick = "Button59Click"},
      {.Kind = Kind::Button, .Name = "Button60", .Parent = "Panel45", .Left = 168, .Top = 110,
       .Width = kButtonWidth, .Height = kButtonHeight, .Caption = "Cancel",
       .OnClick = "Button60Click"},

      // RecoverDialog.
      {.Kind = Kind::Panel, .Name = "Panel40", .Left = 98, .Top = 50, .Width = 307, .Height = 209,
       .Visible = false, .Style = kDialog},
      {.Kind = Kind::Panel, .Name = "Panel41", .Parent = "Panel40", .Left = 93, .Top = kStripTop,
       .Width = 121, .Height = kStripHeight, .Caption = "Recover games", .Style = kStrip},
      {.Kind = Kind::ComboBoxEx, .Name = "ComboBoxEx6", .Parent = "Panel40", .Left = 8, .Top = 42,
       .Width = kDriveListWidth, .Height = kDriveListHeight, .OnClick = "ComboBoxEx6Click",
       .DropDownCount = kDriveRows},
      {.Kind = Kind::Button, .Name = "Button61", .Parent = "Panel40", .Left = 126, .Top = 44,
       .Width = kReloadWidth, .Height = kReloadHeight, .Caption = kReloadCaption,
       .Hint = kReloadHint, .OnClick = "Button61Click"},
      {.Kind = Kind::DirectoryListBox, .Name = "DirectoryListBox6", .Parent = "Panel40", .Left = 8,
       .Top = 66, .Width = kDirectoryListWidth, .Height = 110, .OnClick = "DirectoryListBox6Click",
       .OnChange = "DirectoryListBox6Change"},

      // RecoverProgressPanel.
      {.Kind = Kind::Panel, .Name = "Panel43", .Left = 92, .Top = 50, .Width = 318, .Height = 185,
       .Visible = false, .Style = kDialog},
      {.Kind = Kind::Panel, .Name = "Panel44", .Parent = "Panel43", .Left = 98, .Top = kStripTop,
       .Width = 121, .Height = kStripHeight, .Caption = "Recovering games...", .Style = kStrip},

      // LoadOfferPrompt.
      {.Kind = Kind::Panel, .Name = "Panel47", .Left = 102, .Top = 106, .Width = 297, .Height = 73,
       .Visible = false, .Style = kPrompt},
      {.Kind = Kind::Label, .Name = "Label124", .Parent = "Panel47", .Left = 8, .Top = 26,
       .Width = 281, .Height = kTitleHeight,
       .Caption = "Do you wish to load file ul.cfg to memory ?", .Style = kCentredText},

      // GeneralInfoPanel: MEMORY on the left, DISC on the right.
      {.Kind = Kind::Panel, .Name = "Panel48", .Left = 90, .Top = 51, .Width = 322, .Height = 188,
       .Visible = false, .Style = kDialog},
      {.Kind = Kind::Panel, .Name = "Panel49", .Parent = "Panel48", .Left = 86, .Top = kStripTop,
       .Width = 150, .Height = kStripHeight, .Caption = "General information", .Style = kStrip},
      {.Kind = Kind::Label, .Name = "Label128", .Parent = "Panel48", .Left = 10, .Top = 30,
       .Width = 60, .Height = kLabelHeight, .Caption = "MEMORY", .Style = kBoldText},
      {.Kind = Kind::Label, .Name = "Label136", .Parent = "Panel48", .Left = 170, .Top = 30,
       .Width = 32, .Height = kLabelHeight, .Caption = "DISC", .Style = kBoldText},
      {.Kind = Kind::Label, .Name = "Label137", .Parent = "Panel48", .Left = 204, .Top = 30,
       .Width = 60, .Height = kLabelHeight, .Style = kValue},
      {.Kind = Kind::Label, .Name = "Label129", .Parent = "Panel48", .Left = 10, .Top = 44,
       .Width = 302, .Height = kLabelHeight,
       .Caption = "-------------------------------------------------------------------------------",
       .Style = kText},
      {.Kind = Kind::Label, .Name = "Label126", .Parent = "Panel48", .Left = 10, .Top = 60,
       .Width = 96, .Height = kLabelHeight, .Caption = "Games status OK:", .Style = kText},
      {.Kind = Kind::Label, .Name = "Label131", .Parent = "Panel48", .Left = 110, .Top = 60,
       .Width = 50, .Height = kLabelHeight, .Caption = "0", .Style = kValue},
      {.Kind = Kind::Label, .Name = "Label127", .Parent = "Panel48", .Left = 10, .Top = 78,
       .Width = 96, .Height = kLabelHeight, .Caption = "Games status BAD:", .Style = kText},
      {.Kind = Kind::Label, .Name = "Label132", .Parent = "Panel48", .Left = 110, .Top = 78,
       .Width = 50, .Height = kLabelHeight, .Caption = "0", .Style = kValue},
      {.Kind = Kind::Label, .Name = "Label130", .Parent = "Panel48", .Left = 10, .Top = 96,
       .Width = 96, .Height = kLabelHeight, .Caption = "Total:", .Style = kText},
      {.Kind = Kind::Label, .Name = "Label133", .Parent = "Panel48", .Left = 110, .Top = 96,
       .Width = 50, .Height = kLabelHeight, .Caption = "0", .Style = kValue},
      {.Kind = Kind::Label, .Name = "Label134", .Parent = "Panel48", .Left = 170, .Top = 60,
       .Width = 90, .Height = kLabelHeight, .Caption = "Used sp in game:", .Style = kText},
      {.Kind = Kind::Label, .Name = "Label139", .Parent = "Panel48", .Left = 262, .Top = 60,
       .Width = 55, .Height = kLabelHeight, .Caption = "0", .Style = kValue},
      {.Kind = Kind::Label, .Name = "Label135", .Parent = "Panel48", .Left = 170, .Top = 78,
       .Width = 90, .Height = kLabelHeight, .Caption = "Free space:", .Style = kText},
      {.Kind = Kind::Label, .Name = "Label140", .Parent = "Panel48", .Left = 262, .Top = 78,
       .Width = 55, .Height = kLabelHeight, .Caption = "0", .Style = kValue},
      {.Kind = Kind::Label, .Name = "Label138", .Parent = "Panel48", .Left = 170, .Top = 96,
       .Width = 90, .Height = kLabelHeight, .Caption = "Total size:", .Style = kText},
      {.Kind = Kind::Label, .Name = "Label141", .Parent = "Panel48", .Left = 262, .Top = 96,
       .Width = 55, .Height = kLabelHeight, .Caption = "0", .Style = kValue},
      {.Kind = Kind::ComboBoxEx, .Name = "ComboBoxEx7", .Parent = "Panel48", .Left = 10, .Top = 124,
       .Width = 145, .Height = kDriveListHeight, .Caption = "Included reg.",
       .Hint = "Regiones incluidas en los juegos.", .OnClick = "ComboBoxEx7Click",
       .DropDownCount = kRegionRows},
      {.Kind = Kind::Button, .Name = "Button64", .Parent = "Panel48", .Left = 123, .Top = 158,
       .Width = kButtonWidth, .Height = kButtonHeight, .Caption = "Close",
       .OnClick = "Button64Click"},
  };
  // clang-format on
}

}  // namespace resources
