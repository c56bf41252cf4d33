/*
 * Plays a text script as the user of a program that has no display. Run carries out the leading
 * drive and cd commands, then calls the program's main function, whose message loop fetches one
 * command at a time through TopLevelInput. ParseCommand turns a line into a Command, and Execute
 * finds its word in a table and runs the matching method on the form's controls. Results go to the
 * output stream, ignored input and faults to the error stream. A script fault or an unanswered
 * wait ends the run with an exit code of its own.
 */
#include "platform/ui/headless/script_driver.h"

#include <charconv>
#include <istream>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/drives.h"
#include "platform/rtl/file_ops.h"
#include "platform/rtl/text.h"
#include "platform/ui/application.h"
#include "platform/ui/combo_box.h"
#include "platform/ui/controls.h"
#include "platform/ui/directory_list.h"
#include "platform/ui/form.h"
#include "platform/ui/headless/headless_backend.h"
#include "platform/ui/list_box.h"
#include "platform/ui/user_input.h"

namespace ui::headless {

namespace {

// A fault of the script itself. It is no Failure, so it passes every dispatcher and ends the
// run.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Has this meaning just at the start of a word, and none in the text of a type command.
constexpr char kComment = '#';

// One parsed line. For ordinary commands Args and Starts run in parallel and Starts holds offsets
// into Body; type and later fill neither Starts nor Body, so RestOfLine must not be used on them.
struct Command {
  int Line = 0;
  std::string Word;
  std::vector<std::string> Args;         // the words after the command, comment removed
  std::vector<std::size_t> Starts;       // where each of them begins in Body
  std::string Body;                      // the text after the command word, comment removed
  std::string Text;                      // "type": the rest of the line, verbatim
  std::shared_ptr<const Command> Inner;  // "later": the command to run then
};

// Does not return, so callers go on as if their check had passed. The line is the one the command
// stands on, also when a later command runs long after it was read.
[[noreturn]] void Fail(int line, const std::string& message) {
  throw ScriptError("line " + std::to_string(line) + ": " + message);
}

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// Returns the size of the text when nothing but blanks is left, which callers use as the sign that
// no word follows.
std::size_t SkipBlanks(std::string_view text, std::size_t pos) {
  while (pos < text.size() && IsBlank(text[pos])) ++pos;
  return pos;
}

// Together with SkipBlanks it cuts out words: from the start of one, it gives the position just
// behind it, at most the size of the text.
std::size_t FindBlank(std::string_view text, std::size_t pos) {
  while (pos < text.size() && !IsBlank(text[pos])) ++pos;
  return pos;
}

// A '#' that starts a word starts a comment.
std::string_view StripComment(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    // So "a#b" stays whole, while "a #b" is cut to "a " with its blank, which RestOfLine trims
    // later.
    if (text[i] == kComment && (i == 0 || IsBlank(text[i - 1]))) return text.substr(0, i);
  }
  return text;
}

std::string TrimTrailingBlanks(std::string_view text) {
  std::size_t end = text.size();
  while (end > 0 && IsBlank(text[end - 1])) --end;
  return std::string(text.substr(0, end));
}

// Null for a blank line or a comment.
std::shared_ptr<Command> ParseCommand(std::string_view line, int number) {
  // getline leaves the carriage return of a script with Windows line ends, and it would otherwise
  // become part of the last word.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  std::size_t start = SkipBlanks(line, 0);
  if (start == line.size() || line[start] == kComment) return nullptr;
  auto command = std::make_shared<Command>();
  command->Line = number;
  std::size_t wordEnd = FindBlank(line, start);
  command->Word = std::string(line.substr(start, wordEnd - start));
  std::string_view rest = line.substr(wordEnd);

  // Handled before comments are stripped, since a '#' in typed text belongs to the text.
  if (command->Word == "type") {
    // type NAME TEXT: the text is everything after the one blank that follows the name.
    std::size_t nameStart = SkipBlanks(rest, 0);
    std::size_t nameEnd = FindBlank(rest, nameStart);
    if (nameEnd > nameStart)
      command->Args.emplace_back(rest.substr(nameStart, nameEnd - nameStart));
    // Further blanks count as text: after the word type, " Name  hi #1" gives the name "Name" and
    // the text " hi #1". With nothing behind the name, Text stays empty.
    if (nameEnd < rest.size()) command->Text = std::string(rest.substr(nameEnd + 1));
    return command;
  }
  if (command->Word == "later") {
    std::size_t countStart = SkipBlanks(rest, 0);
    std::size_t countEnd = FindBlank(rest, countStart);
    if (countEnd > countStart) {
      command->Args.emplace_back(rest.substr(countStart, countEnd - countStart));
    }
    // The remainder is parsed as a line of its own, so "later 2 click Ok" holds the count "2" and
    // an inner click command. The inner one may be type, with its verbatim text, or another later.
    command->Inner = ParseCommand(rest.substr(countEnd), number);
    // A missing command and a mere comment both end here. The count is not looked at until
    // RunLater.
    if (!command->Inner) Fail(number, "later needs a count and a command");
    return command;
  }
  command->Body = std::string(StripComment(rest));
  // Each word is stored with its offset: a Body of " a  bc" gives the words "a" and "bc" with the
  // starts 1 and 4.
  for (std::size_t pos = SkipBlanks(command->Body, 0); pos < command->Body.size();
       pos = SkipBlanks(command->Body, pos)) {
    std::size_t end = FindBlank(command->Body, pos);
    command->Args.push_back(command->Body.substr(pos, end - pos));
    command->Starts.push_back(pos);
    pos = end;
  }
  return command;
}

// The words from argument Index to the end of the line: a path may hold blanks.
std::string RestOfLine(const Command& command, std::size_t index) {
  // Blanks inside the rest are kept as written; those at the end go. The index must be below the
  // number of arguments, so callers check that first with ExpectAtLeast.
  return TrimTrailingBlanks(std::string_view(command.Body).substr(command.Starts[index]));
}

// For type the text is not counted, and for later neither is the inner command, as Args holds just
// the name or the count.
void ExpectArgs(const Command& command, std::size_t count) {
  if (command.Args.size() != count) {
    Fail(command.Line, command.Word + " takes " + std::to_string(count) + " argument(s)");
  }
}

void ExpectAtLeast(const Command& command, std::size_t count) {
  if (command.Args.size() < count) {
    Fail(command.Line, command.Word + " takes at least " + std::to_string(count) + " argument(s)");
  }
}

int ParseNumber(const Command& command, const std::string& text) {
  int value = 0;
  // from_chars takes a minus sign but no plus sign or leading blank, and reports a value too large
  // for int as an error. It stops at the first foreign character, so "12x" is caught by comparing
  // the end.
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) {
    Fail(command.Line, "not a number: " + text);
  }
  return value;
}

