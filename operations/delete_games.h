// Delete: the selected games leave the games table, the games-list file and the disk. The prompt
// is Form1->Panel8; its "Delete" (TForm1::Button23Click) also runs alone, without the prompt,
// as the last step of a move: it asks nothing, deletes whatever games are selected when it is
// called and ends with the status line refreshed.
#pragma once

// Deletes the part files of every selected game that is not BAD. Parts that a line which stays
// in the table also names are kept. The most telling notice of all the games is left in
// NoticeCode: a part that could not be deleted (1), else a missing part (2), else an empty one
// (5).
void DeleteSelectedGameParts();
