// The NOTICE panel: what it holds off while it is up, and what its "Close" gives back.
#include <gtest/gtest.h>

#include "tests/support/game_lines.h"
#include "tests/support/window_fixture.h"
#include "window/main_controls_lock.h"
#include "window/notices.h"

namespace {

class NoticeTest : public WindowTest {
 protected:
  // Puts one OK game in the table, so the notices are shown over a list that is not empty.
  void SetUp() override {
    WindowTest::SetUp();
    Form1->ListBox1->Add(MakeGameLine("One", true, "1.00", "SLUS_200.62"));
  }
};

TEST_F(NoticeTest, HoldsTheMainControlsAndTheProgressPanelUntilClosed) {
  bool locked = false;
  bool progressHeld = false;
  // ShowNotice returns only after the notice is closed, when the controls are free again. The
  // state during the wait is therefore sampled by a delayed callback and kept in locals that
  // outlive it.
  backend_->Later(1, [&] {
    locked = !Form1->File1->Enabled && !Form1->ListBox1->Enabled && !Form1->Button12->Enabled;
    progressHeld = !Form1->Panel13->Enabled;
  });
  // The code is set before the call because ShowNotice takes its text from it; closing sets it
  // back to kNoticeNone, as checked below.
  NoticeCode = NoticeSameDirectory;
  InHandler([] { ShowNotice(); });
  EXPECT_TRUE(locked);
  EXPECT_TRUE(progressHeld);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"The games cannot be overcopied."});
  EXPECT_EQ(NoticeCode, kNoticeNone);
  EXPECT_FALSE(Form1->Panel18->Visible);
  EXPECT_TRUE(Form1->Panel13->Enabled);
  EXPECT_TRUE(Form1->File1->Enabled);
  EXPECT_TRUE(Form1->Button12->Enabled);
  EXPECT_TRUE(Form1->ListBox1->Focused());
}

// The dialog, or a job's progress, that was up beneath the notice keeps the games list and the
// main buttons held until its own close.
TEST_F(NoticeTest, ItsCloseLeavesTheLockOfADialogBeneath) {
  for (ui::Panel* dialog : {Form1->Panel5, Form1->Panel13}) {
    SCOPED_TRACE(dialog->Name);
    // Lock first, then show the panel, the same order in which ShowOpenListDialog puts up Panel5.
    LockMainControls();
    dialog->Visible = true;
    NoticeCode = NoticeReadFailed;
    InHandler([] { ShowNotice(); });
    EXPECT_TRUE(dialog->Visible);
    EXPECT_FALSE(Form1->File1->Enabled);
    EXPECT_FALSE(Form1->Button1->Enabled);
    EXPECT_FALSE(Form1->ListBox1->Enabled);
    // Hidden again so that the second round has only Panel13 beneath its notice.
    dialog->Visible = false;
  }
}

TEST_F(NoticeTest, OneCloseEndsEveryWaitingNotice) {
  int inner = 0;
  backend_->Later(1, [&] {
    ++inner;
    // Asks for a notice from inside the wait of the first one. Both calls must return after a
    // single close, and only one notice may be recorded.
    ShowNotice();
  });
  NoticeCode = NoticeDeleteFailed;
  InHandler([] { ShowNotice(); });
  EXPECT_EQ(inner, 1);
  EXPECT_EQ(TakeNotices().size(), 1u);
}

// A notice may come while any dialog is up; its "Close" must stay where the mouse reaches it,
// or the wait for it would never end.
class NoticeOverDialogTest : public NoticeTest,
                             public ::testing::WithParamInterface<const char*> {};

TEST_P(NoticeOverDialogTest, ItsCloseCanBeClicked) {
  ui::Control* dialog = Form1->FindComponent(GetParam());
  // Stops the test here if the name is unknown, as the next line dereferences the result.
  ASSERT_NE(dialog, nullptr);
  dialog->Visible = true;
  bool closeReached = false;
  backend_->Later(
      1, [&] { closeReached = Form1->Button27->IsUsable() && !Form1->Button27->IsCovered(); });
  NoticeCode = NoticeGamesWithErrors;
  InHandler([] { ShowNotice(); });
  EXPECT_TRUE(closeReached);
  EXPECT_EQ(TakeNotices().size(), 1u);
  EXPECT_FALSE(Form1->Panel18->Visible);
}

// Each string is looked up as a component name and also serves as the test's name.
INSTANTIATE_TEST_SUITE_P(Dialogs, NoticeOverDialogTest,
                         ::testing::Values("Panel10", "Panel40", "Panel43", "Panel48", "Panel13",
                                           "Panel5", "Panel16", "Panel45", "Panel37", "Panel47"),
                         [](const auto& info) { return std::string(info.param); });

struct NoticeTextCase {
  uint8_t Code;
  const char* Text;
};

// The cast is needed because a stream writes a uint8_t as a character: code 7 would come out as a
// control character and not as "7".
void PrintTo(const NoticeTextCase& c, std::ostream* os) {
  *os << "Code" << static_cast<int>(c.Code);
}

class NoticeTextTest : public NoticeTest, public ::testing::WithParamInterface<NoticeTextCase> {};

TEST_P(NoticeTextTest, ShowsTheTextOfItsCode) {
  NoticeCode = GetParam().Code;
  InHandler([] { ShowNotice(); });
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{GetParam().Text});
}

// The codes are written as plain numbers, so the test pins each value to its text: renumbering the
// constants alone would not make it fail, but moving a text to another code would.
INSTANTIATE_TEST_SUITE_P(
    Codes, NoticeTextTest,
    ::testing::Values(
        NoticeTextCase{1, "The files could not be deleted, verify copy protection."},
        NoticeTextCase{2, "Games with errors, you can: Rest.Space/Try Recover."},
        NoticeTextCase{3, "The file could not be read, it is empty or in use."},
        NoticeTextCase{4, "It was impossible to write to disc,verify copy protection."},
        NoticeTextCase{5, "There are games with parts in zero, Restore space."},
        NoticeTextCase{6, "Impossible to process games with errors, try to recover them."},
        NoticeTextCase{7, "The games cannot be overcopied."},
        NoticeTextCase{8, "There is a game with the same name, please choose another."}),
    [](const auto& info) { return "Code" + std::to_string(info.param.Code); });

}  // namespace
