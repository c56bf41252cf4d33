// The two halves of the window's description, joined by MainFormDescription.
#pragma once

#include <vector>

#include "resources/form_description.h"

namespace resources {

// The window proper: background, header, games list, status line, buttons, legend and menu.
std::vector<ControlDescription> DescribeMainWindow();
// The dialog panels with their contents, in the order in which they lie.
std::vector<ControlDescription> DescribeDialogPanels();

}  // namespace resources
