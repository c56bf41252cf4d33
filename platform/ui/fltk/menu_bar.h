// The form's main menu as an FLTK menu bar: captions, shortcuts shown, and items that are dead
// while they or their menu are disabled.
#pragma once

#include <string>
#include <vector>

#include <FL/Fl_Group.H>
#include <FL/Fl_Menu_Bar.H>
#include <FL/Fl_Menu_Item.H>

#include "platform/ui/controls.h"
#include "platform/ui/form.h"

namespace ui::fltk {

class MenuBar {
 public:
  // Adds the bar to Parent at its top left.
  MenuBar(Form& form, Fl_Group& parent, int width, int height);
  MenuBar(const MenuBar&) = delete;
  MenuBar& operator=(const MenuBar&) = delete;

  // Builds the items anew, for menus created after the window.
  void Rebuild();
  void Sync();
  Fl_Menu_Bar& Widget() { return bar_; }

 private:
  // One item of the FLTK menu; Item is null for the end of a menu.
  struct Entry {
    MenuItem* Item = nullptr;
    std::string Caption;
    std::string Label;
    std::string ShortCut;
  };
  void Add(MenuItem& item);
  void AddEnd();

  Form& form_;
  Fl_Menu_Bar& bar_;
  std::vector<Entry> entries_;
  std::vector<Fl_Menu_Item> items_;
};

}  // namespace ui::fltk
