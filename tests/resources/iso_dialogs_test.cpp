// The two disc-image dialogs as the description builds them: their texts, the name edits, the
// media choice and the handlers their buttons run.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/ui/controls.h"
#include "tests/resources/built_main_form.h"

namespace {

// Short access to the built main form. The tests here only look controls up and compare them; they
// set nothing on it.
BuiltMainForm& Built() {
  return BuiltMainForm::Get();
}

// One control, the panel that must enclose it and its exact caption. The control's name also
// becomes part of the test's name, so it has to be unique in the list and made of letters and
// digits.
struct TextCase {
  const char* Name;
  const char* Dialog;
  const char* Caption;
};

// GoogleTest finds this function through the namespace of TextCase, so it must stay beside the
// struct. Failures then show the control's name instead of raw bytes.
void PrintTo(const TextCase& c, std::ostream* os) {
  *os << c.Name;
}

class IsoDialogTextTest : public ::testing::TestWithParam<TextCase> {};

TEST_P(IsoDialogTextTest, ShowsItsText) {
  const TextCase& c = GetParam();
  ui::Control& control = Built().Find(c.Name);
  EXPECT_EQ(control.Caption, c.Caption);
  // Climbs from the parent until a name matches or the chain ends in null, so a control nested in
  // further panels inside the dialog also passes.
  const ui::Control* dialog = control.Parent;
  while (dialog != nullptr && dialog->Name != c.Dialog) dialog = dialog->Parent;
  EXPECT_NE(dialog, nullptr) << "not inside " << c.Dialog;
}

// Captions are compared exactly, including the trailing spaces of "The destination drive must be "
// and "than ". That warning is one sentence spread over Label60 to Label65.
INSTANTIATE_TEST_SUITE_P(
    Texts, IsoDialogTextTest,
    ::testing::Values(
        TextCase{"Label29", "Panel27", "Game(s) to convert:"},
        TextCase{"Label28", "Panel27", "Destination for ISO"},
        TextCase{"Label57", "Panel27", "ISO name:"}, TextCase{"Label59", "Panel27", "Warning !"},
        TextCase{"Label60", "Panel27", "The destination drive must be "},
        TextCase{"Label61", "Panel27", "NTFS"},
        TextCase{"Label62", "Panel27", "because ISO(s) with more"},
        TextCase{"Label63", "Panel27", "than "}, TextCase{"Label64", "Panel27", "4 Gb"},
        TextCase{"Label65", "Panel27", "will not work."},
        TextCase{"Label15", "Panel27", "Spc. in ISO(s):"}, TextCase{"Button31", "Panel27", "Start"},
        TextCase{"Button32", "Panel27", "Cancel"}, TextCase{"Label82", "Panel24", "Source:"},
        TextCase{"Label87", "Panel24", "ISO(s) to convert:"},
        TextCase{"Label83", "Panel24", "Destination:"}, TextCase{"Label84", "Panel24", "Games:"},
        TextCase{"Label85", "Panel24", "No"}, TextCase{"Label86", "Panel24", "Name for game:"},
        TextCase{"Label88", "Panel24", "Media"}, TextCase{"Label142", "Panel24", "type"},
        TextCase{"RadioButton1", "Panel24", "CD"}, TextCase{"RadioButton2", "Panel24", "DVD"},
        TextCase{"RadioButton3", "Panel24", "AUTO"}, TextCase{"Label89", "Panel24", "Selec.:"},
        TextCase{"Label90", "Panel24", "Total Spc.:"}, TextCase{"Button39", "Panel24", "Create"},
        TextCase{"Button40", "Panel24", "Cancel"}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST(IsoDialogsTest, TheGameNameTakesThirtyTwoTypedCharacters) {
  EXPECT_EQ(Built().Find<ui::Edit>("Edit4").MaxLength, 32);
  // The edit starts empty; its content is in Text(), not in the caption.
  EXPECT_EQ(Built().Find<ui::Edit>("Edit4").Text(), "");
}

// The captions above tie the buttons to their meaning: RadioButton3 is "AUTO", while "CD" and
// "DVD" start unchecked.
TEST(IsoDialogsTest, AutoIsTheMediaChoiceAtStart) {
  EXPECT_FALSE(Built().Find<ui::RadioButton>("RadioButton1").Checked());
  EXPECT_FALSE(Built().Find<ui::RadioButton>("RadioButton2").Checked());
  EXPECT_TRUE(Built().Find<ui::RadioButton>("RadioButton3").Checked());
}

// "Create" also runs when it gets the focus, by the Tab key from the media buttons.
TEST(IsoDialogsTest, CreateRunsOnAClickAndOnTheFocus) {
  const ui::Control& create = Built().Find("Button39");
  // Handlers are compared by name, and both events must give the same one.
  EXPECT_EQ(Built().HandlerName(create.OnClick), "Button39Click");
  EXPECT_EQ(Built().HandlerName(create.OnEnter), "Button39Click");
}

}  // namespace
