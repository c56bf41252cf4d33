// Kelvane with its real window.
#include "platform/rtl/drives.h"
#include "platform/ui/fltk/fltk_backend.h"
#include "window/program_main.h"

int main() {
  rtl::LoadDriveTable();
  ui::fltk::InstallFltkBackend();
  return ProgramMain();
}
