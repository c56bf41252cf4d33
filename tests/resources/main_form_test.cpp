// The main window proper as its description builds it: header, games list, status line, legend,
// the eight main buttons, the menu, and the fields that the window class binds by name.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/ui/controls.h"
#include "platform/ui/list_box.h"
#include "resources/form_description.h"
#include "tests/resources/built_main_form.h"

namespace {

// Both numbers are compared with the form's own size and then serve as the limits in the client
// area test at the end, so a change of the form's size has to be made here too.
constexpr int kClientWidth = 500;
constexpr int kClientHeight = 324;

BuiltMainForm& Built() {
  return BuiltMainForm::Get();
}

TEST(MainFormTest, WindowHasItsCaptionAndClientSize) {
  ui::Form& form = Built().Form();
  EXPECT_EQ(form.Name, "Form1");
  EXPECT_EQ(form.Caption, "Kelvane ver 1.02 (English)");
  EXPECT_EQ(form.Width, kClientWidth);
  EXPECT_EQ(form.Height, kClientHeight);
}

TEST(MainFormTest, BackgroundImageHoldsTheEmbeddedPicture) {
  auto& image = Built().Find<ui::Image>("Image1");
  EXPECT_EQ(image.Parent, &Built().Form());
  EXPECT_EQ(image.Jpeg, kBackgroundJpeg);
  EXPECT_EQ(image.JpegSize, kBackgroundJpegSize);
  EXPECT_EQ(image.Left, 0);
  // The picture starts five pixels above the client area and is 329 high, so its lower edge falls
  // at -5 + 329 = 324, the client height.
  EXPECT_EQ(image.Top, -5);
  EXPECT_EQ(image.Width, 500);
  EXPECT_EQ(image.Height, 329);
  // The first control, so that everything else lies above it.
  EXPECT_EQ(Built().Form().Components().front().get(), &image);
}

// Holds what differs between the header buttons; the Top of 62 and the Height of 19 that they
// share are checked in the loop. Each button starts one pixel after the one before ends: Button4
// covers 4 + 265 = 269 and Button3 begins at 270.
struct HeaderCase {
  const char* Name;
  int Left;
  int Width;
  const char* Caption;
  const char* Hint;
};

TEST(MainFormTest, HeaderButtonsAreBoldWithHandCursorAndNoAction) {
  const HeaderCase cases[] = {
      {"Button4", 4, 265, "Games dir.    ", "Games directory."},
      {"Button3", 270, 41, "Status", "Game status."},
      {"Button5", 312, 35, "Type", "Media type CD/DVD."},
      {"Button8", 348, 42, "Size/G", "Size in Gbytes."},
      {"Button6", 391, 105, "Region_code", "Game region and code."},
  };
  for (const HeaderCase& c : cases) {
    // The checks in the loop are the same lines for each case, so the trace adds the button's name
    // to a failure message.
    SCOPED_TRACE(c.Name);
    auto& button = Built().Find<ui::Button>(c.Name);
    EXPECT_EQ(button.Left, c.Left);
    EXPECT_EQ(button.Top, 62);
    EXPECT_EQ(button.Width, c.Width);
    EXPECT_EQ(button.Height, 19);
    EXPECT_EQ(button.Caption, c.Caption);
    EXPECT_EQ(button.Hint, c.Hint);
    EXPECT_TRUE(button.Style.Bold);
    EXPECT_TRUE(button.Style.HandCursor);
    // An OnClick with nothing bound converts to false, which is how a button without an action
    // shows itself.
    EXPECT_FALSE(button.OnClick);
  }
}

TEST(MainFormTest, GamesListIsHiddenMultiSelectFixedPitchOnSkyBlue) {
  auto& list = Built().Find<ui::ListBox>("ListBox1");
  EXPECT_EQ(list.Type, ui::Kind::ListBox);
  EXPECT_EQ(list.Left, 4);
  // With a height of 138 the list ends at 80 + 138 = 218, exactly where the status line panel
  // begins.
  EXPECT_EQ(list.Top, 80);
  EXPECT_EQ(list.Width, 491);
  EXPECT_EQ(list.Height, 138);
  EXPECT_FALSE(list.Visible);
  EXPECT_TRUE(list.MultiSelect);
  EXPECT_TRUE(list.Style.FixedFont);
  EXPECT_FALSE(list.Style.Border);
  EXPECT_EQ(list.Style.FontColor, 0x000000);
  EXPECT_EQ(list.Style.Color, 0x87CEEB);
  EXPECT_EQ(list.Count(), 0);
  EXPECT_EQ(list.Hint, "");
  // HandlerName turns the bound OnClick back into the name from the description, so the binding
  // can be compared as text.
  EXPECT_EQ(Built().HandlerName(list.OnClick), "ListBox1Click");
}

TEST(MainFormTest, StatusLineShowsFourCaptionsEachFollowedByItsBoldValue) {
  auto& panel = Built().Find<ui::Panel>("Panel6");
  EXPECT_EQ(panel.Left, 4);
  EXPECT_EQ(panel.Top, 218);
  EXPECT_EQ(panel.Width, 491);
  EXPECT_EQ(panel.Height, 17);
  // Captions and values alternate, and the loop relies on it: an even index is a caption and an
  // odd index is its value. A new label must come in as a pair, and the pairs must stay in order
  // from left to right.
  const std::vector<std::pair<const char*, const char*>> labels = {
      {"Label2", "Disk Spc.:"}, {"Label9", "0"}, {"Label4", "Spc.Seleted: "}, {"Label8", "0"},
      {"Label3", "Selected:"},  {"Label7", "0"}, {"Label1", "Total games:"},  {"Label5", "0"},
  };
  // Carries the right edge of the previous label from one round to the next. Starting at 0 also
  // demands that the first label does not begin left of the panel.
  int right = 0;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    SCOPED_TRACE(labels[i].first);
    auto& label = Built().Find<ui::Label>(labels[i].first);
    EXPECT_EQ(label.Parent, &panel);
    EXPECT_EQ(label.Caption, labels[i].second);
    const bool isValue = i % 2 == 1;
    EXPECT_EQ(label.Style.Bold, isValue);
    // Left to right, without overlapping the one before.
    EXPECT_GE(label.Left, right);
    right = label.Left + label.Width;
  }
  // After the loop this is the right edge of the last label. Label positions are relative to their
  // panel, so it is compared with the width of 491 alone, without adding the panel's Left.
  EXPECT_LE(right, panel.Width);
}