std::string BoolText(bool value) {
  return value ? "true" : "false";
}

// Must hold before a control is cast to ListBox; a file list passes too, as it is handled through
// that class.
bool IsList(const Control& control) {
  return control.Type == Kind::ListBox || control.Type == Kind::FileListBox;
}

// Must hold before a control is cast to ComboBoxEx, which also serves filter combo boxes.
bool IsCombo(const Control& control) {
  return control.Type == Kind::ComboBoxEx || control.Type == Kind::FilterComboBox;
}

// For the kinds not named here, "print" reports Caption as an unknown property instead of showing
// a text the user does not see.
bool HasCaption(const Control& control) {
  switch (control.Type) {
    case Kind::Form:
    case Kind::MenuItem:
    case Kind::Panel:
    case Kind::Button:
    case Kind::Label:
    case Kind::CheckBox:
    case Kind::RadioButton:
      return true;
    default:
      return false;
  }
}

// The value of a property as "print" shows it; empty when the control has no such property.
std::optional<std::string> PropertyValue(const Control& control, const std::string& property) {
  // Property names match whatever their letter case, as component names do.
  auto is = [&](const char* name) { return rtl::SameText(property, name); };
  // An empty caption is still a value and prints as nothing after the '='. Just the nullopt at the
  // end means that the property does not exist.
  if (is("Caption") && HasCaption(control)) return control.Caption;
  if (is("Hint")) return control.Hint;
  if (is("Enabled")) return BoolText(control.Enabled);
  if (is("Visible")) return BoolText(control.Visible);
  if (is("Focused")) return BoolText(control.Focused());
  if (control.Type == Kind::Edit) {
    const auto& edit = static_cast<const Edit&>(control);
    if (is("Text")) return edit.Text();
    if (is("ReadOnly")) return BoolText(edit.ReadOnly);
  }
  if (control.Type == Kind::CheckBox && is("Checked")) {
    return BoolText(static_cast<const CheckBox&>(control).Checked);
  }
  if (control.Type == Kind::RadioButton && is("Checked")) {
    return BoolText(static_cast<const RadioButton&>(control).Checked());
  }
  if (control.Type == Kind::ProgressBar && is("Position")) {
    return std::to_string(static_cast<const ProgressBar&>(control).Position());
  }
  // No return for an unmatched name, so a file list that finds nothing here goes on to its own
  // properties below.
  if (IsList(control)) {
    const auto& list = static_cast<const ListBox&>(control);
    if (is("ItemIndex")) return std::to_string(list.ItemIndex());
    if (is("SelCount")) return std::to_string(list.SelCount());
    if (is("Count")) return std::to_string(list.Count());
  }
  if (control.Type == Kind::FileListBox) {
    const auto& files = static_cast<const FileListBox&>(control);
    if (is("Directory")) return files.Directory();
    if (is("Mask")) return files.Mask();
    if (is("FileName")) return files.FileName();
  }
  // Likewise, a filter combo box falls through to its Mask when none of these names fits.
  if (IsCombo(control)) {
    const auto& combo = static_cast<const ComboBoxEx&>(control);
    if (is("Text")) return combo.Text;
    if (is("ItemIndex")) return std::to_string(combo.ItemIndex());
    if (is("Count")) return std::to_string(combo.Count());
  }
  if (control.Type == Kind::FilterComboBox && is("Mask")) {
    return static_cast<const FilterComboBox&>(control).Mask();
  }
  if (control.Type == Kind::DirectoryListBox) {
    const auto& directories = static_cast<const DirectoryListBox&>(control);
    if (is("Directory")) return directories.Directory();
    if (is("Count")) return std::to_string(directories.Entries().size());
  }
  return std::nullopt;
}

