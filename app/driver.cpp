// Kelvane driven by a script on standard input, without a display: a tool for tests and for
// checking the program by hand.
#include <iostream>

#include "platform/rtl/drives.h"
#include "platform/ui/headless/headless_backend.h"
#include "platform/ui/headless/script_driver.h"
#include "window/program_main.h"

int main() {
  rtl::LoadDriveTable();
  ui::headless::InstallHeadlessBackend();
  return ui::headless::RunScript(std::cin, std::cout, std::cerr, ProgramMain);
}
