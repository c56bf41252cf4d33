// Times "Recover games" in a directory of part files without ul.cfg, two parts a game (sparse
// files), for a smaller and a 4 times larger collection: once while ul-old.cfg still lists every
// game (the records come back from it), once without it (every game gets a default name and its
// parts are renamed). Prints the time per game and the ratio of the larger run to the smaller.
//
//   build/bench/bench_recover [games [more games]]     (500 and 2000 by default)
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/support/bench_support.h"
#include "bench/support/headless_window.h"
#include "platform/rtl/drives.h"
#include "platform/ui/application.h"
#include "storage/game_record.h"
#include "storage/name_hash.h"
#include "storage/sizes.h"
#include "window/main_window.h"

namespace {

constexpr char kDrive = 'K';
constexpr int kDefaultGames = 500;
constexpr int kDefaultMoreGames = 2000;
constexpr int kRounds = 3;
const std::string kDirName = "games";

void WriteFile(const std::string& path, const std::string& bytes) {
  FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) {
    std::perror(path.c_str());
    std::exit(1);
  }
  std::fclose(out);
}

// A directory of Count games of two parts each and no ul.cfg; with a safety copy that lists
// them all when WithSafetyCopy.
void BuildLostGames(const std::string& hostDir, int count, bool withSafetyCopy) {
  std::filesystem::remove_all(hostDir);
  std::filesystem::create_directory(hostDir);
  std::string list;
  for (int i = 0; i < count; ++i) {
    char name[48], id[48];
    std::snprintf(name, sizeof name, "Lost game %05d", i);
    std::snprintf(id, sizeof id, "SLUS_%03d.%02d", i / 100 % 1000, i % 100);
    GameRecord rec;
    BuildGameRecord(name, 2, MediaTypeDvd, id, rec);
    list.append(reinterpret_cast<const char*>(&rec), sizeof rec);
    const std::string base = BuildPartBaseName(rec);
    bench::WriteSparseFile(hostDir + "/" + BuildPartFileName(base, 0), PartSize);
    bench::WriteSparseFile(hostDir + "/" + BuildPartFileName(base, 1), 1 + i % (PartSize - 1));
  }
  if (withSafetyCopy) WriteFile(hostDir + "/ul-old.cfg", list);
}

// Utils > "Recover games", the directory chosen, "Analyze", then "Close" and "Ignore".
void RecoverGames(const std::string& winDir) {
  ui::Application.Dispatch([] { Form1->Recuperarjuegos1Click(); });
  Form1->DirectoryListBox6->SetDirectory(winDir);
  ui::Application.Dispatch([] { Form1->Button51Click(); });
  ui::Application.Dispatch([] { Form1->Button34Click(); });
  ui::Application.Dispatch([] { Form1->Button63Click(); });
}

// Seconds of the fastest round of one recovery of Count games; the directory is built again
// before each round, untimed. Exits when a round recovered fewer games.
double TimeRecovery(const std::string& root, int count, bool withSafetyCopy) {
  const std::string hostDir = root + "/" + kDirName;
  const std::string winDir = std::string(1, kDrive) + ":\\" + kDirName;
  double best = 1e30;
  for (int round = 0; round < kRounds; ++round) {
    BuildLostGames(hostDir, count, withSafetyCopy);
    const auto start = std::chrono::steady_clock::now();
    RecoverGames(winDir);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    best = std::min(best, took.count());
    const std::string recovered = Form1->Label120->Caption;
    if (recovered != std::to_string(count)) {
      std::fprintf(stderr, "recovered %s of %d games\n", recovered.c_str(), count);
      std::exit(1);
    }
  }
  return best;
}

void Report(const char* what, const std::string& root, int games, int moreGames,
            bool withSafetyCopy) {
  const double small = TimeRecovery(root, games, withSafetyCopy);
  const double large = TimeRecovery(root, moreGames, withSafetyCopy);
  std::printf("%s\n", what);
  std::printf("  %5d games: %9.3f s, %8.3f ms a game\n", games, small, small * 1000 / games);
  std::printf("  %5d games: %9.3f s, %8.3f ms a game\n", moreGames, large,
              large * 1000 / moreGames);
  std::printf("  ratio for %.1fx the games: %.2f\n", static_cast<double>(moreGames) / games,
              large / small);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  const int games = bench::CountArgument(argc, argv, 1, kDefaultGames);
  const int moreGames = bench::CountArgument(argc, argv, 2, kDefaultMoreGames);
  bench::ScratchTree scratch;
  rtl::SetDriveRoot(kDrive, scratch.Path());
  BuildCrcTable();
  bench::HeadlessWindow window;
  Report("with ul-old.cfg (records taken back):", scratch.Path(), games, moreGames, true);
  Report("without ul-old.cfg (default names):", scratch.Path(), games, moreGames, false);
  rtl::SetDriveRoot(kDrive, "");
  return 0;
}
