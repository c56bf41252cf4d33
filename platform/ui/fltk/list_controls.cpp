#include "platform/ui/fltk/list_controls.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <FL/Fl_Browser.H>
#include <FL/fl_draw.H>

#include "platform/ui/application.h"
#include "platform/ui/fltk/look.h"
#include "platform/ui/fltk/shortcut_keys.h"
#include "platform/ui/fltk/user_events.h"
#include "platform/ui/user_input.h"

namespace ui::fltk {

namespace {

constexpr int kHighlight = 0x000080;
// The fixed-pitch list: 8 pixels a column, so the columns stand under the header buttons,
// and lines 15 pixels high.
constexpr int kFixedFontPixels = 13;
constexpr int kFixedLineHeight = 15;
constexpr int kLineSpacing = 3;
constexpr int kIndentSpaces = 3;
// The games list's 59 columns fill its width but for this much, where FLTK's scroll bar of 16
// pixels would cover the last character of the region code.
constexpr int kGamesScrollBarPixels = 12;
constexpr int kNoLine = -1;

// Lines are data, but FLTK reads formatting from a leading '@'; "@." turns it off for the
// rest of the line.
std::string ShownLine(const std::string& line) {
  return !line.empty() && line[0] == '@' ? "@." + line : line;
}

// What the user did to the list: the event and whether a press landed on a line.
using UserEvent = std::function<void(int event, bool onLine)>;

class ListWidget : public ModelWidget<Fl_Browser> {
 public:
  ListWidget(Control& control, UserEvent onUser)
      : ModelWidget(control, 0, 0, 0, 0), onUser_(std::move(onUser)) {
    has_scrollbar(Fl_Browser_::VERTICAL);
    when(FL_WHEN_NEVER);
  }

  void SetLineHeight(int pixels) { lineHeight_ = pixels; }
  int item_height(void*) const override { return lineHeight_; }

  // Our fixed font is taller than the lines, and FLTK centres it, so its descenders (the g of
  // "games", the _ of "SLES_") would reach into the next line, which covers them when it is
  // drawn again. The text goes down to the bottom of its own line instead.
  void item_draw(void* item, int x, int y, int w, int h) const override {
    fl_font(textfont(), textsize());
    int natural = fl_height();
    ModelWidget::item_draw(item, x, y, w, natural > h ? 2 * h - natural : h);
  }

  int handle(int event) override {
    // Enter changes no line of a list (FLTK's multi-select list would keep only the focused
    // one); a directory list opens its highlighted directory with it.
    if (event == FL_KEYBOARD && IsEnterEvent()) {
      onUser_(event, false);
      return 1;
    }
    bool onLine = event == FL_PUSH && !(scrollbar.visible() && Fl::event_inside(&scrollbar)) &&
                  find_item(Fl::event_y()) != nullptr;
    if (event == FL_PUSH && onLine && !Fl::event_state(FL_SHIFT)) anchor_ = LineAt(Fl::event_y());
    int used = event == FL_KEYBOARD && type() == FL_MULTI_BROWSER && MoveByKey()
                   ? 1
                   : ModelWidget::handle(event);
    if (used || event == FL_KEYBOARD) onUser_(event, onLine);
    return used;
  }

 private:
  int LineAt(int y) {
    void* item = find_item(y);
    return item ? lineno(item) : 0;
  }

  // The platform's keys in a multi-select list: an arrow moves the selection with the focus,
  // Shift extends it from the anchor, Ctrl moves the focus alone.
  bool MoveByKey() {
    int focus = value();
    int page = std::max(1, (h() - Fl::box_dh(box())) / lineHeight_ - 1);
    int target = 0;
    switch (Fl::event_key()) {
      case FL_Up:
        target = focus - 1;
        break;
      case FL_Down:
        target = focus + 1;
        break;
      case FL_Page_Up:
        target = focus - page;
        break;
      case FL_Page_Down:
        target = focus + page;
        break;
      case FL_Home:
        target = 1;
        break;
      case FL_End:
        target = size();
        break;
      default:
        return false;
    }
    if (size() == 0) return true;
    target = std::clamp(target, 1, size());
    if (Fl::event_state(FL_CTRL)) {
      select(target, selected(target));
    } else if (Fl::event_state(FL_SHIFT)) {
      int anchor = anchor_ >= 1 && anchor_ <= size() ? anchor_ : std::max(focus, 1);
      deselect();
      for (int line = std::min(anchor, target); line <= std::max(anchor, target); ++line) {
        select(line, 1);
      }
      select(target, 1);
    } else {
      deselect();
      select(target, 1);
      anchor_ = target;
    }
    make_visible(target);
    return true;
  }

