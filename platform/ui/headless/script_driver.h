// Drives the window from a script, one command a line (see SCRIPT.md beside this file).
#pragma once

#include <functional>
#include <iosfwd>

namespace ui::headless {

constexpr int kExitScriptError = 2;
constexpr int kExitUnansweredWait = 3;

// Runs the script: the commands that may come before the window exists first, then ProgramMain,
// whose message loop takes the remaining commands. Returns the exit code: ProgramMain's result
// at the end of the script or after "quit", 2 for a script error, 3 for a wait nothing answered.
int RunScript(std::istream& script, std::ostream& out, std::ostream& err,
              const std::function<int()>& programMain);

}  // namespace ui::headless
