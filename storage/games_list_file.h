// The games-list file ul.cfg of a games directory and its safety copy ul-old.cfg: records of 64
// bytes back to back, nothing else. Loading fills the games table, rewriting writes back the
// records its lines keep, and single records are stored into another directory's ul.cfg.
#pragma once

#include <string>
#include <vector>

#include "platform/rtl/untyped_file.h"
#include "storage/game_record.h"

// The games-list file of a games directory and its safety copy beside it.
inline const std::string kGamesListName = "ul.cfg";
inline const std::string kSafetyCopyName = "ul-old.cfg";

// Reads Path into the games table, checking every game's parts in GamesDir; false when the file
// is missing, empty or unreadable (notice 3 shown at once). Games with missing or empty parts
// are reported by the status line's notice unless ReportGameErrors is false.
bool LoadGamesListFile(const std::string& path, bool reportGameErrors = true);
// Rewrites Path from the games table, then its safety copy; notice 4 shown on failure. True
// when Path holds the table, also when only the safety copy failed.
bool WriteGamesListFile(const std::string& path);
// Rewrites "ul-old.cfg" beside Path from the games table, read-only, hidden and archive.
void WriteSafetyCopy(const std::string& path);
// Stores Record in Dir's ul.cfg: in place of listing line Index (or from the listing alone for
// -1) after an Overwrite with a listing, else appended. Failure leaves notice 4 pending.
void StoreGameRecord(const std::string& dir, const GameRecord& record, int index);
// Appends Records to Dir's ul.cfg in one rewrite, so that a batch of them costs one write of the
// list. Failure leaves notice 4 pending and the file as it was.
void AppendGameRecords(const std::string& dir, const std::vector<GameRecord>& records);
// StoreGameRecord for a job that goes on: true when stored; false with notice 4 pending when not.
// A notice pending before is kept when the record is stored.
bool TryStoreGameRecord(const std::string& dir, const GameRecord& record, int index);
// True when StoreGameRecord into Dir would find its file writable and room for the list it
// writes. Asked after the name-clash check has listed Dir, before a job puts parts over files
// that Dir's list may still use.
bool CanStoreGameRecord(const std::string& dir);
// The next whole record of an open games-list file; false at its end, at a tail of 1 to 63
// bytes, and when the read fails, which also sets Failed.
bool ReadGameRecord(rtl::File& file, GameRecord& rec, bool& failed);
// The whole records of an existing games list; a partial tail is left behind. False when the
// file cannot be opened or a read fails.
bool ReadWholeRecords(const std::string& path, std::vector<GameRecord>& records);
// True when Dir holds a file named ul.cfg, hidden or not.
bool DirHasGamesListFile(const std::string& dir);
