// Scripts run by the driver in-process against the test form, with their expected output.
#include "platform/ui/headless/script_driver.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>

#include "platform/rtl/failure.h"
#include "platform/rtl/file_ops.h"
#include "platform/ui/application.h"
#include "tests/ui/ui_fixture.h"

namespace ui_test {
namespace {

using ui::Application;

// The test's program: the test form with a few handlers, its message loop, and an exit code.
class ScriptProgram : public TestForm {
 public:
  // Handlers report through the Status caption, which a script reads back with print. The captions
  // are therefore part of the expected output of the cases below.
  ScriptProgram() {
    Plain->OnClick = [this] { Status->Caption = "clicked"; };
    OpenItem->OnClick = [this] { Status->Caption = "opened"; };
    Name->OnEnter = [this] { Status->Caption = "entered"; };
    // Raises inside a click handler. ErrorsAreListedOnce expects the failure to be logged under
    // the application title while the program goes on and still ends with code 0.
    Deep->OnClick = [] { rtl::RaiseRangeError(); };
    // Waits for the notice to be closed.
    Cd->OnClick = [this] {
      // The notice has to show before the loop starts, because its visibility is the loop's
      // condition. The handler that TestForm gives NoticeClose hides it again and so ends the
      // wait.
      Notice->Visible = true;
      Application.BeginAnswer(*Notice);
      while (Notice->Visible) Application.HandleMessage();
      Application.EndAnswer(*Notice);
      Status->Caption = "closed";
    };
    // A job of ten blocks that processes messages after each and stops on a cancel, its one
    // answer.
    Dvd->OnClick = [this] {
      // A cancel left over from an earlier run would end the loop before its first block, giving
      // "stopped after 0". LaterCancelsAJob clicks Dvd a second time after a cancel and expects
      // all ten blocks.
      cancel_ = false;
      // Until EndAnswer, Check is the control this job answers to. That is why typing into Name
      // during the job is reported as "ignored: Name" in LaterTakesAnyCommand.
      Application.BeginAnswer(*Check);
      int block = 0;
      while (block < kBlocks && !cancel_) {
        // Counted before messages are processed, so a cancel that arrives in the third
        // ProcessMessages call leaves block at 3 and the loop ends with "stopped after 3".
        ++block;
        Application.ProcessMessages();
      }
      Application.EndAnswer(*Check);
      Status->Caption = "stopped after " + std::to_string(block);
    };
    // Only raises the flag; the running job notices it at its next loop test. Clicked with no job
    // running, it has no lasting effect, since Dvd clears the flag first.
    Check->OnClick = [this] { cancel_ = true; };
    Lines->OnClick = [this] { Status->Caption = "picked " + std::to_string(Lines->ItemIndex()); };
    // The space after "beta" is deliberate test data: the items command must print it unchanged.
    for (const char* line : {"alpha", "beta ", "gamma", "delta"}) Lines->Add(line);
    // A list inside the hidden Notice panel: selecting in it is ignored, yet print can still read
    // its SelCount.
    Create<ui::ListBox>("Tucked", Notice)->Add("out of sight");
    // F1 is the shortcut of an item in this menu, so disabling the menu makes "key F1" an ignored
    // key.
    HelpMenu->Enabled = false;
  }

