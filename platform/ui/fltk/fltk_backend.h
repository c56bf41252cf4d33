// Shows the control model as a real window with FLTK.
#pragma once

namespace ui::fltk {

// Installs the FLTK backend as the application's.
void InstallFltkBackend();

}  // namespace ui::fltk