TEST(MainFormTest, StripsButtonAreaAndLegend) {
  auto& options = Built().Find<ui::Panel>("Panel20");
  EXPECT_EQ(options.Caption, "Options");
  EXPECT_EQ(options.Left, 121);
  EXPECT_EQ(options.Top, 242);
  auto& legendStrip = Built().Find<ui::Panel>("Panel29");
  EXPECT_EQ(legendStrip.Caption, "Leyend");
  EXPECT_EQ(legendStrip.Left, 381);
  // Both strips share the white bold style, so one loop over their addresses checks it for the
  // two.
  for (const ui::Panel* strip : {&options, &legendStrip}) {
    EXPECT_EQ(strip->Style.FontColor, 0xFFFFFF);
    EXPECT_TRUE(strip->Style.Bold);
  }
  auto& buttonArea = Built().Find<ui::Panel>("Panel11");
  // The area spans 9 to 334 across and 261 to 315 down. The main buttons fit inside it: the last
  // column ends at 261 + 67 = 328 and the lower row at 292 + 18 = 310.
  EXPECT_EQ(buttonArea.Left, 9);
  EXPECT_EQ(buttonArea.Top, 261);
  EXPECT_EQ(buttonArea.Width, 325);
  EXPECT_EQ(buttonArea.Height, 54);
  // The main buttons lie over this panel but are children of the form, so the panel must have none
  // of its own. That is why their test has to compare the order of the components as well.
  EXPECT_TRUE(buttonArea.Children.empty());

  auto& legend = Built().Find<ui::Panel>("Panel23");
  EXPECT_EQ(legend.Left, 342);
  EXPECT_EQ(legend.Top, 261);
  // Captions are collected in the order of the children and compared as a whole, so a missing,
  // extra or moved legend line fails. The blank at the end of the last caption is part of the
  // expected text.
  std::vector<std::string> lines;
  for (const ui::Control* child : legend.Children) {
    EXPECT_EQ(child->Type, ui::Kind::Label);
    EXPECT_EQ(child->Style.FontColor, 0xFFFFFF);
    lines.push_back(child->Caption);
  }
  EXPECT_EQ(lines, (std::vector<std::string>{"(*)- Incorrect Size Vs Type.",
                                             "(Unkn)- Size unknown.", "(BAD)- Damaged game. "}));
}

// ListBox6 is kept out of sight twice, by Visible and by a Left of 548. For ListBox7 the test
// relies on position alone: its Left of 520 is beyond the client width of 500.
TEST(MainFormTest, WorkingListsStayOutOfSight) {
  auto& listing = Built().Find<ui::ListBox>("ListBox6");
  EXPECT_EQ(listing.Left, 548);
  EXPECT_EQ(listing.Top, 12);
  EXPECT_FALSE(listing.Visible);
  auto& firstParts = Built().Find<ui::ListBox>("ListBox7");
  EXPECT_EQ(firstParts.Left, 520);
  EXPECT_EQ(firstParts.Top, 24);
  EXPECT_GT(firstParts.Left, kClientWidth);
}

