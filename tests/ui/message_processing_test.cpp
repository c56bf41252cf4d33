// The dispatcher and its error box, the message loop, Later input, and waits answered by
// responders or by nothing.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/rtl/failure.h"
#include "platform/ui/user_input.h"
#include "tests/ui/ui_fixture.h"

namespace ui_test {
namespace {

using ui::Application;
using ui::headless::UnansweredWait;

// RaiseRangeError throws out of Plain's handler, so the flag after it must stay false. The
// dispatcher catches the failure and ClickAsUser still returns true, because the click was
// delivered.
TEST_F(UiTest, AFailureEndsOnlyItsHandlerAndShowsTheErrorBox) {
  bool restOfHandlerRan = false;
  form_->Plain->OnClick = [&] {
    rtl::RaiseRangeError();
    restOfHandlerRan = true;
  };
  int deepClicks = 0;
  form_->Deep->OnClick = [&] { ++deepClicks; };

  EXPECT_TRUE(ui::ClickAsUser(*form_->Plain));
  EXPECT_FALSE(restOfHandlerRan);
  EXPECT_TRUE(ui::ClickAsUser(*form_->Deep)) << "the next event runs as usual";
  EXPECT_EQ(deepClicks, 1);
  // Leaving a handler by an exception has to bring the nesting depth back to 0 as well, or later
  // events would look nested.
  EXPECT_EQ(Application.HandlerDepth(), 0);

  // TakeErrors empties the store as it returns it, so the boxes are kept in a variable before
  // several checks read them.
  auto errors = backend_->TakeErrors();
  ASSERT_EQ(errors.size(), 1u);
  EXPECT_EQ(errors[0].Caption, "Test");
  EXPECT_EQ(errors[0].Text, "Range check error");
  EXPECT_EQ(log_.str(), "error: Test: Range check error\n");
  EXPECT_TRUE(backend_->TakeErrors().empty()) << "each box is handed out once";
}

TEST_F(UiTest, TheMessageLoopGoesOnAfterAFailedEventUntilTheInputEnds) {
  std::vector<std::string> inputs = {"Plain", "Deep", "Plain"};
  std::size_t next = 0;
  // Each call delivers one input and returns true. Once next reaches 3 it returns false, which
  // ends the loop without any call to Terminate.
  backend_->TopLevelInput = [&] {
    if (next == inputs.size()) return false;
    ui::ClickAsUser(*form_->FindComponent(inputs[next++]));
    return true;
  };
  int plainClicks = 0;
  form_->Plain->OnClick = [&] {
    ++plainClicks;
    // This is thrown at the first and the third input. Deep's click between them and the second
    // click on Plain show that the loop survived, and the two failures leave two boxes.
    throw rtl::Failure("List index out of bounds (3)");
  };
  int deepClicks = 0;
  form_->Deep->OnClick = [&] { ++deepClicks; };
  Application.Run();
  EXPECT_TRUE(Application.Terminated());
  EXPECT_EQ(plainClicks, 2);
  EXPECT_EQ(deepClicks, 1);
  EXPECT_EQ(backend_->TakeErrors().size(), 2u);
}

// std::logic_error is no rtl::Failure, so it travels through ClickAsUser to the test and leaves no
// error box.
TEST_F(UiTest, OtherExceptionsPassTheDispatcher) {
  form_->Plain->OnClick = [] { throw std::logic_error("a fault of the test"); };
  EXPECT_THROW(ui::ClickAsUser(*form_->Plain), std::logic_error);
  EXPECT_EQ(Application.HandlerDepth(), 0) << "the depth is counted down all the same";
  EXPECT_TRUE(backend_->TakeErrors().empty());
}

// The input source returns true every time, so only Terminate can end this loop. ProcessMessages
// called after Terminate must still return normally, so that the handler reaches its last line
// before Run checks for the end.
TEST_F(UiTest, TerminateEndsTheLoopOnlyWhenTheRunningHandlerReturns) {
  bool handlerFinished = false;
  int inputsTaken = 0;
  form_->Plain->OnClick = [&] {
    Application.Terminate();
    Application.ProcessMessages();
    handlerFinished = true;
  };
  backend_->TopLevelInput = [&] {
    ++inputsTaken;
    ui::ClickAsUser(*form_->Plain);
    return true;
  };
  Application.Run();
  EXPECT_TRUE(handlerFinished);
  EXPECT_EQ(inputsTaken, 1);
}

TEST_F(UiTest, WithoutTopLevelInputTheLoopEndsAtOnce) {
  Application.Run();
  EXPECT_TRUE(Application.Terminated());
  // Initialize clears the terminated state, which lets one process run the message loop again.
  Application.Initialize();
  EXPECT_FALSE(Application.Terminated());
}

class LaterInput : public UiTest, public ::testing::WithParamInterface<int> {};

TEST_P(LaterInput, RunsAtTheNthMessageProcessing) {
  const int n = GetParam();
  int ranAt = 0;
  int processed = 0;
  // A job that processes messages after every block and stops on a cancel.
  bool cancel = false;
  form_->Plain->OnClick = [&] {
    Application.BeginAnswer(*form_->Deep);
    while (!cancel && processed < 10) {
      ++processed;
      Application.ProcessMessages();
    }
    Application.EndAnswer(*form_->Deep);
  };
  form_->Deep->OnClick = [&] {
    cancel = true;
    ranAt = processed;
    EXPECT_GT(Application.HandlerDepth(), 1) << "nested inside the job's handler";
  };
  backend_->Later(n, [&] { ui::ClickAsUser(*form_->Deep); });
  ui::ClickAsUser(*form_->Plain);
  EXPECT_EQ(ranAt, n);
  EXPECT_EQ(processed, n) << "the job stopped right after the input ran";
  EXPECT_FALSE(backend_->HasPendingInput());
}

INSTANTIATE_TEST_SUITE_P(Counts, LaterInput, ::testing::Values(1, 2, 5),
                         [](const auto& info) { return "AtRound" + std::to_string(info.param); });

// What a user may do in the middle of a job that processes messages; the job answers to the
// panel Outer, which holds Inner and the button Deep.
struct InterruptCase {
  const char* Name;
  std::function<bool(TestForm&)> Input;
  bool Reaches;
};

void PrintTo(const InterruptCase& c, std::ostream* os) {
  *os << c.Name;
}

class InputDuringAJob : public UiTest, public ::testing::WithParamInterface<InterruptCase> {};

TEST_P(InputDuringAJob, ReachesOnlyWhatAnswersTheJob) {
  int handlersRun = 0;
  for (ui::Control* control :
       {static_cast<ui::Control*>(form_->Deep), static_cast<ui::Control*>(form_->OpenItem),
        static_cast<ui::Control*>(form_->Other), static_cast<ui::Control*>(form_->Lines)}) {
    control->OnClick = [&] { ++handlersRun; };
  }
  form_->Name->OnEnter = [&] { ++handlersRun; };
  form_->Plain->OnClick = [&] {
    Application.BeginAnswer(*form_->Outer);
    for (int block = 0; block < 3; ++block) Application.ProcessMessages();
    Application.EndAnswer(*form_->Outer);
  };
  bool reached = !GetParam().Reaches;
  backend_->Later(2, [&] { reached = GetParam().Input(*form_); });
  ASSERT_TRUE(ui::ClickAsUser(*form_->Plain));
  EXPECT_EQ(reached, GetParam().Reaches);
  EXPECT_EQ(handlersRun, GetParam().Reaches ? 1 : 0);
  EXPECT_EQ(form_->Name->Text(), "");
  // Once the job is over the same input is the user's again.
  EXPECT_TRUE(GetParam().Input(*form_));
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, InputDuringAJob,
    ::testing::Values(
        InterruptCase{"TheAnswer", [](TestForm& f) { return ui::ClickAsUser(*f.Deep); }, true},
        InterruptCase{"AButtonElsewhere", [](TestForm& f) { return ui::ClickAsUser(*f.Other); },
                      false},
        InterruptCase{"AShortcut", [](TestForm& f) { return ui::PressKeysAsUser(f, "ctrl+a"); },
                      false},
        InterruptCase{"AListsLines",
                      [](TestForm& f) { return ui::SelectLinesAsUser(*f.Lines, {1}); }, false},
        InterruptCase{"TheFocus", [](TestForm& f) { return ui::FocusAsUser(*f.Name); }, false},
        InterruptCase{"Typing", [](TestForm& f) { return ui::TypeAsUser(*f.Name, "x"); }, false}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(UiTest, TheInnermostAnswerAloneIsReachable) {
  bool outerReached = true;
  bool innerReached = false;
  form_->Plain->OnClick = [&] {
    Application.BeginAnswer(*form_->Check);
    ShowNoticeAndWait();
    Application.EndAnswer(*form_->Check);
  };
  backend_->Later(1, [&] { outerReached = ui::ClickAsUser(*form_->Check); });
  backend_->Later(2, [&] { innerReached = ui::ClickAsUser(*form_->NoticeClose); });
  ui::ClickAsUser(*form_->Plain);
  EXPECT_FALSE(outerReached) << "the job's own answer waits beneath the notice";
  EXPECT_TRUE(innerReached);
  EXPECT_FALSE(form_->Check->Checked);
}

// A job that an error box ends must not leave its answer open for the next one.
TEST_F(UiTest, AFailureEndsTheAnswersOfItsHandler) {
  form_->Plain->OnClick = [&] {
    Application.BeginAnswer(*form_->Check);
    rtl::RaiseRangeError();
  };
  ui::ClickAsUser(*form_->Plain);
  ASSERT_EQ(backend_->TakeErrors().size(), 1u);
  bool reached = true;
  form_->Deep->OnClick = [&] { Application.ProcessMessages(); };
  backend_->Later(1, [&] { reached = ui::ClickAsUser(*form_->Check); });
  ui::ClickAsUser(*form_->Deep);
  EXPECT_FALSE(reached);
}

TEST_F(UiTest, LaterInputThatFailsShowsTheErrorBoxAndTheJobGoesOn) {
  int processed = 0;
  form_->Plain->OnClick = [&] {
    for (; processed < 3; ++processed) Application.ProcessMessages();
  };
  // The failure arises inside a ProcessMessages call that Plain's handler makes. It must be caught
  // there, not in the outer click, or the job would stop before its third round.
  backend_->Later(1, [] { throw rtl::Failure("Disk full"); });
  ui::ClickAsUser(*form_->Plain);
  EXPECT_EQ(processed, 3);
  ASSERT_EQ(backend_->TakeErrors().size(), 1u);
}

TEST_F(UiTest, ANestedWaitIsAnsweredByTheResponderOfTheShowingPanel) {
  bool afterWait = false;
  form_->Plain->OnClick = [&] {
    ShowNoticeAndWait();
    afterWait = true;
  };
  backend_->Respond("Outer", "Deep");  // its panel shows, but it is never the one asked
  form_->Deep->Enabled = false;
  // The click on NoticeClose hides the notice, and that is the condition ShowNoticeAndWait loops
  // on.
  backend_->Respond("Notice", "NoticeClose");
  ui::ClickAsUser(*form_->Plain);
  EXPECT_TRUE(afterWait);
  EXPECT_FALSE(form_->Notice->Visible);

  // The responder stands: the next wait is answered too.
  afterWait = false;
  ui::ClickAsUser(*form_->Plain);
  EXPECT_TRUE(afterWait);
}

TEST_F(UiTest, AWaitThatNothingAnswersFailsNamingTheShowingPanels) {
  form_->Plain->OnClick = [&] { ShowNoticeAndWait(); };
  // The exception is caught by hand because its text is checked too: it has to name the panel with
  // its caption. It also has to pass the dispatcher rather than become an error box.
  try {
    ui::ClickAsUser(*form_->Plain);
    FAIL() << "the wait returned";
  } catch (const UnansweredWait& wait) {
    EXPECT_NE(std::string(wait.what()).find("Notice \"NOTICE\""), std::string::npos) << wait.what();
  }
  EXPECT_EQ(Application.HandlerDepth(), 0);
}

TEST_F(UiTest, AResponderWhoseControlCannotBeClickedDoesNotAnswer) {
  form_->Plain->OnClick = [&] { ShowNoticeAndWait(); };
  backend_->Respond("Notice", "NoticeClose");
  // The notice shows and has a responder, but a disabled button takes no click, so the wait counts
  // as unanswered.
  form_->NoticeClose->Enabled = false;
  EXPECT_THROW(ui::ClickAsUser(*form_->Plain), UnansweredWait);
}

TEST_F(UiTest, AWaitWithLaterInputPendingWaitsForIt) {
  form_->Plain->OnClick = [&] { ShowNoticeAndWait(); };
  // Input still pending keeps a wait alive: the rounds before the fourth find no answer and must
  // not fail.
  backend_->Later(4, [&] { ui::ClickAsUser(*form_->NoticeClose); });
  EXPECT_NO_THROW(ui::ClickAsUser(*form_->Plain));
  EXPECT_FALSE(form_->Notice->Visible);
}

// Here the responder's click succeeds each time but Notice stays visible, so the wait would go
// round forever. It has to end in UnansweredWait instead.
TEST_F(UiTest, AWaitThatResponderClicksNeverEndFails) {
  form_->Plain->OnClick = [&] { ShowNoticeAndWait(); };
  backend_->Respond("Notice", "Notice");  // clicking the panel closes nothing
  EXPECT_THROW(ui::ClickAsUser(*form_->Plain), UnansweredWait);
}

}  // namespace
}  // namespace ui_test
