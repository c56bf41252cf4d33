// Programs started from a test, each with a time limit, so that a test never hangs on them.
#pragma once

#include <sys/types.h>
#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

using Environment = std::map<std::string, std::string>;

// A program running in the background; killed and reaped when the object goes.
class ChildProcess {
 public:
  // Env adds to the test's own environment; WorkDir empty keeps the test's.
  ChildProcess(const std::vector<std::string>& argv, const Environment& env,
               const std::string& workDir = "");
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool Started() const { return pid_ > 0; }
  // The exit code (128 + signal for a killed one), or nothing when it still runs after Limit.
  std::optional<int> WaitFor(std::chrono::milliseconds limit);
  bool Running();

 private:
  pid_t pid_ = -1;
  std::optional<int> exitCode_;
};

struct ToolResult {
  int ExitCode = -1;  // -1: did not end in time and was killed
  std::string Out;
};

// Runs a tool to its end, at most for Limit, and gathers its standard output.
ToolResult RunTool(const std::vector<std::string>& argv, const Environment& env,
                   std::chrono::milliseconds limit);

// Whether the program can be found on PATH.
bool HasProgram(const std::string& name);
