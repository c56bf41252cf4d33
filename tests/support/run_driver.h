// Runs kelvane-driver on a script, as the scenario tests and the window's end-to-end tests do.
#pragma once

#include <map>
#include <string>

struct DriverResult {
  int ExitCode = -1;
  std::string Out;
  std::string Err;
};

// Feeds Script to kelvane-driver's standard input. Env adds variables to its environment.
DriverResult RunDriver(const std::string& script,
                       const std::map<std::string, std::string>& env = {});
// The file Name of tests/scenarios/ (a .script or its .expected), empty when it is missing.
std::string ReadScenario(const std::string& name);
