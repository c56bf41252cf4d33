// The copy history: what every copying job wrote since the program started, one entry per game
// or image, in the list Form1->ListBox5 of the history panel (Panel10). It lives only in memory.
//
// How a job writes the entry of one game or image:
//   int head = AddHistoryHead(CopyHistoryHead(name));  // marked from the start
//   AddHistoryPart(path);                               // each file the job itself created
//   completed:      UnmarkHistoryHead(head), then AddHistoryStatus(kHistoryCompleted)
//                   (the two conversions add the status first, then unmark);
//   not completed:  AddHistoryStatus(kHistoryNotCompleted); the mark stays, so "Clean"
//                   deletes the files the entry names.
// A game skipped at the Overwrite/Skip prompt takes its head back: RemoveHistoryHead(head).
#pragma once

#include <functional>
#include <string>

// AddHistoryStatus.
constexpr int kHistoryCompleted = 0;
constexpr int kHistoryNotCompleted = 1;

// "<MARKED>", in front of the head of an entry that did not complete (or that the user marked).
inline const std::string HistoryMark = "<MARKED>";
// Ends every entry that has a status line: 255 dashes.
inline const std::string HistorySeparator(255, '-');
// In front of a head whose files "Clean" deleted; such a head can no longer be marked.
inline const std::string kHistoryDeleted = "[Deleted] ";
inline const std::string kHistoryPartPrefix = "part: ";

// The heads of the three kinds of job.
std::string CopyHistoryHead(const std::string& trimmedName);
std::string IsoToGameHistoryHead(const std::string& name);
std::string GameToIsoHistoryHead(const std::string& isoPath);

// Appends Head with the mark in front; returns its position.
int AddHistoryHead(const std::string& head);
// Appends "part: " + Path; returns its position.
int AddHistoryPart(const std::string& path);
// Runs Place, which puts a whole game's parts over any files of their names in Dir and stores
// its record; false, with notice 4 pending, when the game was not placed. Put over a game that
// Dir lists (an "Overwrite"), the parts are that game's from then on: so Dir's list is first
// known to take the record (else Place does not run), and when Place fails all the same the
// part lines from line From on stop naming files that a record of the list uses (all of them when
// it cannot be read), so that "Clean" cannot delete a listed game's parts.
bool PlaceJobGame(const std::string& dir, int from, const std::function<bool()>& place);
// Takes the mark off the head at Index (a head without one stays as it is).
void UnmarkHistoryHead(int index);
// Removes the head at Index, the last line of the history.
void RemoveHistoryHead(int index);
// "Status: Completed" or "Status: Not completed", then a line of 255 '-'.
void AddHistoryStatus(int status);

// A head gets the mark, a marked head loses it; any other line comes back unchanged.
std::string ToggleHistoryMark(const std::string& line);
// Selects exactly the marked lines; the focused line stays.
void SyncHistorySelection();
// "Clean": deletes the files named by every marked entry and turns its head into a "[Deleted] "
// one. A file that a later entry names again is left alone and its entry keeps the mark; so
// does an entry with a file that could not be deleted, which leaves notice 1 pending.
void DeleteMarkedHistoryFiles();
