// Copy and move of the selected games to CopyDestination: each game's part files in blocks
// through TransferBuffer, its record stored in the destination's ul.cfg once every part is
// there whole, and an entry in the copy history for every game taken up.
#pragma once

#include <cstdint>
#include <string>

// CopyGame's result.
constexpr int kGameTaken = 0;    // completed, or not completed with CancelFlag at 1
constexpr int kGameSkipped = 1;  // "Skip" at the Overwrite/Skip prompt

// CopyPartFile's result.
constexpr int kPartWhole = 0;
constexpr int kPartNotWhole = 1;

// The destination directory of the running batch, with a trailing backslash.
extern std::string CopyDestination;

// Copies every selected game in table order; stops at the first game that does not complete
// (CancelFlag is then 1). A skipped game is deselected, so that after a batch that ends with
// CancelFlag at 0 the games still selected are exactly the completed ones. The progress
// panel's "Close" is its caller's: a move deletes its sources first.
void CopySelectedGames();
// Copies the game of line Index of the games table; kGameSkipped or kGameTaken. The game is
// completed only when every part but the last holds PartSize bytes, all the bytes of the game's
// size measured at the start were copied and its record was stored.
int CopyGame(int index);

// Where CopyPartFile wrote a part: under the part's own name when nothing had it, else in a
// temporary file beside it that takes its place only once the whole game is there.
struct CopiedPart {
  std::string Name;      // the part's own name, Dst
  std::string Path;      // the file written: Name, a temporary file's, or empty for none
  int HistoryLine = -1;  // its "part: " line
};

// Copies Src to a file created anew for Dst (see CopiedPart) and adds Copied the bytes written.
// kPartWhole only when every block was written whole, the data reached the medium, the file
// closed without error and its size is that of Src, and Copied has not passed Total. A failed
// read leaves notice 3 pending, a failed or short write notice 4; a cancel leaves none.
int CopyPartFile(int64_t& copied, const std::string& src, const std::string& dst, int64_t total,
                 CopiedPart& part);
