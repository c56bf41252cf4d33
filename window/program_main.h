// The process entry of the program.
#pragma once

#include <string>

// The current directory at launch.
extern std::string StartupDir;

// Creates the window, runs the message loop and returns the exit code 0.
int ProgramMain();
