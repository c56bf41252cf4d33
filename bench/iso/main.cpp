// Times the two conversions on an image of about 2.5 GiB of real data against the system's own
// tools on the same files in the same run: cutting it with CreateGameFromIso against
// `split -b 1073741824` followed by `sync`, joining the parts with JoinPartsToIso against `cat`
// followed by `sync`. Our jobs make every part and image they write reach the medium before they
// count it done, so each tool's time includes the `sync` of its outputs.
// `cat` copies inside the kernel (copy_file_range) where it can; `dd bs=8M`, which moves its
// blocks through a user buffer as we do, is timed beside it for reference. Rounds alternate;
// the best of each is kept. Each of our jobs runs in a child process, so that
// its peak resident memory is its own.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "bench/support/bench_support.h"
#include "bench/support/headless_window.h"
#include "conversion/create_game_from_iso.h"
#include "conversion/join_parts_to_iso.h"
#include "operations/name_clash.h"
#include "operations/progress_panel.h"
#include "platform/rtl/drives.h"
#include "platform/ui/application.h"
#include "storage/name_hash.h"
#include "storage/sizes.h"
#include "window/main_window.h"

namespace {

constexpr int64_t kImageSize = 5 * PartSize / 2 + 12345;
constexpr int kRounds = 4;
constexpr char kDrive = 'K';
constexpr int kChunk = 1 << 20;
const std::string kBootLine = "BOOT2 = cdrom0:\\SLUS_203.12;1";
const std::string kGameId = "SLUS_203.12";
const std::string kGameName = "Bench Game";

// A small fixed generator, so that the data is the same on every run and does not compress.
void FillRandom(std::vector<char>& data, uint64_t& state) {
  for (size_t i = 0; i + 8 <= data.size(); i += 8) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    std::copy_n(reinterpret_cast<const char*>(&state), 8, data.data() + i);
  }
}

void WriteImage(const std::string& path) {
  FILE* out = std::fopen(path.c_str(), "wb");
  if (out == nullptr) {
    std::perror(path.c_str());
    std::exit(1);
  }
  std::vector<char> chunk(kChunk);
  uint64_t state = 2026;
  for (int64_t done = 0; done < kImageSize; done += kChunk) {
    FillRandom(chunk, state);
    if (done == 0) std::copy(kBootLine.begin(), kBootLine.end(), chunk.begin() + 70000);
    std::fwrite(chunk.data(), 1, std::min<int64_t>(kChunk, kImageSize - done), out);
  }
  std::fclose(out);
}

struct Run {
  double Seconds;
  double PeakMiB;  // of the child that ran it
};

// Runs Job in a child process with the program's window built headless, and times the job
// alone; the child writes its seconds and its peak resident memory into a pipe.
Run RunOurs(const std::function<bool()>& job) {
  int fds[2];
  if (pipe(fds) != 0) std::exit(1);
  pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    bench::HeadlessWindow window;
    BuildCrcTable();
    CancelFlag = 0;
    OverwriteFlag = 0;
    bool whole = false;
    Run run{};
    run.Seconds = bench::BestSeconds(1, [&] { ui::Application.Dispatch([&] { whole = job(); }); });
    run.PeakMiB = bench::PeakResidentMiB();
    if (write(fds[1], &run, sizeof run) != sizeof run) _exit(1);
    _exit(whole ? 0 : 1);
  }
  close(fds[1]);
  Run run{-1, -1};
  if (read(fds[0], &run, sizeof run) != sizeof run) run = {-1, -1};
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "our job failed\n");
    std::exit(1);
  }
  return run;
}

double RunCommand(const std::string& command) {
  return bench::BestSeconds(1, [&] {
    if (std::system(command.c_str()) != 0) {
      std::fprintf(stderr, "failed: %s\n", command.c_str());
      std::exit(1);
    }
  });
}

void Empty(const std::string& dir) {
  std::filesystem::remove_all(dir);
  std::filesystem::create_directory(dir);
}

