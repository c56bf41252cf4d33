// The process entry of the program.
#pragma once

#include <string>

// The application title: the task-bar text and the error box's caption, back after every job.
constexpr char kApplicationTitle[] = "Kelvane";

// The current directory at launch.
extern std::string StartupDir;

// Creates the window, runs the message loop and returns the exit code 0.
int ProgramMain();
