// What every benchmark needs: a scratch tree, the best of several timed rounds, and peak memory.
// Header only, so bench/CMakeLists.txt makes no program of this folder.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

namespace bench {

// A fresh directory under the system's temporary directory, removed when this goes out of scope.
class ScratchTree {
 public:
  ScratchTree() {
    path_ = (std::filesystem::temp_directory_path() / "kelvane-bench-XXXXXX").string();
    if (mkdtemp(path_.data()) == nullptr) {
      std::perror("mkdtemp");
      std::exit(1);
    }
  }
  ~ScratchTree() {
    // The program leaves read-only files (the safety copy) behind; make everything removable.
    std::error_code ignored;
    for (auto& entry : std::filesystem::recursive_directory_iterator(path_, ignored)) {
      std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                   std::filesystem::perm_options::add, ignored);
    }
    std::filesystem::remove_all(path_, ignored);
  }
  ScratchTree(const ScratchTree&) = delete;
  ScratchTree& operator=(const ScratchTree&) = delete;

  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

// A file of Size bytes that takes no room on disk.
inline void WriteSparseFile(const std::string& path, int64_t size) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0 || ::ftruncate(fd, size) != 0) {
    std::perror(path.c_str());
    std::exit(1);
  }
  ::close(fd);
}

// The number given as command-line argument Index, or Fallback without one; a number that is
// not positive ends the program.
inline int CountArgument(int argc, char** argv, int index, int fallback) {
  if (argc <= index) return fallback;
  int count = std::atoi(argv[index]);
  if (count <= 0) {
    std::fprintf(stderr, "%s: argument %d must be a positive number\n", argv[0], index);
    std::exit(2);
  }
  return count;
}

// Seconds of the fastest of the given number of rounds of run.
inline double BestSeconds(int rounds, const std::function<void()>& run) {
  double best = 1e30;
  for (int round = 0; round < rounds; ++round) {
    auto start = std::chrono::steady_clock::now();
    run();
    std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    if (took.count() < best) best = took.count();
  }
  return best;
}

// The peak resident memory of this process so far, in MiB.
inline double PeakResidentMiB() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss / 1024.0;  // ru_maxrss is in KiB on Linux
}

}  // namespace bench
