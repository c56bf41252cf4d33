/*
 * Shows a modal message box and runs its own event loop until the box is hidden. The text is
 * measured first, the window is sized around icon, text and button, and the children join it as
 * they are constructed. The button and the window's close share one callback, which hides the box
 * and so ends the loop. The box lives on the stack and deletes its children when it goes.
 */
#include "platform/ui/fltk/error_box.h"

#include <algorithm>

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Double_Window.H>
#include <FL/Fl_Return_Button.H>
#include <FL/fl_draw.H>
#include <FL/x.H>

namespace ui::fltk {

namespace {

constexpr int kTextPixels = 12;
constexpr int kMargin = 12;
constexpr int kIconSide = 32;
constexpr int kButtonWidth = 75;
constexpr int kButtonHeight = 24;
constexpr int kMinTextWidth = 200;
constexpr int kMaxTextWidth = 600;

// The message as it stands: no symbols, no access keys, for it quotes names and paths.
class MessageText : public Fl_Box {
 public:
  MessageText(int x, int y, int w, int h, const std::string& text)
      : Fl_Box(x, y, w, h), text_(text) {}
  void draw() override {
    fl_font(FL_HELVETICA, kTextPixels);
    fl_color(FL_FOREGROUND_COLOR);
    fl_draw(text_.c_str(), x(), y(), w(), h(), FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_WRAP,
            nullptr, 0);
  }

 private:
  // Only a reference: the string must outlive the widget, which holds because ShowErrorMessage
  // returns only after the box has closed.
  const std::string& text_;
};

// A red disc with a white cross, the stop sign of an error box.
class StopIcon : public Fl_Box {
 public:
  StopIcon(int x, int y) : Fl_Box(x, y, kIconSide, kIconSide) {}
  void draw() override {
    fl_color(FL_RED);
    fl_pie(x(), y(), w(), h(), 0, 360);
    fl_color(FL_WHITE);
    fl_line_style(FL_SOLID, 3);
    int inset = w() / 4;
    fl_line(x() + inset, y() + inset, x() + w() - inset, y() + h() - inset);
    fl_line(x() + w() - inset, y() + inset, x() + inset, y() + h() - inset);
    fl_line_style(0);
  }
};

void CloseBox(Fl_Widget* widget, void*) {
  // On a close the sender is the box itself, and a top-level window has no window() of its own.
  Fl_Window* box = widget->as_window() ? widget->as_window() : widget->window();
  box->hide();
}

}  // namespace

void ShowErrorMessage(const std::string& caption, const std::string& text) {
  fl_open_display();
  // Wrapped at the widest box; a short text gets the narrowest box.
  int textWidth = kMaxTextWidth;
  int textHeight = 0;
  fl_font(FL_HELVETICA, kTextPixels);
  // textWidth goes in as the wrap limit and comes back as the width used; 120 is then raised to
  // 200, which makes the box 268 pixels wide.
  fl_measure(text.c_str(), textWidth, textHeight, 0);
  textWidth = std::max(textWidth, kMinTextWidth);
  textHeight = std::max(textHeight, kIconSide);

  int width = kMargin * 3 + kIconSide + textWidth;
  int height = kMargin * 3 + textHeight + kButtonHeight;
  Fl_Group* current = Fl_Group::current();
  // If a group were still open, the new window would become its child.
  Fl_Group::current(nullptr);
  Fl_Double_Window box(width, height);
  box.copy_label(caption.c_str());
  new StopIcon(kMargin, kMargin);
  new MessageText(kMargin * 2 + kIconSide, kMargin, textWidth, textHeight, text);
  auto* ok = new Fl_Return_Button((width - kButtonWidth) / 2, height - kMargin - kButtonHeight,
                                  kButtonWidth, kButtonHeight, "OK");
  ok->labelsize(kTextPixels);
  ok->callback(CloseBox);
  box.end();
  box.callback(CloseBox);
  box.position((Fl::w() - width) / 2, (Fl::h() - height) / 2);
  box.set_modal();
  box.show();
  while (box.shown()) Fl::wait();
  Fl_Group::current(current);
}

}  // namespace ui::fltk