// One main button with its texts and the name of its handler. The size of 67 by 18, the style and
// the disabled state are common to all eight and stand in the loop.
struct MainButtonCase {
  const char* Name;
  int Left;
  int Top;
  const char* Caption;
  const char* Hint;
  const char* Handler;
};

TEST(MainFormTest, MainButtonsLieOnTheFormDisabledWithTheirTexts) {
  const MainButtonCase cases[] = {
      {"Button1", 18, 267, "Copy/Move", "Copy/Move selected games to disk.", "Button1Click"},
      {"Button7", 99, 267, "Sort", "Sort games in memory and disk.", "Button7Click"},
      {"Button9", 180, 267, "Delete", "Delete games selected in memory and disk.", "Button9Click"},
      {"Button36", 261, 267, "To ISO", "Convert selected games to ISO.", "Button36Click"},
      {"Button21", 18, 292, "Selection", "Select games in memory", "Button21Click"},
      {"Button35", 99, 292, "Rename", "Rename game selected.", "Button35Click"},
      {"Button10", 180, 292, "Rest. Spc.", "Restore lost space in disk.", "Button10Click"},
      {"Button12", 261, 292, "Reload", "Reload ul.cfg to memory.", "Button12Click"},
  };
  const auto& components = Built().Form().Components();
  // Finds a control's index in the form's component list by address, not by name. A later index
  // means that the control lies above earlier ones. A control that is not in the list gives the
  // size of the list, one past the last index.
  auto position = [&](const ui::Control& control) {
    for (std::size_t i = 0; i < components.size(); ++i) {
      if (components[i].get() == &control) return i;
    }
    return components.size();
  };
  const std::size_t buttonArea = position(Built().Find("Panel11"));
  for (const MainButtonCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto& button = Built().Find<ui::Button>(c.Name);
    EXPECT_EQ(button.Parent, &Built().Form());
    EXPECT_EQ(button.Left, c.Left);
    EXPECT_EQ(button.Top, c.Top);
    EXPECT_EQ(button.Width, 67);
    EXPECT_EQ(button.Height, 18);
    EXPECT_EQ(button.Caption, c.Caption);
    EXPECT_EQ(button.Hint, c.Hint);
    EXPECT_TRUE(button.Style.Bold);
    EXPECT_TRUE(button.Style.HandCursor);
    // The buttons start disabled, although their handlers are already bound by the description.
    EXPECT_FALSE(button.Enabled);
    EXPECT_EQ(Built().HandlerName(button.OnClick), c.Handler);
    // Above the button area that they lie over.
    EXPECT_GT(position(button), buttonArea);
  }
}

// One menu item, whether a top menu or an entry below it. Empty strings in ShortCut and Handler
// are expected values too: they state that the item has no shortcut or no handler.
struct MenuCase {
  const char* Name;
  const char* Menu;  // empty for a menu of the main menu
  const char* Caption;
  const char* ShortCut;
  bool Enabled;
  const char* Handler;
};

TEST(MainFormTest, MenuItemsHaveTheirCaptionsShortcutsStatesAndHandlers) {
  const MenuCase cases[] = {
      {"File1", "", "File", "", true, ""},
      {"Opendriver1", "File1", "Open games list", "Ctrl+A", true, "Opendriver1Click"},
      {"ConvertirISOajuego1", "File1", "Open ISO to create game(s)", "Ctrl+J", true,
       "ConvertirISOajuego1Click"},
      {"Close1", "File1", "Close ul.cfg", "Ctrl+C", false, "Close1Click"},
      {"Exit1", "File1", "Exit", "Ctrl+S", true, "Exit1Click"},
      {"Utiles1", "", "Utils", "", true, ""},
      {"Recuperarjuegos1", "Utiles1", "Recover games", "Ctrl+R", true, "Recuperarjuegos1Click"},
      {"Historialdecopiado1", "Utiles1", "Copying Historial", "Ctrl+H", false,
       "Historialdecopiado1Click"},
      {"Informegeneral1", "Utiles1", "General information", "Ctrl+G", false,
       "Informegeneral1Click"},
      {"Help1", "", "Help", "", true, ""},
      {"About1", "Help1", "Help", "F1", true, "About1Click"},
      {"About2", "Help1", "About the progam", "", true, "About2Click"},
      {"ListadeJuegosCompatibles1", "Help1", "Some games tested", "F2", true,
       "ListadeJuegosCompatibles1Click"},
  };
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.Name);
    auto& item = Built().Find<ui::MenuItem>(c.Name);
    // The parent is worked out from the Menu column: File1 has an empty one and must hang on the
    // form itself, while Exit1 names File1 and must hang on that item.
    const ui::Control* parent =
        c.Menu[0] == '\0' ? &Built().Form() : Built().Form().FindComponent(c.Menu);
    EXPECT_EQ(item.Parent, parent);
    EXPECT_EQ(item.Caption, c.Caption);
    EXPECT_EQ(item.ShortCut, c.ShortCut);
    EXPECT_EQ(item.Enabled, c.Enabled);
    EXPECT_EQ(Built().HandlerName(item.OnClick), c.Handler);
  }
  // The table above proves each item's parent but not the order of the menus, so the names are
  // compared here as a list from left to right.
  std::vector<std::string> menus;
  for (const ui::MenuItem* menu : Built().Form().MainMenu()) menus.push_back(menu->Name);
  EXPECT_EQ(menus, (std::vector<std::string>{"File1", "Utiles1", "Help1"}));
}

