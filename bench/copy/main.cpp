// Times the copy of one game of three parts of real data (1 GiB, 1 GiB and half of one)
// through CopyGame against cp of the same files followed by sync (our copy flushes every part
// to the medium), alternating the two over several rounds in one run, and prints the ratio of
// their throughputs and this process's peak resident memory.
//
//   build/bench/bench_copy [rounds]     (3 by default; writes 2.5 GiB per copy under $TMPDIR)
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/support/bench_support.h"
#include "bench/support/headless_window.h"
#include "operations/copy_games.h"
#include "operations/progress_panel.h"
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

constexpr char kDrive = 'K';
constexpr int kDefaultRounds = 3;
constexpr int64_t kGameBytes = 2 * PartSize + PartSize / 2;
constexpr size_t kFillBlock = 1 << 20;

// Bytes that no file system can store sparse or compress to nothing.
void WriteDataFile(const std::string& path, int64_t size, uint32_t seed) {
  FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) {
    std::perror(path.c_str());
    std::exit(1);
  }
  std::vector<uint32_t> block(kFillBlock / sizeof(uint32_t));
  for (int64_t left = size; left > 0;) {
    for (uint32_t& word : block) {
      seed = seed * 1664525u + 1013904223u;
      word = seed;
    }
    size_t chunk = static_cast<size_t>(std::min<int64_t>(left, kFillBlock));
    std::fwrite(block.data(), 1, chunk, out);
    left -= static_cast<int64_t>(chunk);
  }
  std::fclose(out);
}

void EmptyDir(const std::string& dir) {
  std::filesystem::remove_all(dir);
  std::filesystem::create_directory(dir);
}

}  // namespace

int main(int argc, char** argv) {
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : kDefaultRounds;
  bench::ScratchTree scratch;
  const std::string& root = scratch.Path();
  const std::string source = root + "/games";
  const std::string ours = root + "/ours";
  const std::string theirs = root + "/theirs";
  std::filesystem::create_directory(source);
  rtl::SetDriveRoot(kDrive, root);
  BuildCrcTable();

  GameRecord rec;
  BuildGameRecord("Benchmark Game", 3, MediaTypeDvd, "SLUS_200.00", rec);
  const std::string base = BuildPartBaseName(rec);
  std::vector<std::string> parts;
  for (int k = 0; k < 3; ++k) {
    parts.push_back(source + "/" + BuildPartFileName(base, k));
    WriteDataFile(parts.back(), k < 2 ? PartSize : PartSize / 2, 7u + static_cast<uint32_t>(k));
  }
  FILE* list = std::fopen((source + "/ul.cfg").c_str(), "wb");
  std::fwrite(&rec, sizeof rec, 1, list);
  std::fclose(list);
  // The source's own write-back must not land in the first round.
  if (std::system("sync") != 0) return 1;

  bench::HeadlessWindow window;
  GamesDir = std::string(1, kDrive) + ":\\games\\";
  GamesListPath = GamesDir + "ul.cfg";
  ui::Application.Dispatch([] { LoadGamesListFile(GamesListPath); });
  CopyDestination = std::string(1, kDrive) + ":\\ours\\";

  std::string cp = "cp";
  for (const std::string& part : parts) cp += " '" + part + "'";
  cp += " '" + theirs + "/' && sync";

  double oursTotal = 0, theirsTotal = 0;
  bool whole = true;
  const auto copyOurs = [&] {
    EmptyDir(ours);
    return bench::BestSeconds(1, [&] {
      ui::Application.Dispatch([&] {
        CancelFlag = 0;
        CopyGame(0);
        whole = whole && CancelFlag == 0;
      });
    });
  };
  const auto copyTheirs = [&] {
    EmptyDir(theirs);
    return bench::BestSeconds(1, [&] {
      if (std::system(cp.c_str()) != 0) whole = false;
    });
  };
  // One untimed round each first: the device's own caches fill up the same way for both.
  copyOurs();
  copyTheirs();
  for (int round = 0; round < rounds; ++round) {
    // Each goes first every other round, so neither always meets the device's backlog.
    double mine = 0, other = 0;
    if (round % 2 == 0) {
      mine = copyOurs();
      other = copyTheirs();
    } else {
      other = copyTheirs();
      mine = copyOurs();
    }
    std::printf("round %d: CopyGame %6.2f s, cp+sync %6.2f s\n", round + 1, mine, other);
    oursTotal += mine;
    theirsTotal += other;
  }

  const double mib = static_cast<double>(kGameBytes) / (1 << 20);
  std::printf("game: 3 parts, %.0f MiB of data, %d rounds\n", mib, rounds);
  // Over all rounds: the two alternate, so both meet the same state of the device.
  std::printf("CopyGame:  %8.1f MiB/s\n", mib * rounds / oursTotal);
  std::printf("cp+sync:   %8.1f MiB/s\n", mib * rounds / theirsTotal);
  std::printf("throughput ratio CopyGame/cp: %.3f\n", theirsTotal / oursTotal);
  std::printf("peak resident memory: %.1f MiB\n", bench::PeakResidentMiB());

  rtl::SetDriveRoot(kDrive, "");
  return whole ? 0 : 1;
}