  UserEvent onUser_;
  int lineHeight_ = kFixedLineHeight;
  // Where a Shift extension starts: the last line chosen without Shift.
  int anchor_ = 0;
};

void ApplyListLook(ListWidget& browser, const Look& look) {
  // A plain list has the platform's sunken frame, so that its highlighted line stands apart
  // from a navy dialog; the games list, with a colour of its own, lies flat.
  browser.box(look.Border || look.Color == kDefaultColor ? FL_DOWN_BOX : FL_FLAT_BOX);
  browser.color(ColorOf(look.Color, FL_BACKGROUND2_COLOR));
  browser.textcolor(ColorOf(look.FontColor, FL_FOREGROUND_COLOR));
  browser.selection_color(ColorOf(kHighlight, FL_BLUE));
  browser.textfont(FontOf(look));
  // The games list keeps its columns under the header buttons; a fixed font of a size of its
  // own (the help text) takes that size.
  const bool gamesColumns = look.FixedFont && look.FontSize <= 0;
  int pixels = gamesColumns ? kFixedFontPixels : FontPixelsOf(look);
  browser.textsize(pixels);
  browser.SetLineHeight(gamesColumns ? kFixedLineHeight : pixels + kLineSpacing);
  // 0: FLTK's own size.
  browser.scrollbar_size(gamesColumns ? kGamesScrollBarPixels : 0);
}

// The user's click in a list box: the focus comes to the list first (its OnEnter may leave it
// out of reach), then exactly Lines are selected, the focus frame goes to Focus (in a
// single-select list Focus is the chosen line), and OnClick runs. Unlike SelectLinesAsUser
// the focus frame stays on the clicked line, as with a mouse. False when the list cannot be
// reached.
bool ChooseLinesAsUser(ListBox& list, const std::vector<int>& lines, int focus) {
  if (!list.IsUsable() || !Application.AcceptsInput(list)) return false;
  Application.Dispatch([&] {
    if (!list.Focused()) list.SetFocus();
    if (!list.IsUsable()) return;
    if (list.MultiSelect) {
      std::vector<bool> wanted(list.Count(), false);
      for (int line : lines) {
        if (line >= 0 && line < list.Count()) wanted[line] = true;
      }
      for (int i = 0; i < list.Count(); ++i) {
        if (list.Selected(i) != wanted[i]) list.SetSelected(i, wanted[i]);
      }
    }
    list.SetItemIndex(focus);
    if (list.OnClick) list.OnClick();
  });
  return true;
}

// The selection as the widget shows it.
struct ShownSelection {
  std::vector<int> Lines;
  int Focus = kNoLine;
  bool operator==(const ShownSelection&) const = default;
};

class ListBinding : public Binding {
 public:
  ListBinding(ListBox& list, Fl_Group& parent)
      : ListBinding(
            list, *new ListWidget(list, [this](int event, bool onLine) { OnUser(event, onLine); }),
            parent) {}

 protected:
  void ApplyCaption(const std::string&) override {}
  void ApplyLook(const Look& look) override { ApplyListLook(browser_, look); }

  void SyncContents() override {
    // A hidden list catches up when it shows; the recovery fills one that is never seen.
    if (!browser_.visible_r() || list_.Revision() == revision_) return;
    revision_ = list_.Revision();
    browser_.type(list_.MultiSelect ? FL_MULTI_BROWSER : FL_HOLD_BROWSER);
    ShowLines();
    ShowSelection();
  }

 private:
  ListBinding(ListBox& list, ListWidget& browser, Fl_Group& parent)
      : Binding(list, browser, parent), list_(list), browser_(browser) {
    revision_ = list.Revision() - 1;
  }

