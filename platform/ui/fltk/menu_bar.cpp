#include "platform/ui/fltk/menu_bar.h"

#include <FL/Fl.H>
#include <FL/fl_draw.H>

#include "platform/ui/fltk/label_text.h"
#include "platform/ui/fltk/shortcut_keys.h"
#include "platform/ui/fltk/user_events.h"
#include "platform/ui/user_input.h"

namespace ui::fltk {

namespace {

constexpr int kMenuFontPixels = 12;
// Where FLTK's menu bar places its titles: the first this far in, each as wide as its caption
// and the padding.
constexpr int kFirstTitleLeft = 3;
constexpr int kTitlePadding = 16;
// FLTK leaves hardly a space between the widest item of a menu and its shortcut
// ("General information Ctrl+G"); the items of the menus measure this much wider.
constexpr int kShortCutGap = 16;
constexpr Fl_Labeltype kItemLabel = FL_FREE_LABELTYPE;

void DrawItemLabel(const Fl_Label* label, int x, int y, int w, int h, Fl_Align align) {
  fl_font(label->font, label->size);
  fl_color(static_cast<Fl_Color>(label->color));
  fl_draw(label->value, x, y, w, h, align, label->image);
}

void MeasureItemLabel(const Fl_Label* label, int& w, int& h) {
  fl_font(label->font, label->size);
  fl_measure(label->value, w, h);
  w += kShortCutGap;
}

// A press on a disabled menu opens nothing. FLTK would hold the mouse for a menu that never
// shows, and the next clicks anywhere in the window would be lost.
class MainMenuBar : public Fl_Menu_Bar {
 public:
  MainMenuBar(int width, int height) : Fl_Menu_Bar(0, 0, width, height) {}

  int handle(int event) override {
    if (event == FL_PUSH && !IsActiveTitleAtMouse()) return 1;
    return Fl_Menu_Bar::handle(event);
  }

 private:
  bool IsActiveTitleAtMouse() {
    if (!menu()) return false;
    int left = x() + kFirstTitleLeft;
    for (const Fl_Menu_Item* title = menu()->first(); title && title->text; title = title->next()) {
      int right = left + title->measure(nullptr, this) + kTitlePadding;
      if (Fl::event_x() < right) return Fl::event_x() >= left && title->activevisible();
      left = right;
    }
    return false;
  }
};

std::vector<MenuItem*> ItemsOf(const Control& menu) {
  std::vector<MenuItem*> items;
  for (Control* child : menu.Children) {
    if (child->Type == Kind::MenuItem) items.push_back(static_cast<MenuItem*>(child));
  }
  return items;
}

// Whether the item can be reached; FLTK skips inactive items and menus, shortcuts included.
int StateFlagsOf(const MenuItem& item) {
  int flags = 0;
  if (!item.Enabled) flags |= FL_MENU_INACTIVE;
  if (!item.Visible) flags |= FL_MENU_INVISIBLE;
  return flags;
}

void Picked(Fl_Widget*, void* data) {
  MenuItem& item = *static_cast<MenuItem*>(data);
  PostUserAction([&item] { ClickAsUser(item); });
}

}  // namespace

MenuBar::MenuBar(Form& form, Fl_Group& parent, int width, int height)
    : form_(form), bar_(*new MainMenuBar(width, height)) {
  parent.add(bar_);
  bar_.textsize(kMenuFontPixels);
  bar_.labelsize(kMenuFontPixels);
  bar_.box(FL_FLAT_BOX);
  Fl::set_labeltype(kItemLabel, DrawItemLabel, MeasureItemLabel);
  Rebuild();
}

void MenuBar::Rebuild() {
  entries_.clear();
  items_.clear();
  for (MenuItem* menu : form_.MainMenu()) Add(*menu);
  AddEnd();
  // The labels have their final places only now.
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    items_[i].text = entries_[i].Item ? entries_[i].Label.c_str() : nullptr;
  }
  bar_.menu(items_.data());
  bar_.redraw();
}

void MenuBar::Add(MenuItem& item) {
  entries_.push_back({&item, item.Caption, LabelOf(item.Caption), item.ShortCut});
  Fl_Menu_Item shown{};
  shown.shortcut_ = ParseShortCut(item.ShortCut);
  shown.callback_ = Picked;
  shown.user_data_ = &item;
  std::vector<MenuItem*> inner = ItemsOf(item);
  shown.flags = (inner.empty() ? 0 : FL_SUBMENU) | StateFlagsOf(item);
  shown.labelsize_ = kMenuFontPixels;
  // The titles in the bar keep FLTK's own measure: their places are where FLTK puts them.
  if (inner.empty()) shown.labeltype_ = kItemLabel;
  items_.push_back(shown);
  if (inner.empty()) return;
  for (MenuItem* child : inner) Add(*child);
  AddEnd();
}

void MenuBar::AddEnd() {
  entries_.push_back({});
  items_.push_back(Fl_Menu_Item{});
}

void MenuBar::Sync() {
  bool changed = false;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    if (!entry.Item) continue;
    Fl_Menu_Item& shown = items_[i];
    int flags = (shown.flags & FL_SUBMENU) | StateFlagsOf(*entry.Item);
    if (flags != shown.flags) {
      shown.flags = flags;
      changed = true;
    }
    if (entry.Item->Caption != entry.Caption) {
      entry.Caption = entry.Item->Caption;
      entry.Label = LabelOf(entry.Caption);
      shown.text = entry.Label.c_str();
      changed = true;
    }
    if (entry.Item->ShortCut != entry.ShortCut) {
      entry.ShortCut = entry.Item->ShortCut;
      shown.shortcut_ = ParseShortCut(entry.ShortCut);
    }
  }
  if (changed) bar_.redraw();
}

}  // namespace ui::fltk
