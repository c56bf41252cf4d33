// Games directories built for a test: a ul.cfg and the part files of its games, and the script
// lines that open such a list through the window's open dialog.
#pragma once

#include <string>
#include <vector>

#include "storage/name_hash.h"
#include "tests/support/record_bytes.h"
#include "tests/support/storage_fixture.h"

// The part files of Game in Dir (relative to the drive, ending in '/'), under the names the
// loader expects: part k holds Sizes[k] bytes (sparse), a negative size leaves it out.
inline void WriteGameParts(const TempDrive& drive, const std::string& dir, const RecordFields& game,
                           const std::vector<int64_t>& sizes) {
  BuildCrcTable();
  const std::string base = BuildPartBaseName(RecordOf(game));
  for (size_t k = 0; k < sizes.size(); ++k) {
    if (sizes[k] >= 0) {
      WriteSparseFile(drive.Host(dir + BuildPartFileName(base, static_cast<int>(k))), sizes[k]);
    }
  }
}

// Dir with a ul.cfg of Games; Sizes gives each game's parts as for WriteGameParts.
inline void WriteGamesDir(const TempDrive& drive, const std::string& dir,
                          const std::vector<RecordFields>& games,
                          const std::vector<std::vector<int64_t>>& sizes) {
  drive.MakeDir(dir);
  WriteBytes(drive.Host(dir + "ul.cfg"), MakeGamesList(games));
  for (size_t i = 0; i < games.size() && i < sizes.size(); ++i) {
    WriteGameParts(drive, dir, games[i], sizes[i]);
  }
}

// Opens the ul.cfg of the Windows-style directory Dir through the open dialog; every notice
// that shows is closed.
inline std::string OpenListScript(const std::string& dir) {
  return "respond Panel18 Button27\n"
         "click Opendriver1\n"
         "dir DirectoryListBox2 " +
         dir +
         "\n"
         "select FileListBox1 0\n"
         "click Button19\n";
}
