// What a user can reach: nested panels, disabled menus and their shortcuts, focus, and what a
// click, a key or typing does to each kind of control.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/rtl/failure.h"
#include "platform/ui/user_input.h"
#include "tests/ui/ui_fixture.h"

namespace ui_test {
namespace {

// Starting state of the two nested panels and the button, and what should follow. Showing depends
// on visibility alone, while Usable also needs everything enabled, so a disabled control can show
// without being usable.
struct ReachCase {
  bool OuterEnabled;
  bool OuterVisible;
  bool InnerEnabled;
  bool InnerVisible;
  bool ButtonEnabled;
  bool Usable;
  bool Showing;
};

void PrintTo(const ReachCase& c, std::ostream* os) {
  *os << "outer " << c.OuterEnabled << c.OuterVisible << " inner " << c.InnerEnabled
      << c.InnerVisible << " button " << c.ButtonEnabled;
}

class Reach : public UiTest, public ::testing::WithParamInterface<ReachCase> {};

// Checks the same answer through the queries, a click and a focus request, so the user-input
// functions cannot drift away from IsUsable.
TEST_P(Reach, AControlIsUsableOnlyWithEveryPanelAboveItEnabledAndVisible) {
  const ReachCase& c = GetParam();
  form_->Outer->Enabled = c.OuterEnabled;
  form_->Outer->Visible = c.OuterVisible;
  form_->Inner->Enabled = c.InnerEnabled;
  form_->Inner->Visible = c.InnerVisible;
  form_->Deep->Enabled = c.ButtonEnabled;
  int clicks = 0;
  form_->Deep->OnClick = [&] { ++clicks; };

  EXPECT_EQ(form_->Deep->IsUsable(), c.Usable);
  EXPECT_EQ(form_->Deep->IsShowing(), c.Showing);
  // The return value tells whether the press got through, and the counter confirms that the
  // handler ran exactly when it did.
  EXPECT_EQ(ui::ClickAsUser(*form_->Deep), c.Usable);
  EXPECT_EQ(clicks, c.Usable ? 1 : 0);
  EXPECT_EQ(ui::FocusAsUser(*form_->Deep), c.Usable);
  EXPECT_EQ(form_->Deep->Focused(), c.Usable);
}

// The first row has everything on, and each other row switches off a single flag. With Inner
// disabled, for example, Deep's own flags are still true, yet it is not usable and still shows;
// with Inner hidden it is neither.
INSTANTIATE_TEST_SUITE_P(Cases, Reach,
                         ::testing::Values(ReachCase{true, true, true, true, true, true, true},
                                           ReachCase{false, true, true, true, true, false, true},
                                           ReachCase{true, false, true, true, true, false, false},
                                           ReachCase{true, true, false, true, true, false, true},
                                           ReachCase{true, true, true, false, true, false, false},
                                           ReachCase{true, true, true, true, false, false, true}));

// A panel made after the test form's controls, so that it lies above them all.
struct CoverCase {
  const char* Name;
  int Left;
  int Top;
  int Width;
  int Height;
  bool CoverVisible;
  bool Reached;  // by a click on Plain (10,10 50x20) and on Deep (its panels at 100,100)
};

void PrintTo(const CoverCase& c, std::ostream* os) {
  *os << c.Name;
}

class Cover : public UiTest, public ::testing::WithParamInterface<CoverCase> {};

// Coverage concerns the mouse only, so the test also types into Name, which lies under the cover
// in some cases, and expects that to work.
TEST_P(Cover, TheMouseReachesNoControlThatALaterShowingControlCoversWhole) {
  const CoverCase& c = GetParam();
  auto place = [](ui::Control& control, int left, int top, int width, int height) {
    control.Left = left;
    control.Top = top;
    control.Width = width;
    control.Height = height;
  };
  // Plain spans 10,10 to 60,30 on the form.
  place(*form_->Plain, 10, 10, 50, 20);
  // Deep lies at 110,110 on the form, inside Inner inside Outer.
  place(*form_->Outer, 100, 100, 80, 60);
  // Positions count from the parent's corner: 100 + 5 + 5 puts Deep at 110,110, and its size takes
  // it to 150,130.
  place(*form_->Inner, 5, 5, 60, 40);
  place(*form_->Deep, 5, 5, 40, 20);
  place(*form_->Name, 10, 40, 50, 20);
  // Must come after the form's own controls, because the last one created lies on top.
  auto* cover = form_->Create<ui::Panel>("Cover", nullptr);
  place(*cover, c.Left, c.Top, c.Width, c.Height);
  cover->Visible = c.CoverVisible;
  // Shared by both buttons, so 2 means that each was clicked once.
  int clicks = 0;
  form_->Plain->OnClick = [&] { ++clicks; };
  form_->Deep->OnClick = [&] { ++clicks; };

  EXPECT_EQ(form_->Plain->IsCovered(), !c.Reached);
  EXPECT_EQ(ui::ClickAsUser(*form_->Plain), c.Reached);
  EXPECT_EQ(form_->Deep->IsCovered(), !c.Reached);
  EXPECT_EQ(ui::ClickAsUser(*form_->Deep), c.Reached);
  EXPECT_EQ(clicks, c.Reached ? 2 : 0);
  // Still usable: the keyboard reaches it.
  EXPECT_TRUE(form_->Plain->IsUsable());
  EXPECT_TRUE(ui::TypeAsUser(*form_->Name, "typed"));
  EXPECT_FALSE(cover->IsCovered()) << "nothing lies above the last control";
}

// CoversBothExactly runs from Plain's corner at 10,10 to 180,160, the far corner of Outer.
// LeavesAnEdgeOfEach runs from 11,11 to 149,211: it misses the first column and row of Plain and
// the last column of Deep, which ends at 150, and that strip is enough for a click. A cover that
// is hidden or has no size covers nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, Cover,
    ::testing::Values(CoverCase{"CoversBothWhole", 0, 0, 200, 200, true, false},
                      CoverCase{"HiddenCover", 0, 0, 200, 200, false, true},
                      CoverCase{"CoversBothExactly", 10, 10, 170, 150, true, false},
                      CoverCase{"LeavesAnEdgeOfEach", 11, 11, 138, 200, true, true},
                      CoverCase{"LiesBesideThem", 300, 0, 50, 50, true, true},
                      CoverCase{"HasNoSize", 0, 0, 0, 0, true, true}),
    [](const auto& info) { return std::string(info.param.Name); });

// SetFocus is the program's call and raises when the control is out of reach, whereas FocusAsUser
// reports the same situation by returning false.
TEST_F(UiTest, SettingTheFocusOnAControlOutOfReachRaises) {
  form_->Inner->Enabled = false;
  try {
    form_->Deep->SetFocus();
    FAIL() << "no failure";
  } catch (const rtl::Failure& failure) {
    EXPECT_STREQ(failure.what(), "Cannot focus a disabled or invisible window");
  }
  // The refusal comes before any change, so nothing has gained the focus.
  EXPECT_EQ(form_->ActiveControl, nullptr);
}

// The second SetFocus finds Name already focused and runs nothing. Going to Plain and back is a
// real move, so the count rises to 2, also when the user makes it.
TEST_F(UiTest, EnterRunsOnlyWhenTheFocusMovesToTheControl) {
  int enters = 0;
  form_->Name->OnEnter = [&] { ++enters; };
  form_->Name->SetFocus();
  form_->Name->SetFocus();
  EXPECT_EQ(enters, 1);
  EXPECT_EQ(form_->ActiveControl, form_->Name);
  form_->Plain->SetFocus();
  EXPECT_FALSE(form_->Name->Focused());
  EXPECT_TRUE(ui::FocusAsUser(*form_->Name));
  EXPECT_EQ(enters, 2);
}

// A press first moves the focus, which runs OnEnter, and clicks only if the control can still be
// reached afterwards. Here OnEnter hides Outer, so no click follows, yet ClickAsUser returns true
// because the press itself landed.
TEST_F(UiTest, APressThatTakesTheFocusRunsEnterFirstAndStopsWhenThatHidesTheControl) {
  std::vector<std::string> events;
  // Gives the focus to another control, so that the press on Deep has to move it.
  form_->Name->SetFocus();
  // Like a start button that also starts on receiving the focus and hides its dialog.
  form_->Deep->OnEnter = [&] {
    events.push_back("enter");
    form_->Outer->Visible = false;
  };
  form_->Deep->OnClick = [&] { events.push_back("click"); };
  EXPECT_TRUE(ui::ClickAsUser(*form_->Deep));
  EXPECT_EQ(events, (std::vector<std::string>{"enter"}));

  // Labels take no focus: the click alone.
  int labelClicks = 0;
  form_->Status->OnClick = [&] { ++labelClicks; };
  ui::ClickAsUser(*form_->Status);
  EXPECT_EQ(labelClicks, 1);
  EXPECT_NE(form_->ActiveControl, form_->Status);
}

// FocusFirstButton returns the control that had the focus, and the caller hands it to ReturnFocus
// when the wait is over. ReturnFocus does not run OnEnter, so the count stays at the 1 from the
// first SetFocus.
TEST_F(UiTest, AWaitPanelTakesTheFocusOnItsFirstButtonAndGivesItBackUnentered) {
  int enters = 0;
  form_->Name->OnEnter = [&] { ++enters; };
  form_->Name->SetFocus();
  form_->Notice->Visible = true;
  ui::Control* before = ui::FocusFirstButton(*form_->Notice);
  EXPECT_EQ(before, form_->Name);
  EXPECT_TRUE(form_->NoticeClose->Focused());
  // Hidden before the focus goes back, the same order in which a wait ends.
  form_->Notice->Visible = false;
  ui::ReturnFocus(before);
  EXPECT_TRUE(form_->Name->Focused());
  // Like a start button that also starts on receiving the focus: its job must not run again.
  EXPECT_EQ(enters, 1);

  form_->Notice->Visible = true;
  before = ui::FocusFirstButton(*form_->Notice);
  // The control to return to can become unreachable during a wait. ReturnFocus then leaves the
  // focus where it is instead of raising as SetFocus would.
  form_->Name->Enabled = false;
  ui::ReturnFocus(before);
  EXPECT_TRUE(form_->NoticeClose->Focused()) << "out of reach, it cannot take the focus back";
}

// A key sent while a given control has the focus. Focused is a component name looked up on the
// form, and Presses says whether the key should act as a click.
struct FocusedKeyCase {
  const char* Name;
  const char* Focused;  // empty: nothing has the focus
  const char* Keys;
  bool Presses;
};

void PrintTo(const FocusedKeyCase& c, std::ostream* os) {
  *os << c.Name;
}

class FocusedKey : public UiTest, public ::testing::WithParamInterface<FocusedKeyCase> {};

TEST_P(FocusedKey, PressesTheFocusedControlAsAClickDoes) {
  const FocusedKeyCase& c = GetParam();
  int clicks = 0;
  // The notice shows while its Close takes the focus, and is hidden before the key.
  form_->Notice->Visible = true;
  // With an empty name no control is focused, and the key must press nothing.
  if (*c.Focused != '\0') {
    ui::Control* focused = form_->FindComponent(c.Focused);
    // Replaces whatever handler the control had, including the one by which NoticeClose hides its
    // panel, so a press is only counted.
    focused->OnClick = [&] { ++clicks; };
    focused->SetFocus();
  }
  form_->Notice->Visible = false;
  EXPECT_EQ(ui::PressKeysAsUser(*form_, c.Keys), c.Presses);
  EXPECT_EQ(clicks, c.Presses ? 1 : 0);
}

// Enter presses a focused button only; Space also presses check boxes and radio buttons. Key names
// match in any letter case, as "space" shows. A button hidden after taking the focus no longer
// reacts.
INSTANTIATE_TEST_SUITE_P(
    Cases, FocusedKey,
    ::testing::Values(FocusedKeyCase{"EnterOnAButton", "Plain", "Enter", true},
                      FocusedKeyCase{"SpaceOnAButton", "Plain", "space", true},
                      FocusedKeyCase{"SpaceOnACheckBox", "Check", "Space", true},
                      FocusedKeyCase{"SpaceOnARadioButton", "Other", "Space", true},
                      FocusedKeyCase{"EnterOnACheckBox", "Check", "Enter", false},
                      FocusedKeyCase{"EnterInAnEdit", "Name", "Enter", false},
                      FocusedKeyCase{"ALetterOnAButton", "Plain", "a", false},
                      FocusedKeyCase{"EnterOnAHiddenButton", "NoticeClose", "Enter", false},
                      FocusedKeyCase{"EnterWithNothingFocused", "", "Enter", false}),
    [](const auto& info) { return std::string(info.param.Name); });

// Walks the chain FileMenu, RecentMenu, LastItem and switches off one link at a time. A shortcut
// works only if its item and the menus above it allow it.
TEST_F(UiTest, ADisabledMenuKillsItsItemsAndTheirShortcuts) {
  int opens = 0;
  int lasts = 0;
  form_->OpenItem->OnClick = [&] { ++opens; };
  form_->LastItem->OnClick = [&] { ++lasts; };

  EXPECT_TRUE(ui::PressKeysAsUser(*form_, "ctrl+a"));
  EXPECT_TRUE(ui::PressKeysAsUser(*form_, "ctrl+r"));
  EXPECT_EQ(opens, 1);
  EXPECT_EQ(lasts, 1);

  // Blocks both shortcuts: OpenItem lies directly in this menu and LastItem one level deeper. The
  // counters must stay at 1.
  form_->FileMenu->Enabled = false;
  EXPECT_FALSE(ui::PressKeysAsUser(*form_, "ctrl+a"));
  EXPECT_FALSE(ui::PressKeysAsUser(*form_, "ctrl+r")) << "the item of a submenu of it too";
  EXPECT_FALSE(ui::ClickAsUser(*form_->OpenItem));
  EXPECT_TRUE(form_->OpenItem->Enabled) << "the item itself stays enabled";
  EXPECT_EQ(opens, 1);
  EXPECT_EQ(lasts, 1);

  form_->FileMenu->Enabled = true;
  // Only the submenu is off now, so ctrl+a works again and brings opens to 2, while ctrl+r stays
  // dead.
  form_->RecentMenu->Enabled = false;
  EXPECT_TRUE(ui::PressKeysAsUser(*form_, "ctrl+a"));
  EXPECT_FALSE(ui::PressKeysAsUser(*form_, "ctrl+r"));
  form_->RecentMenu->Enabled = true;
  // Hiding the item kills its shortcut just as disabling a menu above it does.
  form_->LastItem->Visible = false;
  EXPECT_FALSE(ui::PressKeysAsUser(*form_, "ctrl+r"));
  EXPECT_EQ(opens, 2);
  EXPECT_EQ(lasts, 1);
}

TEST_F(UiTest, ShortcutsAreFoundWhateverTheirLetterCase) {
  struct Case {
    const char* Keys;
    ui::MenuItem* Item;
  };
  // The form stores "Ctrl+A" and "F1"; the spellings here differ only in case. A combination that
  // no item has, a bare letter and an empty string find nothing and give null.
  const Case cases[] = {{"ctrl+a", form_->OpenItem},
                        {"Ctrl+A", form_->OpenItem},
                        {"CTRL+a", form_->OpenItem},
                        {"F1", form_->HelpItem},
                        {"f1", form_->HelpItem},
                        {"ctrl+b", nullptr},
                        {"a", nullptr},
                        {"", nullptr}};
  for (const Case& c : cases) EXPECT_EQ(form_->FindShortCut(c.Keys), c.Item) << c.Keys;
}

// Only the menus placed directly on the form count. RecentMenu is a menu too but sits inside
// FileMenu, so it is left out.
TEST_F(UiTest, TheMainMenuIsTheFormsMenusInOrder) {
  EXPECT_EQ(form_->MainMenu(), (std::vector<ui::MenuItem*>{form_->FileMenu, form_->HelpMenu}));
}

TEST_F(UiTest, ComponentNamesAreUniqueAndFoundWhateverTheirCase) {
  EXPECT_EQ(form_->FindComponent("deep"), form_->Deep);
  EXPECT_EQ(form_->FindComponent("Missing"), nullptr);
  // Differs from Deep only in case, so it counts as a duplicate. The other parent does not help,
  // because names are unique across the whole form.
  EXPECT_THROW(form_->Create<ui::Button>("DEEP", form_->Outer), rtl::Failure);
  EXPECT_EQ(form_->FindComponent("Deep"), form_->Deep);
  // Create must refuse the name before it links the new control to its parent, or Outer would list
  // a second child.
  EXPECT_EQ(form_->Outer->Children, (std::vector<ui::Control*>{form_->Inner}))
      << "the refused control left nothing behind";
}

// The handler reads the new state: true on the first click and false on the second.
TEST_F(UiTest, ACheckBoxTogglesBeforeItsClickHandlerRuns) {
  std::vector<bool> seen;
  form_->Check->OnClick = [&] { seen.push_back(form_->Check->Checked); };
  ui::ClickAsUser(*form_->Check);
  ui::ClickAsUser(*form_->Check);
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

// Cd and Dvd share Inner as their parent, while Other sits on the form. Checking Dvd therefore
// clears Cd and leaves Other checked.
TEST_F(UiTest, RadioButtonsWithTheSameParentFormOneGroup) {
  form_->Other->SetChecked(true);
  form_->Cd->SetChecked(true);
  // Starts as true, so the false expected below can only come from the handler, run after Cd was
  // cleared.
  bool cdWhenClicked = true;
  form_->Dvd->OnClick = [&] { cdWhenClicked = form_->Cd->Checked(); };
  ui::ClickAsUser(*form_->Dvd);
  EXPECT_TRUE(form_->Dvd->Checked());
  EXPECT_FALSE(form_->Cd->Checked());
  EXPECT_FALSE(cdWhenClicked) << "checked before the handler runs";
  EXPECT_TRUE(form_->Other->Checked()) << "another parent, another group";
  // A group may end up with nothing checked: Cd does not take over when Dvd is cleared.
  form_->Dvd->SetChecked(false);
  EXPECT_FALSE(form_->Cd->Checked()) << "unchecking checks no other";
}

// The limit of 8 applies to typing and not to SetText. OnChange runs for both, but only when the
// resulting text differs from the old one.
TEST_F(UiTest, TypingIsCutToTheLengthLimitAndRefusedOnAReadOnlyEdit) {
  int changes = 0;
  form_->Name->OnChange = [&] { ++changes; };
  // Eleven characters go in and the first eight stay. Typing still counts as accepted, so the
  // result is true.
  EXPECT_TRUE(ui::TypeAsUser(*form_->Name, "abcdefghijk"));
  EXPECT_EQ(form_->Name->Text(), "abcdefgh");
  EXPECT_TRUE(ui::TypeAsUser(*form_->Name, "abcdefgh"));
  EXPECT_EQ(changes, 1) << "the same text is no change";
  form_->Name->SetText("the program's own text is not cut");
  EXPECT_EQ(form_->Name->Text(), "the program's own text is not cut");
  EXPECT_EQ(changes, 2);

  form_->Name->ReadOnly = true;
  // Refusal on a read-only edit returns false and leaves the text as it was.
  EXPECT_FALSE(ui::TypeAsUser(*form_->Name, "x"));
  EXPECT_EQ(form_->Name->Text(), "the program's own text is not cut");
  form_->Name->ReadOnly = false;
  form_->Name->MaxLength = 0;
  EXPECT_TRUE(ui::TypeAsUser(*form_->Name, ""));
  EXPECT_EQ(form_->Name->Text(), "");
}

TEST_F(UiTest, AProgressBarKeepsItsPositionWithinItsRange) {
  // Pairs of the position set and the position kept. Values outside 0 to 100 move to the nearer
  // end, so -3 becomes 0 and 101 becomes 100; 70000, too large for 16 bits, must not wrap round
  // either.
  const std::pair<int, int> cases[] = {{50, 50}, {-3, 0}, {100, 100}, {101, 100}, {70000, 100}};
  for (auto [given, kept] : cases) {
    form_->Progress->SetPosition(given);
    EXPECT_EQ(form_->Progress->Position(), kept) << given;
  }
}

TEST_F(UiTest, SelectingLinesAsAUserSetsExactlyThemAndFocusesTheFirst) {
  for (const char* line : {"a", "b", "c", "d", "e"}) form_->Lines->Add(line);
  // Selected beforehand to show that a user's selection replaces the old one instead of adding to
  // it.
  form_->Lines->SetSelected(0, true);
  int selectedWhenClicked = -1;
  form_->Lines->OnClick = [&] { selectedWhenClicked = form_->Lines->SelCount(); };

  // Given out of order on purpose: the focus goes to 3, the first line named, and not to 1, the
  // topmost. Both lines are already selected when OnClick runs.
  EXPECT_TRUE(ui::SelectLinesAsUser(*form_->Lines, {3, 1}));
  EXPECT_EQ(selectedWhenClicked, 2);
  EXPECT_FALSE(form_->Lines->Selected(0));
  EXPECT_TRUE(form_->Lines->Selected(1));
  EXPECT_TRUE(form_->Lines->Selected(3));
  EXPECT_EQ(form_->Lines->ItemIndex(), 3);

  EXPECT_TRUE(ui::SelectLinesAsUser(*form_->Lines, {}));
  EXPECT_EQ(form_->Lines->SelCount(), 0);
  EXPECT_EQ(form_->Lines->ItemIndex(), 3) << "no line given leaves the focus";

  form_->Lines->MultiSelect = false;
  EXPECT_TRUE(ui::SelectLinesAsUser(*form_->Lines, {2, 4}));
  EXPECT_EQ(form_->Lines->SelCount(), 1);
  EXPECT_EQ(form_->Lines->ItemIndex(), 2);

  // A disabled list refuses the whole request, so the focused line stays at 2.
  form_->Lines->Enabled = false;
  EXPECT_FALSE(ui::SelectLinesAsUser(*form_->Lines, {0}));
  EXPECT_EQ(form_->Lines->ItemIndex(), 2);
}

TEST_F(UiTest, PickingAnEntryMakesItTheTextBeforeThePickHandlerRuns) {
  auto* drives = form_->Create<ui::ComboBoxEx>("Drives", form_.get());
  drives->Add("C:\\");
  drives->Add("D:\\");
  // Stands for text that matches no entry, so the pick visibly has to replace it.
  drives->Text = "typed";
  std::string textWhenPicked;
  drives->OnClick = [&] { textWhenPicked = drives->Text; };
  // Indexes count from 0, so 1 picks the second entry. Text already holds "D:\" when the handler
  // reads it.
  EXPECT_TRUE(ui::PickAsUser(*drives, 1));
  EXPECT_EQ(textWhenPicked, "D:\\");
  EXPECT_EQ(drives->ItemIndex(), 1);

  // Clearing drops the entries and sets the index to -1, meaning that nothing is picked. Entry
  // then has no valid index, and even 0 raises.
  drives->Clear();
  EXPECT_EQ(drives->Count(), 0);
  EXPECT_EQ(drives->ItemIndex(), -1);
  EXPECT_EQ(drives->Text, "D:\\") << "clearing the entries keeps the text";
  EXPECT_THROW(drives->Entry(0), rtl::Failure);
}

}  // namespace
}  // namespace ui_test
