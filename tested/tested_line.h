// One entry of the tested-games list in its two forms: the line of the file kelvane.ljs (a status
// sign, then the text) and the fixed-column line that the panel's list shows, where the status
// word stands in the same column on every line.
#pragma once

#include <string>

// The run status of an entry.
using TestedStatus = int;
constexpr TestedStatus kTestedRuns = 0;
constexpr TestedStatus kTestedRunsWithDnas = 1;  // after a change of the DNAS
constexpr TestedStatus kTestedDoesNotRun = 2;

// A list line, columns from 1: the text up to column 48 (49 for a text without sign), a space,
// and from column 51 the status word, whose first letter tells the status.
constexpr int kTestedTextColumns = 50;
constexpr int kTestedStatusColumn = 51;
constexpr char kTestedRunsLetter = 'Y';
constexpr char kTestedDnasLetter = 'D';
constexpr char kTestedNoLetter = 'N';

// "*" + Text for status 2, "+" + Text for 1, Text itself for 0 and any other value.
std::string AddTestedStatusPrefix(const std::string& text, TestedStatus status);
// The list line of a file line; adds 1 to Running for the statuses that run (0 and 1).
std::string FormatTestedLine(const std::string& fileLine, int& running);
// Back to the file line, trimmed; a list line always gives itself again through FormatTestedLine.
std::string FormatTestedFileLine(const std::string& line);
// The entry's text without its sign and the status, as the panel's dialogs show them.
std::string GetTestedText(const std::string& line);
TestedStatus GetTestedStatus(const std::string& line);
// Every character below 32 becomes a space: in the file a CR or LF would split the entry, a
// Ctrl-Z would end the file before the entries after it, and a zero would cut the list's line.
std::string ReplaceControlChars(const std::string& text);
