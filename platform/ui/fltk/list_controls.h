// Bindings of the lists: list boxes (the games list among them), file lists and directory
// lists.
#pragma once

#include <memory>

#include <FL/Fl_Group.H>

#include "platform/ui/directory_list.h"
#include "platform/ui/fltk/binding.h"
#include "platform/ui/list_box.h"

namespace ui::fltk {

// Also for file lists.
std::unique_ptr<Binding> BindListBox(ListBox& list, Fl_Group& parent);
std::unique_ptr<Binding> BindDirectoryList(DirectoryListBox& list, Fl_Group& parent);

}  // namespace ui::fltk
