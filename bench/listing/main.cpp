// Times the listing of a directory of many empty files through the program's directory and file
// lists against a plain readdir() + stat() of the same directory, in the same run, and prints the
// ratio. An optional argument sets the number of files (10,000 by default).
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/support/bench_support.h"
#include "platform/rtl/drives.h"
#include "platform/ui/directory_list.h"
#include "platform/ui/form.h"

namespace {

constexpr int kDefaultFileCount = 10000;
constexpr int kRounds = 10;
constexpr char kDrive = 'K';

void MakeEmptyFiles(const std::string& hostDir, int count) {
  for (int i = 0; i < count; ++i) {
    char name[64];
    std::snprintf(name, sizeof name, "/ul.%08X.SLUS_%03d.%02d.00", 0x1000u + i, i / 100, i % 100);
    int fd = ::open((hostDir + name).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
      std::perror(name);
      std::exit(1);
    }
    ::close(fd);
  }
}

// What any program pays to list the directory: every name and its stat().
int ReadAndStat(const std::string& hostDir) {
  int files = 0;
  DIR* stream = ::opendir(hostDir.c_str());
  if (stream == nullptr) return 0;
  while (dirent* entry = ::readdir(stream)) {
    struct stat info;
    std::string path = hostDir + "/" + entry->d_name;
    if (::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ++files;
  }
  ::closedir(stream);
  return files;
}

}  // namespace

int main(int argc, char** argv) {
  int count = argc > 1 ? std::atoi(argv[1]) : kDefaultFileCount;
  if (count <= 0) {
    std::fprintf(stderr, "usage: %s [file count]\n", argv[0]);
    return 2;
  }
  bench::ScratchTree scratch;
  const std::string& root = scratch.Path();
  std::string hostDir = root + "/games";
  std::filesystem::create_directory(hostDir);
  MakeEmptyFiles(hostDir, count);
  rtl::SetDriveRoot(kDrive, root);
  const std::string rootPath = std::string(1, kDrive) + ":\\";
  const std::string games = rootPath + "games";

  ui::Form form("Bench");
  auto* directories = form.Create<ui::DirectoryListBox>("Directories", nullptr);
  auto* files = form.Create<ui::FileListBox>("Files", nullptr);
  directories->FileList = files;

  // Into the directory and back out: the directory list reads it, the file list fills.
  double move = bench::BestSeconds(kRounds, [&] {
    directories->SetDirectory(games);
    directories->SetDirectory(rootPath);
  });
  files->SetDirectory(games);
  double fill = bench::BestSeconds(kRounds, [&] { files->Update(); });
  int listed = files->Count();
  int found = 0;
  double walk = bench::BestSeconds(kRounds, [&] { found = ReadAndStat(hostDir); });

  std::printf("files: %d (listed %d, found %d)\n", count, listed, found);
  std::printf("move directory list in and out: %8.3f ms\n", move * 1000);
  std::printf("fill of the file list:          %8.3f ms\n", fill * 1000);
  std::printf("readdir + stat:                 %8.3f ms\n", walk * 1000);
  std::printf("ratio fill/readdir:             %8.2f\n", fill / walk);

  rtl::SetDriveRoot(kDrive, "");
  return listed == count && found == count ? 0 : 1;
}
