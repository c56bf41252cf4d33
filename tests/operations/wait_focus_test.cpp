// The panels that wait for the user's answer: each takes the focus on its first button when it
// shows, so that the keyboard can answer it, and gives the focus back when it closes.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "operations/no_space_notice.h"
#include "operations/overwrite_prompt.h"
#include "platform/ui/user_input.h"
#include "tested/tested_games_file.h"
#include "tests/support/game_lines.h"
#include "tests/support/window_fixture.h"
#include "window/notices.h"

namespace {

struct WaitCase {
  const char* Name;
  // The dialog beneath, shown with the control that has the focus when the wait comes.
  const char* Dialog;
  const char* Focused;
  // Brings the wait up; the notice and the prompt return only once they are answered.
  std::function<void()> Show;
  const char* FirstButton;
  const char* Answer;
  // Where the focus is once the wait has closed.
  const char* FocusedAfter;
};

void PrintTo(const WaitCase& c, std::ostream* os) {
  *os << c.Name;
}

class WaitFocusTest : public WindowTest, public ::testing::WithParamInterface<WaitCase> {
 protected:
  ui::Control& Find(const char* name) const {
    ui::Control* control = Form1->FindComponent(name);
    if (!control) throw std::invalid_argument(std::string("no control ") + name);
    return *control;
  }
};

TEST_P(WaitFocusTest, TakesTheFocusOnItsFirstButtonAndGivesItBack) {
  const WaitCase& c = GetParam();
  Form1->ListBox1->Add(MakeGameLine("One", true, "1.00", "SLUS_200.62"));
  TestedFileUnreadable = 0;
  Find(c.Dialog).Visible = true;
  Find(c.Focused).SetFocus();
  bool firstFocused = false;
  bool answered = false;
  backend_->Later(1, [&] {
    firstFocused = Find(c.FirstButton).Focused();
    answered = ui::ClickAsUser(Find(c.Answer));
  });
  InHandler(c.Show);
  // A wait that returned at once is answered here.
  ui::Application.ProcessMessages();
  EXPECT_TRUE(firstFocused);
  EXPECT_TRUE(answered);
  EXPECT_TRUE(Find(c.FocusedAfter).Focused())
      << "focused: " << (Form1->ActiveControl ? Form1->ActiveControl->Name : "none");
}

INSTANTIATE_TEST_SUITE_P(
    Waits, WaitFocusTest,
    ::testing::Values(
        // During a job: its "Cancel" has the focus again after the notice.
        WaitCase{"Notice", "Panel13", "Button25",
                 [] {
                   NoticeCode = NoticeWriteFailed;
                   ShowNotice();
                 },
                 "Button27", "Button27", "Button25"},
        WaitCase{"OverwritePrompt", "Panel13", "Button25", [] { AskOverwriteOrSkip(); }, "Button42",
                 "Button43", "Button25"},
        WaitCase{"NoSpaceNotice", "Panel21", "Button11",
                 [] {
                   NoSpaceDialogCode = kNoSpaceCopyDialog;
                   ShowNoSpaceNotice();
                 },
                 "Button41", "Button41", "Button11"},
        WaitCase{"TestedDeletePrompt", "Panel16", "Button50",
                 [] {
                   Form1->ListBox3->Add("A game");
                   Form1->ListBox3->SetItemIndex(0);
                   Form1->Button50Click();
                 },
                 "Button54", "Button55", "Button50"},
        // The recovery's "Close" that brought it up is gone; the unlock focuses the games list.
        WaitCase{"LoadOffer", "Panel43", "Button34", [] { Form1->Button34Click(); }, "Button62",
                 "Button63", "ListBox1"}),
    [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
