// Times the load of a games list through the program's own code: against a plain stat() of
// every part file, on the same sparse files in the same run; and the same list where the disk
// spells every part in other letters, and where the directory holds as many files but none of
// the list's parts (every part missing). At two list sizes, to show that parts looked up
// without regard to letter case cost about what parts found as spelt do, and that the cost
// grows linearly.
//
//   build/bench/bench_load [games] [rounds]     (1,000 and 4 times that by default; 3 rounds)
#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/bench_support.h"
#include "bench/support/headless_window.h"
#include "platform/rtl/drives.h"
#include "platform/ui/application.h"
#include "storage/game_record.h"
#include "storage/games_list_file.h"
#include "storage/name_hash.h"
#include "storage/sizes.h"
#include "window/games_list.h"
#include "window/main_window.h"
#include "window/notices.h"

namespace {

constexpr int kDefaultGames = 1000;
constexpr int kGrowth = 4;
constexpr int kDefaultRounds = 3;
constexpr char kDrive = 'K';
// The id prefixes of the listed games and of the other games whose files fill the directory
// where the listed parts are missing.
constexpr const char* kListedRegion = "SLUS";
constexpr const char* kOtherRegion = "SLES";

// A small fixed generator, so every run builds the same directory.
uint32_t NextRandom(uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  return state >> 8;
}

GameRecord MakeGame(int i, int count, const char* region) {
  char name[32], id[16];
  std::snprintf(name, sizeof name, "Game number %04d", i);
  std::snprintf(id, sizeof id, "%s_%03d.%02d", region, i / 100, i % 100);
  GameRecord rec;
  BuildGameRecord(name, static_cast<uint8_t>(count), count > 1 ? MediaTypeDvd : MediaTypeCd, id,
                  rec);
  return rec;
}

// Which part files a games directory holds beside its ul.cfg.
enum class Parts { Listed, InLowerCase, OfOtherGames };

std::string LowerCase(std::string name) {
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

// Builds a games directory whose ul.cfg lists Games games; the part files are those of the
// listed games (as spelt or in lower case), or of as many games under other ids. Returns the
// host paths of every part.
std::vector<std::string> BuildGamesDir(const std::string& hostDir, int games, Parts parts) {
  std::filesystem::create_directory(hostDir);
  std::vector<std::string> paths;
  std::string list;
  uint32_t state = 12345;
  for (int i = 0; i < games; ++i) {
    int count = 1 + static_cast<int>(NextRandom(state) % MaxPartCount);
    GameRecord rec = MakeGame(i, count, kListedRegion);
    list.append(reinterpret_cast<const char*>(&rec), sizeof rec);
    std::string base =
        BuildPartBaseName(parts == Parts::OfOtherGames ? MakeGame(i, count, kOtherRegion) : rec);
    if (parts == Parts::InLowerCase) base = LowerCase(base);
    for (int k = 0; k < count; ++k) {
      int64_t size = k + 1 < count ? PartSize : 1 + NextRandom(state) % PartSize;
      paths.push_back(hostDir + "/" + BuildPartFileName(base, k));
      bench::WriteSparseFile(paths.back(), size);
    }
  }
  FILE* out = std::fopen((hostDir + "/ul.cfg").c_str(), "wb");
  std::fwrite(list.data(), 1, list.size(), out);
  std::fclose(out);
  return paths;
}

struct LoadTimes {
  int Lines = 0;
  int OkLines = 0;
  double Seconds = 0;
};

// The best of Rounds loads of Dir's ul.cfg; the first, untimed, writes the safety copy.
LoadTimes TimeLoad(const std::string& dir, int rounds) {
  GamesDir = std::string(1, kDrive) + ":\\" + dir + "\\";
  GamesListPath = GamesDir + "ul.cfg";
  ui::Application.Dispatch([] { LoadGamesListFile(GamesListPath); });
  LoadTimes times;
  times.Lines = Form1->ListBox1->Count();
  for (const std::string& line : Form1->ListBox1->Lines()) times.OkLines += line[34] == 'O';
  times.Seconds = bench::BestSeconds(
      rounds, [] { ui::Application.Dispatch([] { LoadGamesListFile(GamesListPath); }); });
  return times;
}

}  // namespace

int main(int argc, char** argv) {
  const int games = bench::CountArgument(argc, argv, 1, kDefaultGames);
  const int rounds = bench::CountArgument(argc, argv, 2, kDefaultRounds);
  bench::ScratchTree scratch;
  const std::string& root = scratch.Path();
  rtl::SetDriveRoot(kDrive, root);
  BuildCrcTable();
  bench::HeadlessWindow window;
  bool allAsExpected = true;

  double missingPerGame[2] = {0, 0};
  for (int step = 0; step < 2; ++step) {
    const int count = step == 0 ? games : games * kGrowth;
    const std::string present = "present" + std::to_string(count);
    const std::string lowerCase = "lower" + std::to_string(count);
    const std::string missing = "missing" + std::to_string(count);
    std::vector<std::string> parts = BuildGamesDir(root + "/" + present, count, Parts::Listed);
    BuildGamesDir(root + "/" + lowerCase, count, Parts::InLowerCase);
    BuildGamesDir(root + "/" + missing, count, Parts::OfOtherGames);

    LoadTimes withParts = TimeLoad(present, rounds);
    LoadTimes otherCase = TimeLoad(lowerCase, rounds);
    LoadTimes withoutParts = TimeLoad(missing, rounds);
    allAsExpected = allAsExpected && withParts.Lines == count && withParts.OkLines == count &&
                    otherCase.Lines == count && otherCase.OkLines == count &&
                    withoutParts.Lines == count && withoutParts.OkLines == 0;
    missingPerGame[step] = withoutParts.Seconds / count;

    std::printf("games: %d, part files: %zu in each directory\n", count, parts.size());
    std::printf("  load, parts present:   %9.3f ms\n", withParts.Seconds * 1000);
    std::printf("  load, in lower case:   %9.3f ms\n", otherCase.Seconds * 1000);
    std::printf("  load, parts missing:   %9.3f ms\n", withoutParts.Seconds * 1000);
    std::printf("  ratio lower/present:   %9.2f\n", otherCase.Seconds / withParts.Seconds);
    std::printf("  ratio missing/present: %9.2f\n", withoutParts.Seconds / withParts.Seconds);
    if (step == 0) {
      int64_t total = 0;
      double walk = bench::BestSeconds(rounds, [&] {
        for (const std::string& part : parts) {
          struct stat info;
          if (::stat(part.c_str(), &info) == 0) total += info.st_size;
        }
      });
      std::printf("  stat of parts:         %9.3f ms\n", walk * 1000);
      std::printf("  ratio load/stat:       %9.2f\n", withParts.Seconds / walk);
    }
  }
  std::printf("missing parts, time per game at %dx the games: %.2fx\n", kGrowth,
              missingPerGame[1] / missingPerGame[0]);

  rtl::SetDriveRoot(kDrive, "");
  return allAsExpected ? 0 : 1;
}