// Holds the state of one run. The backend calls back into it through TopLevelInput and the Later
// input, so it must stay in place and alive while the program runs.
class ScriptRunner {
 public:
  ScriptRunner(std::istream& script, std::ostream& out, std::ostream& err, HeadlessBackend& backend)
      : script_(script), out_(out), err_(err), backend_(backend) {}

  // Gives the program's own result when it ends normally; other exceptions than the two caught
  // here pass on to the caller.
  int Run(const std::function<int()>& programMain) {
    try {
      // Only the drive table and the current directory may be set before the window exists.
      std::shared_ptr<Command> command;
      while ((command = ReadCommand())) {
        if (command->Word == "drive") {
          RunDrive(*command);
        } else if (command->Word == "cd") {
          RunCd(*command);
        } else {
          break;
        }
      }
      // The first command that is neither drive nor cd has already been read, so it is kept for
      // RunTopLevel. For a script without one this is null, and the first turn of the message loop
      // finds the end of the script.
      next_ = command;
      backend_.TopLevelInput = [this] { return RunTopLevel(); };
      backend_.ErrorLog = &err_;
      return programMain();
    } catch (const ScriptError& error) {
      // The results so far are written out first, so they precede the message when both streams go
      // to the same place.
      out_.flush();
      err_ << "script error: " << error.what() << std::endl;
      return kExitScriptError;
    } catch (const UnansweredWait& wait) {
      out_.flush();
      // The line is that of the top-level command whose handler waits. It is 0 when the program
      // waits before the first command has run.
      err_ << "unanswered wait: line " << line_ << ": " << wait.what() << std::endl;
      return kExitUnansweredWait;
    }
  }

 private:
  using Runner = void (ScriptRunner::*)(const Command&);
  // A row of the table in Execute: the word as the script spells it and the method that carries it
  // out.
  struct Verb {
    const char* Word;
    Runner Run;
  };

  // The next command of the script, null at its end.
  std::shared_ptr<Command> ReadCommand() {
    std::string line;
    while (std::getline(script_, line)) {
      // Blank lines and comments are counted too, so the numbers in messages match the lines of
      // the script.
      ++lineNumber_;
      if (auto command = ParseCommand(line, lineNumber_)) return command;
    }
    return nullptr;
  }

  // One command for the message loop; false at the end of the script or after "quit".
  bool RunTopLevel() {
    // Whatever follows "quit" stays unread, even if the loop asks again.
    if (quit_) return false;
    // The command kept back by Run is handed out once; after that the script is read line by line,
    // so a fault in a line shows up when the run reaches it.
    std::shared_ptr<Command> command = next_ ? std::exchange(next_, nullptr) : ReadCommand();
    if (!command) return false;
    // Set before the command runs, because a wait inside its handler may throw. Commands run by
    // "later" leave it alone, so the report names the command that was waiting.
    line_ = command->Line;
    Execute(*command);
    return true;
  }