double Throughput(double seconds) {
  return static_cast<double>(kImageSize) / (1 << 20) / seconds;
}

}  // namespace

int main() {
  bench::ScratchTree scratch;
  const std::string& root = scratch.Path();
  rtl::SetDriveRoot(kDrive, root);
  const std::string image = root + "/image.iso";
  const std::string ours = root + "/ours";
  const std::string theirs = root + "/theirs";
  WriteImage(image);
  BuildCrcTable();
  const std::string base = std::string(1, kDrive) + ":\\ours\\ul." + HashGameName(kGameName);
  const std::string stem = base + "." + kGameId;
  const std::string joined = std::string(1, kDrive) + ":\\joined.iso";
  const std::string isoPath = std::string(1, kDrive) + ":\\image.iso";

  Run bestCut{1e30, 0}, bestJoin{1e30, 0};
  double bestSplit = 1e30, bestCat = 1e30, bestDd = 1e30;
  for (int round = 0; round < kRounds; ++round) {
    Empty(ours);
    Run cut = RunOurs([&] { return CreateGameFromIso(kGameName, isoPath, 1, base, -1); });
    Empty(theirs);
    double split = RunCommand("split -b 1073741824 -a 1 -d '" + image + "' '" + theirs +
                              "/x' && sync '" + theirs + "'/x*");
    std::filesystem::remove(root + "/joined.iso");
    Run join = RunOurs([&] { return JoinPartsToIso(stem, joined, 3, 1); });
    std::filesystem::remove(root + "/joined.iso");
    double cat = RunCommand("cat '" + theirs + "'/x0 '" + theirs + "'/x1 '" + theirs + "'/x2 > '" +
                            root + "/joined.iso' && sync '" + root + "/joined.iso'");
    std::filesystem::remove(root + "/joined.iso");
    double dd =
        RunCommand("for p in x0 x1 x2; do dd if='" + theirs + "'/$p bs=8M status=none; done > '" +
                   root + "/joined.iso' && sync '" + root + "/joined.iso'");
    std::printf("round %d: cut %.2f s, split %.2f s, join %.2f s, cat %.2f s, dd %.2f s\n",
                round + 1, cut.Seconds, split, join.Seconds, cat, dd);
    bestDd = std::min(bestDd, dd);
    if (cut.Seconds < bestCut.Seconds) bestCut.Seconds = cut.Seconds;
    if (join.Seconds < bestJoin.Seconds) bestJoin.Seconds = join.Seconds;
    bestCut.PeakMiB = std::max(bestCut.PeakMiB, cut.PeakMiB);
    bestJoin.PeakMiB = std::max(bestJoin.PeakMiB, join.PeakMiB);
    bestSplit = std::min(bestSplit, split);
    bestCat = std::min(bestCat, cat);
  }
  std::printf("image: %.2f GiB of data\n", static_cast<double>(kImageSize) / PartSize);
  std::printf("CreateGameFromIso: %7.1f MiB/s, peak RSS %.1f MiB\n", Throughput(bestCut.Seconds),
              bestCut.PeakMiB);
  std::printf("split -b + sync:   %7.1f MiB/s\n", Throughput(bestSplit));
  std::printf("JoinPartsToIso:    %7.1f MiB/s, peak RSS %.1f MiB\n", Throughput(bestJoin.Seconds),
              bestJoin.PeakMiB);
  std::printf("cat + sync:        %7.1f MiB/s\n", Throughput(bestCat));
  std::printf("dd bs=8M + sync:   %7.1f MiB/s\n", Throughput(bestDd));
  std::printf("ratio cut/(split+sync): %5.2f (aim >= 0.95)\n", bestSplit / bestCut.Seconds);
  std::printf("ratio join/(cat+sync):  %5.2f\n", bestCat / bestJoin.Seconds);
  std::printf("ratio join/(dd+sync):   %5.2f\n", bestDd / bestJoin.Seconds);
  rtl::SetDriveRoot(kDrive, "");
  return 0;
}
