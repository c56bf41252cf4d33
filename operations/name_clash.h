// The check whether a destination's ul.cfg already lists a game of the name that a job is about
// to store, and the Overwrite/Skip answer that it then asks for.
//
// How a job uses it, before it writes anything for the game:
//   int index;
//   if (CheckNameClash(dir, name, index)) {
//     if (ClashCheckFailed) -> stop the game (notice 3 is pending); nothing was asked
//     else if (OverwriteFlag == 0) -> "Skip": leave the game out
//     else -> "Overwrite": StoreGameRecord(dir, record, index) replaces that record
//   }
// and otherwise StoreGameRecord(dir, record, index) appends. The record listing (ListBox6) then
// holds Dir's ul.cfg as it was before the game's files were written.
#pragma once

#include <cstdint>
#include <string>

// 1 after "Overwrite": storing a record rewrites the destination's ul.cfg from the record
// listing with the same-named record replaced; 0 after "Skip" and before each clash check.
extern uint8_t OverwriteFlag;
// 1 when the last check found records in Dir's ul.cfg that could not be read. The check then
// answers as "Skip" would (true, OverwriteFlag 0) without asking, so that a caller that does
// not look here writes nothing, and leaves notice 3 pending.
extern uint8_t ClashCheckFailed;

// True when Dir's ul.cfg lists a record named Name (compared exactly, after trimming the listed
// name of spaces) and the user has answered the prompt; Index is then that record's position.
// False when there is none: no prompt, OverwriteFlag 0. Label99 shows Name either way.
bool CheckNameClash(const std::string& dir, const std::string& name, int& index);
