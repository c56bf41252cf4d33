// The main window proper. Positions are client pixels; controls inside a panel are placed
// relative to it.
#include <utility>

#include "resources/form_parts.h"
#include "resources/looks.h"

namespace resources {

namespace {

using ui::Kind;
using namespace looks;

// Shared by the five column heading buttons so that they form one row. Their lefts and widths
// leave one pixel between neighbours: Button4 ends at 4 + 265 = 269 and Button3 starts at 270. A
// change to one width therefore means shifting the buttons to its right.
constexpr int kHeaderTop = 62;
// The header ends at 62 + 19 = 81 while ListBox1 starts at 80, so the two share one pixel row. The
// list comes later in the table and covers that row once it is shown.
constexpr int kHeaderHeight = 19;
// The four button columns start at 18, 99, 180 and 261, a step of 81, which leaves 14 pixels
// between buttons. The last one ends at 261 + 67 = 328, inside Panel11, whose right edge is 9 +
// 325 = 334.
constexpr int kMainButtonWidth = 67;
constexpr int kMainButtonHeight = 18;
// Counted from the top of the form, not of Panel11, because the buttons name no parent. Panel11
// starts at 261, so the first row sits 6 pixels below its edge.
constexpr int kMainButtonRow1 = 267;
// The first row ends at 267 + 18 = 285, which leaves a gap of 7. This row ends at 310, 5 pixels
// above Panel11's lower edge at 261 + 54 = 315; a taller button has to fit both distances.
constexpr int kMainButtonRow2 = 292;
// Relative to Panel6, which is 17 high: a label of kLabelHeight 13 then has 2 pixels above it and
// 2 below.
constexpr int kStatusTextTop = 2;
constexpr int kLegendTextLeft = 6;
// Together with the left margin of 6 this reaches 146 of Panel23's 151 pixels. The three legend
// lines stand 15 apart (6, 21, 36), and the last ends at 36 + 13 = 49 of 54.
constexpr int kLegendTextWidth = 140;

// The fixed font is needed for more than looks: a game line is one string whose columns are made
// by padding with spaces, such as the name to 32 characters, so status, type and size line up only
// when all characters are equally wide.
constexpr ui::Look kGamesList = {
    .Color = kSkyBlue, .FontColor = kBlack, .Border = false, .FixedFont = true};
// Colours the strip of Panel6 only. The labels on it bring their own looks, kText for a caption
// and kBoldText for its value.
constexpr ui::Look kStatusLine = {.Color = kNavy, .FontColor = kWhite};
// Sets nothing but the border, so Panel11 is merely a frame behind the main buttons. They are not
// its children: moving or hiding the panel does not take them along by way of a parent.
constexpr ui::Look kPlainPanel = {.Border = true};
constexpr ui::Look kLegend = {.Color = kNavy, .FontColor = kWhite, .Border = true};

}  // namespace

// The order of the entries is the stacking order, so Panel11 has to stay ahead of the main buttons
// or it would cover them. An entry without Parent lies on the form; one with a Parent uses that
// control's coordinates, and here the parent is listed first. Fields left out keep the defaults of
// ControlDescription, and those given must follow its declaration order, for example Enabled,
// Style, OnClick, ShortCut. Handlers are plain strings resolved when the form is built, so the
// compiler does not notice a misspelt one. The main buttons and some menu items start disabled,
// and ListBox1 starts hidden.
std::vector<ControlDescription> DescribeMainWindow() {
  // Kept as a table, one control per entry.
  // clang-format off
  return {
      // Drawn unscaled from its top-left corner; the first control, so everything lies above it.
      {.Kind = Kind::Image, .Name = "Image1", .Left = 0, .Top = -5, .Width = 500, .Height = 329,
       .Background = true},

      // The header above the games list.
      {.Kind = Kind::Button, .Name = "Button4", .Left = 4, .Top = kHeaderTop, .Width = 265,
       .Height = kHeaderHeight, .Caption = "Games dir.    ", .Hint = "Games directory.",
       .Style = kBoldHand},
      {.Kind = Kind::Button, .Name = "Button3", .Left = 270, .Top = kHeaderTop, .Width = 41,
       .Height = kHeaderHeight, .Caption = "Status", .Hint = "Game status.", .Style = kBoldHand},
      {.Kind = Kind::Button, .Name = "Button5", .Left = 312, .Top = kHeaderTop, .Width = 35,
       .Height = kHeaderHeight, .Caption = "Type", .Hint = "Media type CD/DVD.",
       .Style = kBoldHand},
      {.Kind = Kind::Button, .Name = "Button8", .Left = 348, .Top = kHeaderTop, .Width = 42,
       .Height = kHeaderHeight, .Caption = "Size/G", .Hint = "Size in Gbytes.", .Style = kBoldHand},
      {.Kind = Kind::Button, .Name = "Button6", .Left = 391, .Top = kHeaderTop, .Width = 105,
       .Height = kHeaderHeight, .Caption = "Region_code", .Hint = "Game region and code.",
       .Style = kBoldHand},

      {.Kind = Kind::ListBox, .Name = "ListBox1", .Left = 4, .Top = 80, .Width = 491, .Height = 138,
       .Visible = false, .Style = kGamesList, .OnClick = "ListBox1Click", .MultiSelect = true},

      // The status line: four captions, each followed by its value.
      {.Kind = Kind::Panel, .Name = "Panel6", .Left = 4, .Top = 218, .Width = 491, .Height = 17,
       .Style = kStatusLine},
      {.Kind = Kind::Label, .Name = "Label2", .Parent = "Panel6", .Left = 4, .Top = kStatusTextTop,
       .Width = 52, .Height = kLabelHeight, .Caption = "Disk Spc.:", .Style = kText},
      {.Kind = Kind::Label, .Name = "Label9", .Parent = "Panel6", .Left = 58, .Top = kStatusTextTop,
       .Width = 62, .Height = kLabelHeight, .Caption = "0", .Style = kBoldText},
      {.Kind = Kind::Label, .Name = "Label4", .Parent = "Panel6", .Left = 124,
       .Top = kStatusTextTop, .Width = 70, .Height = kLabelHeight, .Caption = "Spc.Seleted: ",
       .Style = kText},
      {.Kind = Kind::Label, .Name = "Label8", .Parent = "Panel6", .Left = 196,
       .Top = kStatusTextTop, .Width = 58, .Height = kLabelHeight, .Caption = "0",
       .Style = kBoldText},
      {.Kind = Kind::Label, .Name = "Label3", .Parent = "Panel6", .Left = 258,
       .Top = kStatusTextTop, .Width = 48, .Height = kLabelHeight, .Caption = "Selected:",
       .Style = kText},
      {.Kind = Kind::Label, .Name = "Label7", .Parent = "Panel6", .Left = 308,
       .Top = kStatusTextTop, .Width = 44, .Height = kLabelHeight, .Caption = "0",
       .Style = kBoldText},
      {.Kind = Kind::Label, .Name = "Label1", .Parent = "Panel6", .Left = 356,
       .Top = kStatusTextTop, .Width = 64, .Height = kLabelHeight, .Caption = "Total games:",
       .Style = kText},
      {.Kind = Kind::Label, .Name = "Label5", .Parent = "Panel6", .Left = 422,
       .Top = kStatusTextTop, .Width = 60, .Height = kLabelHeight, .Caption = "0",
       .Style = kBoldText},

      {.Kind = Kind::Panel, .Name = "Panel20", .Left = 121, .Top = 242, .Width = 101, .Height = 14,
       .Caption = "Options", .Style = kStrip},
      {.Kind = Kind::Panel, .Name = "Panel29", .Left = 381, .Top = 242, .Width = 73, .Height = 14,
       .Caption = "Leyend", .Style = kStrip},
      {.Kind = Kind::Panel, .Name = "Panel11", .Left = 9, .Top = 261, .Width = 325, .Height = 54,
       .Style = kPlainPanel},

      {.Kind = Kind::Panel, .Name = "Panel23", .Left = 342, .Top = 261, .Width = 151, .Height = 54,
       .Style = kLegend},
      {.Kind = Kind::Label, .Name = "Label53", .Parent = "Panel23", .Left = kLegendTextLeft,
       .Top = 6, .Width = kLegendTextWidth, .Height = kLabelHeight,
       .Caption = "(*)- Incorrect Size Vs Type.", .Style = kText},
      {.Kind = Kind::Label, .Name = "Label54", .Parent = "Panel23", .Left = kLegendTextLeft,
       .Top = 21, .Width = kLegendTextWidth, .Height = kLabelHeight,
       .Caption = "(Unkn)- Size unknown.", .Style = kText},
      {.Kind = Kind::Label, .Name = "Label55", .Parent = "Panel23", .Left = kLegendTextLeft,
       .Top = 36, .Width = kLegendTextWidth, .Height = kLabelHeight,
       .Caption = "(BAD)- Damaged game. ", .Style = kText},

      // Working lists that the user never sees.
      {.Kind = Kind::ListBox, .Name = "ListBox6", .Left = 548, .Top = 12, .Width = 121,
       .Height = 97, .Visible = false},
      {.Kind = Kind::ListBox, .Name = "ListBox7", .Left = 520, .Top = 24, .Width = 121,
       .Height = 97},

      // The eight main buttons lie on the form, over the button area.
      {.Kind = Kind::Button, .Name = "Button1", .Left = 18, .Top = kMainButtonRow1,
       .Width = kMainButtonWidth, .Height = kMainButtonHeight, .Caption = "Copy/Move",
       .Hint = "Copy/Move selected games to disk.", .Enabled = false, .Style = kBoldHand,
       .OnClick = "Button1Click"},
      {.Kind = Kind::Button, .Name = "Button7", .Left = 99, .Top = kMainButtonRow1,
       .Width = kMainButtonWidth, .Height = kMainButtonHeight, .Caption = "Sort",
       .Hint = "Sort games in memory and disk.", .Enabled = false, .Style = kBoldHand,
       .OnClick = "Button7Click"},
      {.Kind = Kind::Button, .Name = "Button9", .Left = 180, .Top = kMainButtonRow1,
       .Width = kMainButtonWidth, .Height = kMainButtonHeight, .Caption = "Delete",
       .Hint = "Delete games selected in memory and disk.", .Enabled = false, .Style = kBoldHand,
       .OnClick = "Button9Click"},
      {.Kind = Kind::Button, .Name = "Button36", .Left = 261, .Top = kMainButtonRow1,
       .Width = kMainButtonWidth, .Height = kMainButtonHeight, .Caption = "To ISO",
       .Hint = "Convert selected games to ISO.", .Enabled = false, .Style = kBoldHand,
       .OnClick = "Button36Click"},
      {.Kind = Kind::Button, .Name = "Button21", .Left = 18, .Top = kMainButtonRow2,
       .Width = kMainButtonWidth, .Height = kMainButtonHeight, .Caption = "Selection",
       .Hint = "Select games in memory", .Enabled = false, .Style = kBoldHand,
       .OnClick = "Button21Click"},
      {.Kind = Kind::Button, .Name = "Button35", .Left = 99, .Top = kMainButtonRow2,
       .Width = kMainButtonWidth, .Height = kMainButtonHeight, .Caption = "Rename",
       .Hint = "Rename game selected.", .Enabled = false, .Style = kBoldHand,
       .OnClick = "Button35Click"},
      {.Kind = Kind::Button, .Name = "Button10", .Left = 180, .Top = kMainButtonRow2,
       .Width = kMainButtonWidth, .Height = kMainButtonHeight, .Caption = "Rest. Spc.",
       .Hint = "Restore lost space in disk.", .Enabled = false, .Style = kBoldHand,
       .OnClick = "Button10Click"},
      {.Kind = Kind::Button, .Name = "Button12", .Left = 261, .Top = kMainButtonRow2,
       .Width = kMainButtonWidth, .Height = kMainButtonHeight, .Caption = "Reload",
       .Hint = "Reload ul.cfg to memory.", .Enabled = false, .Style = kBoldHand,
       .OnClick = "Button12Click"},

      // The main menu: the menus lie on the form, their items inside them.
      {.Kind = Kind::MenuItem, .Name = "File1", .Caption = "File"},
      {.Kind = Kind::MenuItem, .Name = "Opendriver1", .Parent = "File1",
       .Caption = "Open games list", .OnClick = "Opendriver1Click", .ShortCut = "Ctrl+A"},
      {.Kind = Kind::MenuItem, .Name = "ConvertirISOajuego1", .Parent = "File1",
       .Caption = "Open ISO to create game(s)", .OnClick = "ConvertirISOajuego1Click",
       .ShortCut = "Ctrl+J"},
      {.Kind = Kind::MenuItem, .Name = "Close1", .Parent = "File1", .Caption = "Close ul.cfg",
       .Enabled = false, .OnClick = "Close1Click", .ShortCut = "Ctrl+C"},
      {.Kind = Kind::MenuItem, .Name = "Exit1", .Parent = "File1", .Caption = "Exit",
       .OnClick = "Exit1Click", .ShortCut = "Ctrl+S"},
      {.Kind = Kind::MenuItem, .Name = "Utiles1", .Caption = "Utils"},
      {.Kind = Kind::MenuItem, .Name = "Recuperarjuegos1", .Parent = "Utiles1",
       .Caption = "Recover games", .OnClick = "Recuperarjuegos1Click", .ShortCut = "Ctrl+R"},
      {.Kind = Kind::MenuItem, .Name = "Historialdecopiado1", .Parent = "Utiles1",
       .Caption = "Copying Historial", .Enabled = false, .OnClick = "Historialdecopiado1Click",
       .ShortCut = "Ctrl+H"},
      {.Kind = Kind::MenuItem, .Name = "Informegeneral1", .Parent = "Utiles1",
       .Caption = "General information", .Enabled = false, .OnClick = "Informegeneral1Click",
       .ShortCut = "Ctrl+G"},
      {.Kind = Kind::MenuItem, .Name = "Help1", .Caption = "Help"},
      {.Kind = Kind::MenuItem, .Name = "About1", .Parent = "Help1", .Caption = "Help",
       .OnClick = "About1Click", .ShortCut = "F1"},
      {.Kind = Kind::MenuItem, .Name = "About2", .Parent = "Help1", .Caption = "About the progam",
       .OnClick = "About2Click"},
      {.Kind = Kind::MenuItem, .Name = "ListadeJuegosCompatibles1", .Parent = "Help1",
       .Caption = "Some games tested", .OnClick = "ListadeJuegosCompatibles1Click",
       .ShortCut = "F2"},
  };
  // clang-format on
}

// Builds the description on the first call and hands out the same object afterwards, so callers
// may keep the reference or pointers into Controls while the program runs.
const FormDescription& MainFormDescription() {
  // The lambda is called on the spot, which lets the object be const although its control list is
  // put together in two steps. Initialization of a local static runs once, even when several
  // threads arrive together.
  static const FormDescription description = [] {
    // The client size and the table depend on each other. Image1 ends at -5 + 329 = 324, exactly
    // the client height. ListBox7 is not marked invisible; it stays out of sight because its left,
    // 520, lies beyond the width of 500, so a wider form would reveal it.
    FormDescription form{.Name = "Form1",
                         .Caption = "Kelvane ver 1.02 (English)",
                         .ClientWidth = 500,
                         .ClientHeight = 324,
                         .Controls = DescribeMainWindow()};
    // The dialog panels come last: every one of them lies above the games list and the buttons.
    std::vector<ControlDescription> panels = DescribeDialogPanels();
    // Appending keeps the order within both halves: the main window gives 46 entries, so the first
    // dialog entry gets index 46. Parents are referred to by name, not by index or address, so
    // growing the vector breaks no link. The elements of panels are moved from and not used again.
    form.Controls.insert(form.Controls.end(), std::make_move_iterator(panels.begin()),
                         std::make_move_iterator(panels.end()));
    return form;
  }();
  return description;
}

}  // namespace resources
