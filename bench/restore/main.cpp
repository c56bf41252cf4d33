// Times Restore space's scan through the program's own code, at two list sizes: the analysis
// (nothing deleted) of a directory of OK games, BAD games and strays, then one restoring scan
// that deletes the strays and the BAD games' parts. Prints the time per game and its growth,
// which stays near 1 while the scan is linear.
//
//   build/bench/bench_restore [games] [rounds]     (1,000 and 4 times that; 3 rounds)

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/bench_support.h"
#include "bench/support/headless_window.h"
#include "operations/restore_space.h"
#include "platform/rtl/drives.h"
#include "platform/ui/application.h"
#include "storage/game_record.h"
#include "storage/games_list_file.h"
#include "storage/name_hash.h"
#include "storage/sizes.h"
#include "window/games_list.h"
#include "window/main_window.h"

namespace {

constexpr int kDefaultGames = 1000;
constexpr int kGrowth = 4;
constexpr int kDefaultRounds = 3;
constexpr char kDrive = 'K';
constexpr int64_t kStraySize = 4096;

// Games OK games of one part, as many BAD ones of two parts with only the first on disk, and as
// many stray files.
void BuildGamesDir(const std::string& hostDir, int games) {
  std::filesystem::create_directory(hostDir);
  std::string list;
  for (int i = 0; i < 2 * games; ++i) {
    const bool ok = i % 2 == 0;
    char name[32], id[32];
    std::snprintf(name, sizeof name, "Game number %05d", i);
    std::snprintf(id, sizeof id, "SLUS_%03d.%02d", i / 100, i % 100);
    GameRecord rec;
    BuildGameRecord(name, ok ? 1 : 2, MediaTypeDvd, id, rec);
    list.append(reinterpret_cast<const char*>(&rec), sizeof rec);
    bench::WriteSparseFile(hostDir + "/" + BuildPartFileName(BuildPartBaseName(rec), 0),
                           PartSize / 2);
    if (ok) bench::WriteSparseFile(hostDir + "/ul.stray." + std::to_string(i), kStraySize);
  }
  FILE* out = std::fopen((hostDir + "/ul.cfg").c_str(), "wb");
  std::fwrite(list.data(), 1, list.size(), out);
  std::fclose(out);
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

  double perGame[2][2] = {};
  for (int step = 0; step < 2; ++step) {
    const int count = step == 0 ? games : games * kGrowth;
    const std::string dir = "games" + std::to_string(count);
    BuildGamesDir(root + "/" + dir, count);
    GamesDir = std::string(1, kDrive) + ":\\" + dir + "\\";
    GamesListPath = GamesDir + "ul.cfg";
    ui::Application.Dispatch([] { LoadGamesListFile(GamesListPath); });

    double analysis =
        bench::BestSeconds(rounds, [] { ui::Application.Dispatch([] { ScanLostSpace(false); }); });
    double restore =
        bench::BestSeconds(1, [] { ui::Application.Dispatch([] { ScanLostSpace(true); }); });
    perGame[step][0] = analysis / count;
    perGame[step][1] = restore / count;
    std::printf("games: %d OK, %d BAD, %d strays\n", count, count, count);
    std::printf("  analysis:        %9.3f ms\n", analysis * 1000);
    std::printf("  restoring scan:  %9.3f ms\n", restore * 1000);
  }
  std::printf("time per game at %dx the games: analysis %.2fx, restoring scan %.2fx\n", kGrowth,
              perGame[1][0] / perGame[0][0], perGame[1][1] / perGame[0][1]);

  rtl::SetDriveRoot(kDrive, "");
  return 0;
}