  // Runs commands from the message loop as well as those that come due during a wait, so it can be
  // entered again before an outer call has returned.
  void Execute(const Command& command) {
    static const Verb kVerbs[] = {
        {"click", &ScriptRunner::RunClick},   {"dblclick", &ScriptRunner::RunDblClick},
        {"key", &ScriptRunner::RunKey},       {"enter", &ScriptRunner::RunEnter},
        {"select", &ScriptRunner::RunSelect}, {"focus", &ScriptRunner::RunFocus},
        {"pick", &ScriptRunner::RunPick},     {"type", &ScriptRunner::RunType},
        {"dir", &ScriptRunner::RunDir},       {"respond", &ScriptRunner::RunRespond},
        {"later", &ScriptRunner::RunLater},   {"print", &ScriptRunner::RunPrint},
        {"items", &ScriptRunner::RunItems},   {"title", &ScriptRunner::RunTitle},
        {"errors", &ScriptRunner::RunErrors}, {"quit", &ScriptRunner::RunQuit},
    };
    // Run has dealt with the leading ones already, so one that arrives here follows some other
    // command. The program may have read the drives and the directory by now.
    if (command.Word == "drive" || command.Word == "cd") {
      Fail(command.Line, command.Word + " must come before every other command");
    }
    for (const Verb& verb : kVerbs) {
      // Command words must match exactly, letter case included, unlike component and property
      // names.
      if (command.Word == verb.Word) {
        (this->*verb.Run)(command);
        // What a command printed is out before the next one starts, so it is not held back if that
        // one hangs.
        out_.flush();
        return;
      }
    }
    Fail(command.Line, "unknown command: " + command.Word);
  }

  Form& MainForm(const Command& command) {
    Form* form = backend_.MainForm();
    // A command may come due or be fetched before the program has made its form.
    if (!form) Fail(command.Line, "the program has created no window");
    return *form;
  }

  Control& Find(const Command& command, const std::string& name) {
    Form& form = MainForm(command);
    // The form is not among its own components, so its name is compared first; that makes "print"
    // work on the window itself.
    if (rtl::SameText(name, form.Name)) return form;
    Control* control = form.FindComponent(name);
    if (!control) Fail(command.Line, "unknown component: " + name);
    return *control;
  }

  [[noreturn]] void WrongKind(const Command& command, const Control& control, const char* wanted) {
    Fail(command.Line, control.Name + " is a " + KindName(control.Type) + ", not " + wanted);
  }

  ListBox& FindList(const Command& command, const std::string& name) {
    Control& control = Find(command, name);
    // The check guards the cast below, which itself would accept a control of any kind.
    if (!IsList(control)) WrongKind(command, control, "a list");
    return static_cast<ListBox&>(control);
  }

  // A refused action is reported but is no fault: the script goes on, as a user may well click a
  // disabled button.
  void Ignored(const std::string& what) { err_ << "ignored: " << what << std::endl; }

  // Accepts lowest up to count - 1: with a count of 3 and a lowest of 0 that is 0 to 2. An empty
  // list refuses every index from 0 up. The count is that of the moment the command runs.
  int LineIndex(const Command& command, const std::string& text, int count, int lowest) {
    int index = ParseNumber(command, text);
    if (index < lowest || index >= count) {
      Fail(command.Line, "index " + text + " outside 0 to " + std::to_string(count - 1));
    }
    return index;
  }

  void RunDrive(const Command& command) {
    ExpectAtLeast(command, 2);
    const std::string& letter = command.Args[0];
    // Anything longer than one character, such as "c:", becomes 0 and so fails the range test
    // below.
    char upper = letter.size() == 1 ? rtl::UpperCase(letter)[0] : 0;
    if (upper < 'A' || upper > 'Z') Fail(command.Line, "not a drive letter: " + letter);
    // The root is the rest of the line, so it may contain blanks without quotes.
    rtl::SetDriveRoot(upper, RestOfLine(command, 1));
  }

  void RunCd(const Command& command) {
    ExpectAtLeast(command, 1);
    std::string path = RestOfLine(command, 0);
    // A failure ends the run, since the program would otherwise start in the wrong directory.
    if (!rtl::SetCurrentDir(path)) Fail(command.Line, "cannot enter " + path);
  }

  void RunClick(const Command& command) {
    ExpectArgs(command, 1);
    if (!ClickAsUser(Find(command, command.Args[0]))) Ignored(command.Args[0]);
  }

