/*
 * Starts other programs, either in the background under an object that kills them when it is
 * destroyed, or to completion with their output collected under a time limit. Both ways prepare
 * the arguments and environment before the fork and share the same start and kill steps. A child
 * can be reaped only once, so a background child's exit code is stored at the first successful
 * wait and answered from there afterwards.
 */
#include "tests/gui/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <thread>

namespace {

constexpr std::chrono::milliseconds kPollStep{10};
constexpr int kExecFailed = 127;
constexpr int kSignalBase = 128;

// Only async-signal-safe work between fork and exec: everything is prepared before.
struct ExecPlan {
  std::vector<std::string> Args;
  std::vector<std::string> Env;
  std::string WorkDir;
  // These point into Args and Env, which must not change once they are filled. Moving the plan
  // keeps them valid; a copy would still point into the source.
  std::vector<char*> ArgPointers;
  std::vector<char*> EnvPointers;
};

ExecPlan PlanExec(const std::vector<std::string>& argv, const Environment& env,
                  const std::string& workDir) {
  ExecPlan plan;
  plan.Args = argv;
  Environment merged;
  for (char** entry = environ; *entry; ++entry) {
    std::string text = *entry;
    std::size_t equals = text.find('=');
    // Splits at the first equals sign, so "A=b=c" gives A the value "b=c".
    if (equals != std::string::npos) merged[text.substr(0, equals)] = text.substr(equals + 1);
  }
  // Applied after the inherited variables, so the caller's value wins for a name in both.
  for (const auto& [name, value] : env) merged[name] = value;
  for (const auto& [name, value] : merged) plan.Env.push_back(name + "=" + value);
  plan.WorkDir = workDir;
  for (std::string& arg : plan.Args) plan.ArgPointers.push_back(arg.data());
  plan.ArgPointers.push_back(nullptr);
  for (std::string& entry : plan.Env) plan.EnvPointers.push_back(entry.data());
  plan.EnvPointers.push_back(nullptr);
  return plan;
}

// Starts the plan; OutFd, when not -1, becomes the child's standard output. Standard error
// goes to /dev/null: the X tools and servers are chatty.
pid_t Spawn(ExecPlan& plan, int outFd) {
  pid_t pid = fork();
  // Returns in the parent, and also when fork fails with -1.
  if (pid != 0) return pid;
  // A group of its own, so that a kill reaches whatever it starts.
  setpgid(0, 0);
  int null = open("/dev/null", O_RDWR);
  if (null >= 0) {
    dup2(null, STDIN_FILENO);
    dup2(null, STDERR_FILENO);
    if (outFd < 0) dup2(null, STDOUT_FILENO);
  }
  // The copy made by dup2 stays open across exec, while the pipe's own descriptors close there.
  if (outFd >= 0) dup2(outFd, STDOUT_FILENO);
  if (!plan.WorkDir.empty() && chdir(plan.WorkDir.c_str()) != 0) _exit(kExecFailed);
  execvpe(plan.ArgPointers[0], plan.ArgPointers.data(), plan.EnvPointers.data());
  // Reached only when exec fails. _exit skips the exit handlers and buffered output inherited from
  // the parent.
  _exit(kExecFailed);
}

int ExitCodeOf(int status) {
  // A child killed by SIGKILL, signal 9, gives 128 + 9 = 137.
  return WIFEXITED(status) ? WEXITSTATUS(status) : kSignalBase + WTERMSIG(status);
}

void KillAndReap(pid_t pid) {
  kill(-pid, SIGKILL);
  // Covers a child that has not yet reached setpgid, when its group does not exist.
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const Environment& env,
                           const std::string& workDir) {
  ExecPlan plan = PlanExec(argv, env, workDir);
  pid_ = Spawn(plan, -1);
}

ChildProcess::~ChildProcess() {
  // A reaped child is left alone, since its pid may already belong to another process.
  if (pid_ > 0 && !exitCode_) KillAndReap(pid_);
}

std::optional<int> ChildProcess::WaitFor(std::chrono::milliseconds limit) {
  if (exitCode_ || pid_ <= 0) return exitCode_;
  auto deadline = std::chrono::steady_clock::now() + limit;
  for (;;) {
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      exitCode_ = ExitCodeOf(status);
      return exitCode_;
    }
    // Tested after waitpid, so even a limit of 0 polls once, which Running relies on.
    if (std::chrono::steady_clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(kPollStep);
  }
}

bool ChildProcess::Running() {
  return !WaitFor(std::chrono::milliseconds(0));
}

ToolResult RunTool(const std::vector<std::string>& argv, const Environment& env,
                   std::chrono::milliseconds limit) {
  ToolResult result;
  int pipeFds[2];
  if (pipe2(pipeFds, O_CLOEXEC) != 0) return result;
  ExecPlan plan = PlanExec(argv, env, "");
  pid_t pid = Spawn(plan, pipeFds[1]);
  // The parent's write end has to go, or read would never report the end of the output.
  close(pipeFds[1]);
  if (pid < 0) {
    close(pipeFds[0]);
    return result;
  }
  auto deadline = std::chrono::steady_clock::now() + limit;
  bool timedOut = false;
  for (;;) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      timedOut = true;
      break;
    }
    pollfd ready{pipeFds[0], POLLIN, 0};
    // A timeout or an interrupted poll goes back to the deadline check.
    if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
    char buffer[4096];
    ssize_t got = read(pipeFds[0], buffer, sizeof buffer);
    if (got <= 0) break;
    result.Out.append(buffer, static_cast<std::size_t>(got));
  }
  close(pipeFds[0]);
  if (timedOut) {
    // The output read so far is kept, but no exit code is set.
    KillAndReap(pid);
    return result;
  }
  int status = 0;
  waitpid(pid, &status, 0);
  result.ExitCode = ExitCodeOf(status);
  return result;
}

bool HasProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  if (!path) return false;
  std::string dirs = path;
  std::size_t start = 0;
  while (start <= dirs.size()) {
    std::size_t colon = dirs.find(':', start);
    std::string dir = dirs.substr(start, colon == std::string::npos ? colon : colon - start);
    // Empty entries are passed over: "/a::/b" tries only /a and /b.
    if (!dir.empty() && access((std::filesystem::path(dir) / name).c_str(), X_OK) == 0) {
      return true;
    }
    if (colon == std::string::npos) break;
    start = colon + 1;
  }
  return false;
}