  void ShowLines() {
    const std::vector<std::string>& lines = list_.Lines();
    if (lines == shown_) return;
    ++generation_;
    if (lines.size() == shown_.size()) {
      for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i] != shown_[i]) {
          browser_.text(static_cast<int>(i) + 1, ShownLine(lines[i]).c_str());
        }
      }
    } else {
      int top = browser_.topline();
      browser_.clear();
      for (const std::string& line : lines) browser_.add(ShownLine(line).c_str());
      if (top <= browser_.size()) browser_.topline(top);
    }
    shown_ = lines;
  }

  void ShowSelection() {
    int focus = list_.ItemIndex();
    if (list_.MultiSelect) {
      for (int i = 0; i < list_.Count(); ++i) {
        bool wanted = list_.Selected(i);
        if (wanted != (browser_.selected(i + 1) != 0)) browser_.select(i + 1, wanted ? 1 : 0);
      }
      // Selecting moves FLTK's focus frame too; put it back where the model has it.
      if (focus != kNoLine && browser_.value() != focus + 1) {
        browser_.select(focus + 1, list_.Selected(focus) ? 1 : 0);
      }
    } else if (focus == kNoLine) {
      if (browser_.value() != 0) browser_.deselect();
    } else if (browser_.value() != focus + 1) {
      browser_.select(focus + 1);
    }
    if (focus != shownFocus_ && focus != kNoLine) browser_.make_visible(focus + 1);
    shownFocus_ = focus;
    // What the program set is no change of the user's.
    posted_ = ReadSelection();
  }

  ShownSelection ReadSelection() const {
    ShownSelection shown;
    for (int line = 1; line <= browser_.size(); ++line) {
      if (browser_.selected(line)) shown.Lines.push_back(line - 1);
    }
    shown.Focus = browser_.value() - 1;
    return shown;
  }

  void OnUser(int event, bool onLine) {
    if (event == FL_PUSH && !onLine) return;
    if (event != FL_PUSH && event != FL_DRAG && event != FL_KEYBOARD) return;
    ShownSelection shown = ReadSelection();
    // Dragging and keys count only when they change something; every press is a click.
    if (event != FL_PUSH && shown == posted_) return;
    posted_ = shown;
    unsigned long generation = generation_;
    PostUserAction([this, shown, generation] {
      // A choice that does not reach the list (a job runs) leaves the model's selection, which
      // the widget shows again.
      if (generation == generation_ && !ChooseLinesAsUser(list_, shown.Lines, shown.Focus)) {
        revision_ = list_.Revision() - 1;
      }
    });
    if (event == FL_PUSH && Fl::event_clicks() > 0) {
      PostUserAction([this, generation] {
        if (generation == generation_) DblClickAsUser(list_);
      });
    }
  }

  ListBox& list_;
  ListWidget& browser_;
  unsigned long revision_ = 0;
  // Counts the changes of the shown lines, so a click on lines that have gone is dropped.
  unsigned long generation_ = 0;
  std::vector<std::string> shown_;
  int shownFocus_ = kNoLine;
  ShownSelection posted_;
};

class DirectoryBinding : public Binding {
 public:
  DirectoryBinding(DirectoryListBox& list, Fl_Group& parent)
      : DirectoryBinding(
            list, *new ListWidget(list, [this](int event, bool onLine) { OnUser(event, onLine); }),
            parent) {}

 protected:
  void ApplyCaption(const std::string&) override {}
  void ApplyLook(const Look& look) override { ApplyListLook(browser_, look); }

  void SyncContents() override {
    if (!browser_.visible_r() || list_.Revision() == revision_) return;
    revision_ = list_.Revision();
    bool changed = !SameEntries(list_.Entries(), shown_);
    if (!changed && list_.Directory() == shownDirectory_) return;
    // The highlight stays where the user put it until the tree itself changes.
    if (changed) {
      shown_ = list_.Entries();
      ++generation_;
      browser_.clear();
      for (const DirectoryEntry& entry : shown_) {
        browser_.add(ShownLine(std::string(entry.Level * kIndentSpaces, ' ') + entry.Text).c_str());
      }
    }
    shownDirectory_ = list_.Directory();
    for (std::size_t i = 0; i < shown_.size(); ++i) {
      if (shown_[i].Path == shownDirectory_) {
        browser_.select(static_cast<int>(i) + 1);
        break;
      }
    }
  }

 private:
  DirectoryBinding(DirectoryListBox& list, ListWidget& browser, Fl_Group& parent)
      : Binding(list, browser, parent), list_(list), browser_(browser) {
    revision_ = list.Revision() - 1;
    browser_.type(FL_HOLD_BROWSER);
  }

  static bool SameEntries(const std::vector<DirectoryEntry>& a,
                          const std::vector<DirectoryEntry>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i].Text != b[i].Text || a[i].Path != b[i].Path || a[i].Level != b[i].Level) {
        return false;
      }
    }
    return true;
  }

  // A double click or Enter opens the highlighted directory; a single click is a click.
  void OnUser(int event, bool onLine) {
    bool open =
        (event == FL_PUSH && onLine && Fl::event_clicks() > 0) ||
        (event == FL_KEYBOARD && (Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter));
    int line = browser_.value() - 1;
    if (open && line >= 0 && line < static_cast<int>(shown_.size())) {
      std::string path = shown_[line].Path;
      unsigned long generation = generation_;
      PostUserAction([this, path, generation] {
        if (generation == generation_) MoveDirectoryAsUser(list_, path);
      });
    } else if (event == FL_PUSH && onLine) {
      PostUserAction([this] { ClickAsUser(list_); });
    }
  }

  DirectoryListBox& list_;
  ListWidget& browser_;
  unsigned long revision_ = 0;
  unsigned long generation_ = 0;
  std::vector<DirectoryEntry> shown_;
  std::string shownDirectory_;
};

}  // namespace

std::unique_ptr<Binding> BindListBox(ListBox& list, Fl_Group& parent) {
  return std::make_unique<ListBinding>(list, parent);
}

std::unique_ptr<Binding> BindDirectoryList(DirectoryListBox& list, Fl_Group& parent) {
  return std::make_unique<DirectoryBinding>(list, parent);
}

}  // namespace ui::fltk
