/*
 * Runs the driver program as a child process with its three standard streams redirected to files
 * in a fresh temporary directory, then collects its exit code and output. Files instead of pipes
 * mean that neither process can block on a full pipe.
 */
#include "tests/support/run_driver.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

std::string ReadWhole(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

DriverResult RunDriver(const std::string& script, const std::map<std::string, std::string>& env) {
  char pattern[] = "/tmp/kelvane-driver-XXXXXX";
  const std::filesystem::path dir = mkdtemp(pattern);
  const auto in = dir / "script", out = dir / "out", err = dir / "err";
  std::ofstream(in, std::ios::binary) << script;

  DriverResult result;
  pid_t child = fork();
  if (child == 0) {
    // Set after the fork, so the variables never reach the test process itself.
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    if (!freopen(in.c_str(), "r", stdin) || !freopen(out.c_str(), "w", stdout) ||
        !freopen(err.c_str(), "w", stderr)) {
      _exit(127);
    }
    execl(KELVANE_DRIVER_PATH, KELVANE_DRIVER_PATH, static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // A child killed by a signal reports 128 plus its number, so an abort (signal 6) gives 134.
  result.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  result.Out = ReadWhole(out);
  result.Err = ReadWhole(err);
  std::filesystem::remove_all(dir);
  return result;
}

std::string ReadScenario(const std::string& name) {
  return ReadWhole(std::filesystem::path(KELVANE_SCENARIO_DIR) / name);
}
