// Times "Recover games" in a directory of part files without ul.cfg, two parts a game (sparse
// files), for a smaller and a 4 times larger collection: once while ul-old.cfg still lists every
// game (the records come back from it), once without it (every game gets a default name and its
// parts are renamed). Prints the time per game and the ratio of the larger run to the smaller.
// Each round starts on a directory built and written to the disk beforehand, untimed; the CPU
// time is given beside the wall time.
//
//   build/bench/bench_recover [games [more games]]     (500 and 2000 by default)
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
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
constexpr int kRounds = 5;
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

// What building the directory left to write reaches the disk before the timed round: the
// recovery's own flush would otherwise write it, and time it.
void SyncTree(const std::string& hostDir) {
  const int fd = ::open(hostDir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 || ::syncfs(fd) != 0) {
    std::perror(hostDir.c_str());
    std::exit(1);
  }
  ::close(fd);
}

// Utils > "Recover games", the directory chosen, "Analyze", then "Close" and "Ignore".
void RecoverGames(const std::string& winDir) {
  ui::Application.Dispatch([] { Form1->Recuperarjuegos1Click(); });
  Form1->DirectoryListBox6->SetDirectory(winDir);
  ui::Application.Dispatch([] { Form1->Button51Click(); });
  ui::Application.Dispatch([] { Form1->Button34Click(); });
  ui::Application.Dispatch([] { Form1->Button63Click(); });
}

// The fastest round's wall-clock seconds, and the fewest CPU seconds of any round: the disk's
// flush of the recovered list takes a wall time that varies from round to round whatever the
// number of games, which the CPU time leaves out.
struct RecoveryTimes {
  double Wall = 1e30;
  double Cpu = 1e30;
};

double CpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// One recovery of Count games, kRounds times; the directory is built again before each round,
// untimed. Exits when a round recovered fewer games.
RecoveryTimes TimeRecovery(const std::string& root, int count, bool withSafetyCopy) {
  const std::string hostDir = root + "/" + kDirName;
  const std::string winDir = std::string(1, kDrive) + ":\\" + kDirName;
  RecoveryTimes best;
  for (int round = 0; round < kRounds; ++round) {
    BuildLostGames(hostDir, count, withSafetyCopy);
    SyncTree(hostDir);
    const double cpuStart = CpuSeconds();
    const auto start = std::chrono::steady_clock::now();
    RecoverGames(winDir);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    best.Wall = std::min(best.Wall, took.count());
    best.Cpu = std::min(best.Cpu, CpuSeconds() - cpuStart);
    const std::string recovered = Form1->Label120->Caption;
    if (recovered != std::to_string(count)) {
      std::fprintf(stderr, "recovered %s of %d games\n", recovered.c_str(), count);
      std::exit(1);
    }
  }
  return best;
}

void PrintTimes(int games, const RecoveryTimes& times) {
  std::printf("  %5d games: %9.3f s, %8.3f ms a game; CPU %9.3f s, %8.3f ms a game\n", games,
              times.Wall, times.Wall * 1000 / games, times.Cpu, times.Cpu * 1000 / games);
}

void Report(const char* what, const std::string& root, int games, int moreGames,
            bool withSafetyCopy) {
  const RecoveryTimes small = TimeRecovery(root, games, withSafetyCopy);
  const RecoveryTimes large = TimeRecovery(root, moreGames, withSafetyCopy);
  std::printf("%s\n", what);
  PrintTimes(games, small);
  PrintTimes(moreGames, large);
  std::printf("  ratio for %.1fx the games: %.2f, CPU %.2f\n",
              static_cast<double>(moreGames) / games, large.Wall / small.Wall,
              large.Cpu / small.Cpu);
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