// The window class is made from these lists; walk the same lists here.
struct ListedComponent {
  // Text of the type as the component list spells it; it is compared with what KindName gives for
  // the control's Type, so both must use the same spelling.
  const char* Kind;
  const char* Name;
};

// COMPONENT is defined here to turn each entry of the list into a pair of strings, dropping the
// role. The macro supplies the comma between entries. It is undefined afterwards so that another
// use of the list can give it another meaning.
constexpr ListedComponent kComponents[] = {
#define COMPONENT(kind, name, role) {#kind, #name},
#include "window/components.inc"
#undef COMPONENT
};

// Takes the method names from the handler list as text and ignores the file column. A set is used
// because the tests below only ask whether a name is present.
const std::set<std::string> kBuiltHandlers = {
#define HANDLER(method, file) #method,
#include "window/handlers.inc"
#undef HANDLER
};

const std::set<std::string> kUnbuiltHandlers = {
#define UNBUILT(method) #method,
#include "window/unbuilt_handlers.inc"
#undef UNBUILT
};

TEST(MainFormTest, EveryComponentOfTheWindowClassExistsWithItsKind) {
  for (const ListedComponent& listed : kComponents) {
    SCOPED_TRACE(listed.Name);
    const ui::Control* control = Built().Form().FindComponent(listed.Name);
    // An ASSERT, because the next line reads through the pointer. It ends the test at the first
    // missing component, so later ones are not reported in the same run.
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(ui::KindName(control->Type), listed.Kind);
  }
}

// Looks from the code to the description: a handler in the list that the description never asks
// for would be one that no control can reach through it.
TEST(MainFormTest, EveryBuiltHandlerIsNamedByTheDescription) {
  for (const std::string& handler : kBuiltHandlers) {
    EXPECT_TRUE(Built().AskedNames().count(handler)) << handler;
  }
}

// Looks the other way, from the description to the code. A new handler name in the description
// must be entered in one of the two lists, or this test fails.
TEST(MainFormTest, EveryHandlerTheDescriptionNamesIsBuiltOrListedAsNotBuilt) {
  for (const std::string& name : Built().AskedNames()) {
    EXPECT_TRUE(kBuiltHandlers.count(name) || kUnbuiltHandlers.count(name)) << name;
  }
}

// Keeps the two lists apart. Together with the test before, it puts each name the description asks
// for in exactly one of them, so a handler that gets built must leave the unbuilt list.
TEST(MainFormTest, NoBuiltHandlerIsListedAsNotBuilt) {
  for (const std::string& name : kUnbuiltHandlers) EXPECT_FALSE(kBuiltHandlers.count(name)) << name;
}

TEST(MainFormTest, ControlsOnTheFormLieInTheClientArea) {
  // The working lists lie outside on purpose, and the picture starts above the top edge.
  const std::set<std::string> outside = {"ListBox6", "ListBox7", "Image1"};
  // Walks only the direct children of the form. Controls inside a panel are placed relative to
  // that panel, so their numbers cannot be held against the client area.
  for (const ui::Control* control : Built().Form().Children) {
    // Top menus such as File1 are children of the form as well, but they have no place in the
    // layout to check.
    if (control->Type == ui::Kind::MenuItem || outside.count(control->Name)) continue;
    SCOPED_TRACE(control->Name);
    EXPECT_GE(control->Left, 0);
    EXPECT_GE(control->Top, 0);
    // An edge that touches the limit is allowed. Panel6, for example, ends at 4 + 491 = 495 of
    // 500.
    EXPECT_LE(control->Left + control->Width, kClientWidth);
    EXPECT_LE(control->Top + control->Height, kClientHeight);
  }
}

}  // namespace
