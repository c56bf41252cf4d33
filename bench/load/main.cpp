// Times the load of a games list of 1,000 games through the program's own code against a plain
// stat() of every part file, on the same sparse files in the same run, and prints the ratio.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

constexpr int kGameCount = 1000;
constexpr int kRounds = 5;
constexpr char kDrive = 'K';

// A small fixed generator, so every run builds the same directory.
uint32_t NextRandom(uint32_t& state) {
  state = state * 1664525u + 1013904223u;
  return state >> 8;
}

void WriteSparse(const std::string& path, int64_t size) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0 || ::ftruncate(fd, size) != 0) {
    std::perror(path.c_str());
    std::exit(1);
  }
  ::close(fd);
}

// Builds the games and their ul.cfg; returns the host paths of every part.
std::vector<std::string> BuildGamesDir(const std::string& hostDir) {
  std::vector<std::string> parts;
  std::string list;
  uint32_t state = 12345;
  for (int i = 0; i < kGameCount; ++i) {
    int count = 1 + static_cast<int>(NextRandom(state) % MaxPartCount);
    char name[32], id[16];
    std::snprintf(name, sizeof name, "Game number %04d", i);
    std::snprintf(id, sizeof id, "SLUS_%03d.%02d", i / 100, i % 100);
    GameRecord rec;
    BuildGameRecord(name, static_cast<uint8_t>(count), count > 1 ? MediaTypeDvd : MediaTypeCd, id,
                    rec);
    list.append(reinterpret_cast<const char*>(&rec), sizeof rec);
    std::string base = BuildPartBaseName(rec);
    for (int k = 0; k < count; ++k) {
      int64_t size = k + 1 < count ? PartSize : 1 + NextRandom(state) % PartSize;
      parts.push_back(hostDir + "/" + BuildPartFileName(base, k));
      WriteSparse(parts.back(), size);
    }
  }
  FILE* out = std::fopen((hostDir + "/ul.cfg").c_str(), "wb");
  std::fwrite(list.data(), 1, list.size(), out);
  std::fclose(out);
  return parts;
}

}  // namespace

int main() {
  bench::ScratchTree scratch;
  const std::string& root = scratch.Path();
  std::string hostDir = root + "/games";
  std::filesystem::create_directory(hostDir);
  rtl::SetDriveRoot(kDrive, root);
  BuildCrcTable();
  std::vector<std::string> parts = BuildGamesDir(hostDir);

  bench::HeadlessWindow window;
  GamesDir = std::string(1, kDrive) + ":\\games\\";
  GamesListPath = GamesDir + "ul.cfg";

  // The first load writes the safety copy; the timed ones find it.
  ui::Application.Dispatch([] { LoadGamesListFile(GamesListPath); });
  int lines = Form1->ListBox1->Count();
  int okLines = 0;
  for (const std::string& line : Form1->ListBox1->Lines()) okLines += line[34] == 'O';

  double load = bench::BestSeconds(
      kRounds, [] { ui::Application.Dispatch([] { LoadGamesListFile(GamesListPath); }); });
  int64_t total = 0;
  double walk = bench::BestSeconds(kRounds, [&] {
    for (const std::string& part : parts) {
      struct stat info;
      if (::stat(part.c_str(), &info) == 0) total += info.st_size;
    }
  });

  std::printf("games: %d (%d OK), part files: %zu\n", lines, okLines, parts.size());
  std::printf("load of ul.cfg:   %8.3f ms\n", load * 1000);
  std::printf("stat of parts:    %8.3f ms\n", walk * 1000);
  std::printf("ratio load/stat:  %8.2f\n", load / walk);

  rtl::SetDriveRoot(kDrive, "");
  return lines == kGameCount && okLines == kGameCount ? 0 : 1;
}
