/*
 * Starts the application, creates its window and runs the message loop until it ends.
 */
#include "window/program_main.h"

#include <cstdlib>
#include <memory>

#include "platform/rtl/file_ops.h"
#include "platform/ui/application.h"
#include "window/main_window.h"

std::string StartupDir;

namespace {

constexpr int kExitCodeOfExit = 1;

std::unique_ptr<TForm1> mainWindow;

}  // namespace

int ProgramMain() {
  ui::Application.Initialize();
  ui::Application.HelpFile = "";
  ui::Application.Title = kApplicationTitle;
  StartupDir = rtl::GetCurrentDir();
  ui::Application.ProcessMessages();
  mainWindow = std::make_unique<TForm1>();
  // mainWindow keeps ownership and Form1 only borrows; it is still null while the constructor
  // runs.
  Form1 = mainWindow.get();
  ui::Application.FormCreated(*Form1);
  unsigned previousMode = rtl::SetErrorMode(rtl::kFailCriticalErrors);
  ui::Application.Run();
  rtl::SetErrorMode(previousMode);
  return 0;
}

void TForm1::Exit1Click() {
  // Ends the process from within the loop, so ProgramMain's return of 0 is not reached.
  std::exit(kExitCodeOfExit);
}