  void RunDblClick(const Command& command) {
    ExpectArgs(command, 1);
    if (!DblClickAsUser(Find(command, command.Args[0]))) Ignored(command.Args[0]);
  }

  void RunKey(const Command& command) {
    ExpectArgs(command, 1);
    // Keys go to the form as a whole and not to a named control, so the one argument is the key
    // combination.
    if (!PressKeysAsUser(MainForm(command), command.Args[0])) Ignored(command.Args[0]);
  }

  void RunEnter(const Command& command) {
    ExpectArgs(command, 1);
    if (!FocusAsUser(Find(command, command.Args[0]))) Ignored(command.Args[0]);
  }

  void RunSelect(const Command& command) {
    ExpectAtLeast(command, 1);
    ListBox& list = FindList(command, command.Args[0]);
    std::vector<int> lines;
    // Argument 0 is the list itself. All indexes are checked before the selection changes, so a
    // bad one leaves the list as it was; with none given, an empty selection is passed on.
    for (std::size_t i = 1; i < command.Args.size(); ++i) {
      lines.push_back(LineIndex(command, command.Args[i], list.Count(), 0));
    }
    if (!SelectLinesAsUser(list, lines)) Ignored(command.Args[0]);
  }

  void RunFocus(const Command& command) {
    ExpectArgs(command, 2);
    ListBox& list = FindList(command, command.Args[0]);
    // Sets the index on the list directly instead of acting as the user, so there is no refusal to
    // report. The lower bound of -1 lets a script ask for no line at all.
    list.SetItemIndex(LineIndex(command, command.Args[1], list.Count(), -1));
  }

  void RunPick(const Command& command) {
    ExpectArgs(command, 2);
    Control& control = Find(command, command.Args[0]);
    if (!IsCombo(control)) WrongKind(command, control, "a combo box");
    auto& combo = static_cast<ComboBoxEx&>(control);
    // Checked against the entries as they are now, so a script must first do whatever fills the
    // box.
    int entry = LineIndex(command, command.Args[1], combo.Count(), 0);
    if (!PickAsUser(combo, entry)) Ignored(command.Args[0]);
  }

  void RunType(const Command& command) {
    // The text is kept apart from the arguments, so blanks in it do not upset this count.
    ExpectArgs(command, 1);
    Control& control = Find(command, command.Args[0]);
    if (control.Type != Kind::Edit) WrongKind(command, control, "an edit");
    if (!TypeAsUser(static_cast<Edit&>(control), command.Text)) Ignored(command.Args[0]);
  }

  void RunDir(const Command& command) {
    ExpectAtLeast(command, 2);
    Control& control = Find(command, command.Args[0]);
    if (control.Type != Kind::DirectoryListBox) WrongKind(command, control, "a directory list");
    auto& directories = static_cast<DirectoryListBox&>(control);
    // The path is passed as written, blanks included; one that the list does not accept is
    // reported as ignored.
    if (!MoveDirectoryAsUser(directories, RestOfLine(command, 1))) Ignored(command.Args[0]);
  }

  void RunRespond(const Command& command) {
    ExpectArgs(command, 2);
    // Looked up just for the check: a misspelt name fails on this line instead of leaving a
    // responder that does not match. The backend keeps the names and looks them up again in every
    // round it tries them.
    Find(command, command.Args[0]);
    Find(command, command.Args[1]);
    backend_.Respond(command.Args[0], command.Args[1]);
  }

  void RunLater(const Command& command) {
    ExpectAtLeast(command, 1);
    int count = ParseNumber(command, command.Args[0]);
    if (count < 1) Fail(command.Line, "later counts from 1");
    std::shared_ptr<const Command> inner = command.Inner;
    // Checked now, so the fault is reported when the script is read and not when the command comes
    // due.
    if (inner->Word == "drive" || inner->Word == "cd") {
      Fail(command.Line, inner->Word + " must come before every other command");
    }
    // The shared pointer keeps the inner command alive after the outer one is gone. With a count
    // of 1 it runs in the next round in which the program processes messages or waits.
    backend_.Later(count, [this, inner] { Execute(*inner); });
  }

  void RunPrint(const Command& command) {
    ExpectArgs(command, 2);
    const Control& control = Find(command, command.Args[0]);
    std::optional<std::string> value = PropertyValue(control, command.Args[1]);
    if (!value) {
      Fail(command.Line,
           control.Name + " (a " + KindName(control.Type) + ") has no property " + command.Args[1]);
    }
    // Uses the names as the script spells them, not as the control does, giving a line such as
    // "okbutton.enabled=true".
    out_ << command.Args[0] << '.' << command.Args[1] << '=' << *value << '\n';
  }

