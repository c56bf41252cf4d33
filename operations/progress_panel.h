// The progress panel (Panel13) of a running copying job, its "Cancel"/"Close" button
// (Button25), the cancel request and the batch counter, and the application title while a job
// runs.
//
// How a job uses it: its start button hides its dialog, sets Panel14's caption ("Copying...",
// ...), shows Panel13, locks the main controls and sets CancelFlag to 0; then
//   BeginProgressBatch(from, to);                       // "Cancel", both bars at 0
//   per game or image: Label23 := its name, ShowCurrentProgress(0);
//   per block: ProcessMessages, stop when CancelFlag is 1, ShowCurrentProgress(p),
//              SetProgressTitle(kCopyingTitle, p, FormatBatchCounter(d, t));
//   per game or image done: ShowBatchProgress(t);
//   EndProgressBatch();                                 // "Close", once the whole job is done
// From BeginProgressBatch to EndProgressBatch "Cancel" is the one control that the job's
// message processing lets the user reach, besides the waits it raises. The panel stays up until
// the user clicks its button.
#pragma once

#include <cstdint>
#include <string>

// The title prefixes of the jobs: "Copying.37% (1/4)".
constexpr char kCopyingTitle[] = "Copying.";
constexpr char kIsoTitle[] = "ISO.";
constexpr char kGameTitle[] = "Game.";

// 1: the running job is to stop. Set by "Cancel", cleared by each job's start button; a job
// also sets it to end its batch. It keeps its value until the next job starts.
extern uint8_t CancelFlag;
// The batch counter of the running job, shown as d in "(d/t)".
extern int64_t GamesDone;

// "(" + Done + "/" + Total + ")".
std::string FormatBatchCounter(int64_t done, int64_t total);
// The application title: Job + Percent + "% " + Counter.
void SetProgressTitle(const char* job, uint16_t percent, const std::string& counter);
// Button25 "Cancel", which answers the job from now on; both bars at 0, "From:" and "To:".
void BeginProgressBatch(const std::string& from, const std::string& to);
// The current bar at Percent and Label21 at its position + " %".
void ShowCurrentProgress(uint16_t percent);
// Label22 "(GamesDone/Total)" and the batch bar.
void ShowBatchProgress(int64_t total);
// What is left of the job cannot stop half way (a move deleting what it copied): from now on
// "Cancel" is refused. It stays up, so that a job that an error box ends has its way out.
void EndProgressCancel();
// Button25 "Close"; "Cancel" no longer answers the job.
void EndProgressBatch();