 private:
  static constexpr int kBlocks = 10;
  bool cancel_ = false;
};

// Plays the part of a program's main function. The title is set before anything can fail, as error
// lines start with it. The form lives on this stack frame, so it exists for the whole of Run and
// is gone before the exit code reaches the driver.
int RunTestProgram(int exitCode) {
  Application.Initialize();
  Application.Title = "Script test";
  ScriptProgram program;
  Application.FormCreated(program);
  Application.Run();
  return exitCode;
}

// One script with everything it should produce. Script holds one command per line, and Out and Err
// are compared in full, so an extra or missing line fails the case.
struct ScriptCase {
  const char* Name;
  const char* Script;
  const char* Out;
  const char* Err;
  int ExitCode;
};

// GoogleTest finds this overload through the namespace of ScriptCase and shows the case name in
// messages instead of the raw bytes of the struct.
void PrintTo(const ScriptCase& c, std::ostream* os) {
  *os << c.Name;
}

class ScriptTest : public ::testing::Test {
 protected:
  // Installed before and after each test, so a script starts with a new backend and leaves none of
  // its own state installed.
  void SetUp() override { ui::headless::InstallHeadlessBackend(); }
  void TearDown() override { ui::headless::InstallHeadlessBackend(); }
};

class Script : public ScriptTest, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(Script, PrintsWhatItIsAskedForAndEndsWithItsExitCode) {
  const ScriptCase& c = GetParam();
  std::istringstream script(c.Script);
  std::ostringstream out;
  std::ostringstream err;
  // The driver receives the program as a callback and runs it in this process. The callback
  // returns 0 here, so a code of 2 or 3 in a case comes from the driver itself.
  int code = ui::headless::RunScript(script, out, err, [] { return RunTestProgram(0); });
  EXPECT_EQ(out.str(), c.Out);
  EXPECT_EQ(err.str(), c.Err);
  EXPECT_EQ(code, c.ExitCode);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Script,
    ::testing::Values(
        ScriptCase{"Empty", "", "", "", 0},
        ScriptCase{"ClickAndPrint",
                   "# a comment\n\n  click Plain   # after a command\nprint Status Caption\n"
                   "print Plain Enabled\nprint Notice Visible\n",
                   "Status.Caption=clicked\nPlain.Enabled=true\nNotice.Visible=false\n", "", 0},
        ScriptCase{"OutOfReachIsIgnored",
                   "click NoticeClose\ndblclick NoticeClose\nselect Tucked 0\nkey F1\n"
                   "print Tucked SelCount\n",
                   "Tucked.SelCount=0\n",
                   "ignored: NoticeClose\nignored: NoticeClose\nignored: Tucked\nignored: F1\n", 0},
        ScriptCase{"KeyAndEnter",
                   "key CTRL+A\nprint Status Caption\nenter Name\nprint Status Caption\n"
                   "print Name Focused\nkey ctrl+q\n",
                   "Status.Caption=opened\nStatus.Caption=entered\nName.Focused=true\n",
                   "ignored: ctrl+q\n", 0},
        ScriptCase{"SelectAndItems",
                   "select Lines 2 0\nprint Status Caption\nitems Lines\nprint Lines SelCount\n"
                   "focus Lines 3\nprint Lines ItemIndex\nprint Lines SelCount\nselect Lines\n"
                   "print Lines SelCount\n",
                   "Status.Caption=picked 2\nLines.Count=4\nLines[0]*=alpha\nLines[1]=beta \n"
                   "Lines[2]*=gamma\nLines[3]=delta\nLines.SelCount=2\nLines.ItemIndex=3\n"
                   "Lines.SelCount=2\nLines.SelCount=0\n",
                   "", 0},
        ScriptCase{"TypeKeepsTheRestOfTheLine",
                   "type Name a # b  \nprint Name Text\ntype Name\nprint Name Text\n"
                   "type Name 0123456789\nprint Name Text\nprint Name ReadOnly\n",
                   "Name.Text=a # b  \nName.Text=\nName.Text=01234567\nName.ReadOnly=false\n", "",
                   0},
        ScriptCase{"PrintTheOtherProperties",
                   "click Check\nprint Check Checked\nprint Progress Position\ntitle\n"
                   "print TestForm Caption\nprint Notice Caption\n",
                   "Check.Checked=true\nProgress.Position=0\nApplication.Title=Script test\n"
                   "TestForm.Caption=\nNotice.Caption=NOTICE\n",
                   "", 0},
        ScriptCase{"LaterCancelsAJob",
                   "later 3 click Check\nclick Dvd\nprint Status Caption\nclick Dvd\n"
                   "print Status Caption\n",
                   "Status.Caption=stopped after 3\nStatus.Caption=stopped after 10\n", "", 0},
        // What the running job does not answer to is out of reach.
        ScriptCase{"LaterTakesAnyCommand",
                   "later 2 type Name x  # y\nlater 1 print Lines Count # z\nclick Dvd\n"
                   "print Name Text\n",
                   "Lines.Count=4\nName.Text=\n", "ignored: Name\n", 0},
        ScriptCase{"RespondAnswersAWait",
                   "respond Notice NoticeClose\nclick Cd\nprint Status Caption\n"
                   "print Notice Visible\n",
                   "Status.Caption=closed\nNotice.Visible=false\n", "", 0},
        ScriptCase{"UnansweredWait", "print Plain Caption\nclick Cd\nprint Status Caption\n",
                   "Plain.Caption=\n",
                   "unanswered wait: line 2: nothing answers a wait (no later input pending, no "
                   "responder's panel showing); showing panels: Outer, Inner, Notice \"NOTICE\"\n",
                   3},
        ScriptCase{"ErrorsAreListedOnce",
                   "click Deep\nerrors\nerrors\nclick Plain\nprint Status Caption\n",
                   "error: Script test: Range check error\nStatus.Caption=clicked\n",
                   "error: Script test: Range check error\n", 0},
        ScriptCase{"QuitEndsTheScript", "click Plain\nquit\nprint Status Caption\n", "", "", 0},
        ScriptCase{"UnknownCommand", "click Plain\nprint Status Caption\nfrobnicate\nquit\n",
                   "Status.Caption=clicked\n",
                   "script error: line 3: unknown command: frobnicate\n", 2},
        ScriptCase{"UnknownComponent", "click Nobody\n", "",
                   "script error: line 1: unknown component: Nobody\n", 2},
        ScriptCase{"WrongKind", "select Plain 0\n", "",
                   "script error: line 1: Plain is a Button, not a list\n", 2},
        ScriptCase{"MissingProperty", "print Plain Text\n", "",
                   "script error: line 1: Plain (a Button) has no property Text\n", 2},
        ScriptCase{"LineOutOfRange", "select Lines 4\n", "",
                   "script error: line 1: index 4 outside 0 to 3\n", 2},
        ScriptCase{"BadArguments", "click\n", "",
                   "script error: line 1: click takes 1 argument(s)\n", 2},
        ScriptCase{"CdAfterTheWindow", "click Plain\ncd C:\\\n", "",
                   "script error: line 2: cd must come before every other command\n", 2}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) { return info.param.Name; });

// The program returns 4, which differs from the 2 and 3 the driver uses for its own failures, so
// the result can only be the program's. One script runs out of commands and the other quits
// explicitly.
TEST_F(ScriptTest, TheExitCodeIsTheProgramsOwnAtTheEndOfTheScriptAndAfterQuit) {
  for (const char* text : {"click Plain\n", "quit\n"}) {
    std::istringstream script(text);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(ui::headless::RunScript(script, out, err, [] { return RunTestProgram(4); }), 4)
        << text;
  }
}

class ScriptOnATree : public UiTreeTest {};

TEST_F(ScriptOnATree, DriveAndCdComeBeforeTheWindowAndDirMovesADirectoryList) {
  // Made on the host before the script runs. The script maps drive X to the same root, so this
  // directory is also X:\games\sub.
  drive_->MakeDir("games/sub");
  // The drive and cd lines take effect before the program callback builds its form; the remaining
  // commands need the window.
  std::istringstream script("drive X " + drive_->HostRoot() +
                            "\ncd x:\\games\nprint Status Caption\n"
                            "dir Directories X:\\games\\sub\nprint Directories Directory\n"
                            "items Directories\ndir Directories X:\\nowhere\nerrors\n");
  std::ostringstream out;
  std::ostringstream err;
  int code = ui::headless::RunScript(script, out, err, [] {
    Application.Initialize();
    Application.Title = "Tree";
    TestForm form;
    auto* directories = form.Create<ui::DirectoryListBox>("Directories", nullptr);
    // Records the directory the list starts in. Printing X:\games later proves that cd was in
    // force before the form was created.
    form.Status->Caption = directories->Directory();
    Application.FormCreated(form);
    Application.Run();
    return 0;
  });
  // The list shows the path from the root down with the current directory selected: X:\, games and
  // sub make a count of 3, with the star on sub. Moving to a directory that does not exist raises,
  // and errors prints that failure.
  EXPECT_EQ(out.str(),
            "Status.Caption=X:\\games\n"
            "Directories.Directory=X:\\games\\sub\n"
            "Directories.Count=3\nDirectories[0]=X:\\\nDirectories[1]=games\n"
            "Directories[2]*=sub\n"
            "error: Tree: Invalid filename\n");
  EXPECT_EQ(err.str(), "error: Tree: Invalid filename\n");
  EXPECT_EQ(code, 0);
}

}  // namespace
}  // namespace ui_test