  void PrintItem(const std::string& name, int index, bool marked, const std::string& text) {
    // A marked item reads "Files[2]*=text", an unmarked one "Files[2]=text".
    out_ << name << '[' << index << ']' << (marked ? "*=" : "=") << text << '\n';
  }

  void RunItems(const Command& command) {
    ExpectArgs(command, 1);
    const std::string& name = command.Args[0];
    const Control& control = Find(command, name);
    if (IsList(control)) {
      const auto& list = static_cast<const ListBox&>(control);
      // The count comes first and is printed for an empty list too, so the output shows that the
      // list was looked at.
      out_ << name << ".Count=" << list.Count() << '\n';
      for (int i = 0; i < list.Count(); ++i) PrintItem(name, i, list.Selected(i), list.Item(i));
    } else if (IsCombo(control)) {
      const auto& combo = static_cast<const ComboBoxEx&>(control);
      out_ << name << ".Count=" << combo.Count() << '\n';
      for (int i = 0; i < combo.Count(); ++i) {
        // At most one entry bears the mark, the current one; with an index of -1 none does. A list
        // box above may mark several.
        PrintItem(name, i, combo.ItemIndex() == i, combo.Entry(i));
      }
    } else if (control.Type == Kind::DirectoryListBox) {
      const auto& directories = static_cast<const DirectoryListBox&>(control);
      const auto& entries = directories.Entries();
      out_ << name << ".Count=" << entries.size() << '\n';
      for (std::size_t i = 0; i < entries.size(); ++i) {
        // Here the mark shows the entry whose path is the list's current directory, compared
        // without regard to letter case.
        bool shown = rtl::SameText(entries[i].Path, directories.Directory());
        PrintItem(name, static_cast<int>(i), shown, entries[i].Text);
      }
    } else {
      WrongKind(command, control, "a list, combo box or directory list");
    }
  }

  void RunTitle(const Command& command) {
    ExpectArgs(command, 0);
    out_ << "Application.Title=" << Application.Title << '\n';
  }

  void RunErrors(const Command& command) {
    ExpectArgs(command, 0);
    // TakeErrors empties the record, so a second "errors" shows just the boxes that came after the
    // first.
    for (const ErrorBox& box : backend_.TakeErrors()) {
      out_ << "error: " << box.Caption << ": " << box.Text << '\n';
    }
  }

  void RunQuit(const Command& command) {
    ExpectArgs(command, 0);
    Application.Terminate();
    // Remembered besides the call to Terminate, so that RunTopLevel gives out no further command.
    quit_ = true;
  }

  std::istream& script_;
  std::ostream& out_;
  std::ostream& err_;
  HeadlessBackend& backend_;
  // Counts lines as they are read. It can be ahead of line_, which changes when a command starts
  // to run.
  int lineNumber_ = 0;
  int line_ = 0;  // of the top-level command running now
  std::shared_ptr<Command> next_;
  bool quit_ = false;
};

// Leaves the backend as it was found, whichever way the run ends.
class BackendHookup {
 public:
  explicit BackendHookup(HeadlessBackend& backend) : backend_(backend) {}
  ~BackendHookup() {
    // Later input and responders belong to the script; its runner is gone after the run.
    backend_.TopLevelInput = nullptr;
    backend_.ErrorLog = nullptr;
    backend_.ClearLater();
    backend_.ClearResponders();
  }
  // A copy would reset the backend when it ended, in the middle of a run.
  BackendHookup(const BackendHookup&) = delete;
  BackendHookup& operator=(const BackendHookup&) = delete;

 private:
  HeadlessBackend& backend_;
};

}  // namespace

int RunScript(std::istream& script, std::ostream& out, std::ostream& err,
              const std::function<int()>& programMain) {
  auto* backend = dynamic_cast<HeadlessBackend*>(Application.GetBackend());
  // The cast gives null when there is no backend or one of another class. The fresh one stays
  // installed after the run, so its state can still be asked for.
  if (!backend) backend = &InstallHeadlessBackend();
  // Resets the backend on every way out, also when an exception passes through Run. Later input
  // and responders set up before the call are cleared as well.
  BackendHookup hookup(*backend);
  ScriptRunner runner(script, out, err, *backend);
  int code = runner.Run(programMain);
  out.flush();
  return code;
}

}  // namespace ui::headless
