// A small games collection in T:\g\ opened through kelvane-driver, and what the console-side
// loader would find on the disk afterwards: the records of ul.cfg and ul-old.cfg, and the part
// files named from the hash of each trimmed name.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "storage/name_hash.h"
#include "storage/plain_text.h"
#include "storage/sizes.h"
#include "tests/support/games_dir.h"
#include "tests/support/run_driver.h"
#include "tests/support/storage_fixture.h"

class CollectionTest : public ::testing::Test {
 protected:
  // The list of Games in T:\g\, each game's parts whole (a part and a quarter for two parts).
  void Build(const std::vector<RecordFields>& games) {
    std::vector<std::vector<int64_t>> sizes;
    for (const RecordFields& game : games) sizes.push_back(PartSizes(game.PartCount));
    WriteGamesDir(drive_, "g/", games, sizes);
  }

  // T:\g\ with List as its ul.cfg, byte for byte, and the named part files of one byte.
  void BuildBytes(const std::string& list, const std::vector<std::string>& parts) {
    drive_.MakeDir("g/");
    WriteBytes(drive_.Host("g/ul.cfg"), list);
    for (const std::string& part : parts) WriteBytes(drive_.Host("g/" + part), "p");
  }

  // The name the load gives part K of a record of 64 bytes.
  static std::string LoadedPartName(const std::string& record, int k = 0) {
    BuildCrcTable();
    GameRecord rec;
    std::memcpy(&rec, record.data(), sizeof rec);
    return BuildPartFileName(BuildPartBaseName(rec), k);
  }

  static std::vector<int64_t> PartSizes(int count) {
    std::vector<int64_t> sizes(count, PartSize);
    if (count > 1) sizes.back() = PartSize / 4;
    return sizes;
  }

  // Opens the list, runs Script and gives what it printed; every notice is closed.
  std::string Run(const std::string& script) {
    const std::string full =
        "drive T " + drive_.HostRoot() + "\ncd T:\\\n" + OpenListScript("T:\\g") + script;
    DriverResult result = RunDriver(full, {{"KELVANE_DRIVES", "T=" + drive_.HostRoot()}});
    EXPECT_EQ(result.ExitCode, 0) << result.Err;
    return result.Out;
  }

  std::string ListFile() const { return ReadBytes(drive_.Host("g/ul.cfg")); }
  std::string SafetyCopy() const { return ReadBytes(drive_.Host("g/ul-old.cfg")); }

  // The names of the part files in T:\g\, in order.
  std::vector<std::string> PartFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(drive_.Host("g"))) {
      const std::string name = entry.path().filename().string();
      if (name.rfind("ul.", 0) == 0 && name != "ul.cfg") names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  // The names the loader builds for Game's parts: the hash of the trimmed name, the id, ".0n".
  static std::vector<std::string> PartsOf(const RecordFields& game) {
    BuildCrcTable();
    std::vector<std::string> names;
    for (int k = 0; k < game.PartCount; ++k) {
      names.push_back("ul." + HashGameName(TrimSpaces(game.Name)) + "." + game.GameId + ".0" +
                      static_cast<char>('0' + k));
    }
    return names;
  }

  static std::vector<std::string> PartsOf(const std::vector<RecordFields>& games) {
    std::vector<std::string> names;
    for (const RecordFields& game : games) {
      for (const std::string& name : PartsOf(game)) names.push_back(name);
    }
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
  }

  TempDrive drive_{'T'};
};

// True when Out holds Line as a whole printed line.
inline bool Printed(const std::string& out, const std::string& line) {
  return ("\n" + out).find("\n" + line + "\n") != std::string::npos;
}
