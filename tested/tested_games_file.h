// The tested-games file kelvane.ljs in the start-up directory: the user's own text file, one
// entry a line, which users edit by hand and pass on to others. Loading fills the panel's list;
// writing rebuilds the file from the list, whole or not at all.
#pragma once

#include <cstdint>
#include <string>

// 1 after a load that found the file but could not read all of it: it could not be opened, a
// read failed, it held a zero byte (a file saved as UTF-16, say), or entries follow a Ctrl-Z,
// where a text read ends. The list then shows what was read, and the file is not written over
// until a load reads it whole.
extern uint8_t TestedFileUnreadable;

// AddTrailingBackslash(StartupDir) + "kelvane.ljs".
std::string GetTestedGamesFilePath();
// Replaces the panel's list by the file's entries: Total counts them, Running those that run.
// An absent file is an empty list.
void LoadTestedGamesFile(int& total, int& running);
// Rewrites the file from the panel's list, one line and CR LF per entry. The new contents go
// to a file beside it that takes its place only once it is complete; on false the file is as
// it was and NoticeCode tells why: NoticeReadFailed for a file not read whole, NoticeWriteFailed
// when the new contents could not be written.
bool WriteTestedGamesFile();
