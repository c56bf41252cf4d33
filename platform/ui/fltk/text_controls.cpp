#include "platform/ui/fltk/text_controls.h"

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include <FL/Fl_Input.H>
#include <FL/Fl_Menu_Button.H>
#include <FL/Fl_Menu_Item.H>
#include <FL/fl_draw.H>

#include "platform/ui/application.h"
#include "platform/ui/fltk/label_text.h"
#include "platform/ui/fltk/look.h"
#include "platform/ui/fltk/user_events.h"
#include "platform/ui/user_input.h"

namespace ui::fltk {

namespace {

void ApplyTextLook(Fl_Input_& input, const Look& look) {
  input.box(FL_DOWN_BOX);
  input.color(ColorOf(look.Color, FL_BACKGROUND2_COLOR));
  input.textfont(FontOf(look));
  input.textsize(FontPixelsOf(look));
  input.textcolor(ColorOf(look.FontColor, FL_FOREGROUND_COLOR));
}

// The input shows the model's text unless the two already agree.
void ShowText(Fl_Input_& input, const std::string& text) {
  // Setting a value moves the cursor, so writing back text the input already holds would disturb
  // someone typing in the middle of it.
  if (text != input.value()) input.value(text.data(), static_cast<int>(text.size()));
}

class EditBinding : public Binding {
 public:
  // The input is made before the base is built, because Binding and input_ must both refer to the
  // same widget.
  EditBinding(Edit& edit, Fl_Group& parent)
      : EditBinding(edit, *new ModelWidget<Fl_Input>(edit, 0, 0, 0, 0), parent) {}

  // As the platform's edits do, so that what the user types replaces the text the program
  // filled in (the rename's name, the entry to modify).
  void FocusedByProgram() override { input_.position(input_.size(), 0); }

 protected:
  // Left empty, since FLTK would draw a label beside the input.
  void ApplyCaption(const std::string&) override {}
  void ApplyLook(const Look& look) override { ApplyTextLook(input_, look); }
  void SyncContents() override {
    input_.readonly(edit_.ReadOnly ? 1 : 0);
    // A MaxLength of 0 or less means no limit, while 8 stops the user at eight characters.
    input_.maximum_size(edit_.MaxLength > 0 ? edit_.MaxLength : INT_MAX);
    ShowText(input_, edit_.Text());
  }

 private:
  EditBinding(Edit& edit, Fl_Input& input, Fl_Group& parent)
      : Binding(edit, input, parent), edit_(edit), input_(input) {
    // Calls Typed at every change of the text, not just when the input loses the focus.
    input_.when(FL_WHEN_CHANGED);
    input_.callback(Typed, this);
  }

  // Reads the input when the action runs, so keys typed in one go make one change.
  static void Typed(Fl_Widget*, void* data) {
    auto* self = static_cast<EditBinding*>(data);
    PostUserAction([self] { TypeAsUser(self->edit_, self->input_.value()); });
  }

  Edit& edit_;
  Fl_Input& input_;
};

// The arrow of a combo box: drops its entries down under the whole box, as wide as it.
class DropButton : public Fl_Menu_Button {
 public:
  DropButton() : Fl_Menu_Button(0, 0, 0, 0) {
    box(FL_UP_BOX);
    // Reports a pick even when it is the entry chosen last time; plain FL_WHEN_RELEASE would stay
    // silent then.
    when(FL_WHEN_RELEASE_ALWAYS);
    clear_visible_focus();
  }

  void draw() override {
    draw_box(pressed_ ? FL_DOWN_BOX : box(), color());
    fl_color(active_r() ? FL_FOREGROUND_COLOR : fl_inactive(FL_FOREGROUND_COLOR));
    // The arrow is a triangle pointing down around the centre: for a centre of (10, 10) its
    // corners are (6, 8), (14, 8) and (10, 13).
    int cx = x() + w() / 2;
    int cy = y() + h() / 2;
    fl_polygon(cx - kArrowHalf, cy - kArrowHalf / 2, cx + kArrowHalf, cy - kArrowHalf / 2, cx,
               cy + kArrowHalf / 2 + 1);
  }

  int handle(int event) override {
    if (event != FL_PUSH) return Fl_Menu_Button::handle(event);
    // An item without text ends an FLTK menu, so a first item like that means no entries: the
    // press is used up and nothing drops.
    if (!menu() || !menu()->text) return 1;
    Fl_Widget& box = *parent();
    pressed_ = true;
    redraw();
    // The pulldown runs its own event loop, in which this button may be deleted. The tracker
    // tells, and no member may be touched after that.
    Fl_Widget_Tracker tracker(this);
    const Fl_Menu_Item* entry = menu()->pulldown(box.x(), box.y(), box.w(), box.h(), nullptr, this);
    if (!tracker.exists()) return 1;
    pressed_ = false;
    redraw();
    picked(entry);
    return 1;
  }

 private:
  static constexpr int kArrowHalf = 4;
  bool pressed_ = false;
};

// An editable text with the arrow that drops its entries down.
class ComboWidget : public Fl_Group {
 public:
  // The group's constructor makes it the current group, so both widgets created before end()
  // become its children and are deleted with it.
  explicit ComboWidget(Control& combo) : Fl_Group(0, 0, 0, 0) {
    input = new ModelWidget<Fl_Input>(combo, 0, 0, 0, 0);
    button = new DropButton();
    end();
  }

  void resize(int x, int y, int w, int h) override {
    Fl_Widget::resize(x, y, w, h);
    // The arrow gets its width first and the text what is left: a width of 100 gives 83 and 17, a
    // width of 10 gives 0 and 10.
    int arrow = std::min(kArrowWidth, w);
    input->resize(x, y, w - arrow, h);
    button->resize(x + w - arrow, y, arrow, h);
  }

  Fl_Input* input;
  DropButton* button;

 private:
  static constexpr int kArrowWidth = 17;
};

class ComboBinding : public Binding {
 public:
  ComboBinding(ComboBoxEx& combo, Fl_Group& parent)
      : ComboBinding(combo, *new ComboWidget(combo), parent) {}

 protected:
  void ApplyCaption(const std::string&) override {}
  void ApplyLook(const Look& look) override {
    ApplyTextLook(*box_.input, look);
    box_.button->textfont(FontOf(look));
    box_.button->textsize(FontPixelsOf(look));
  }
  void SyncContents() override {
    if (combo_.Revision() != revision_) {
      revision_ = combo_.Revision();
      // A new revision with equal entries rebuilds nothing, since ShowEntries raises generation_
      // and so voids a pick still waiting in the queue.
      if (combo_.Entries() != shown_) ShowEntries();
    }
    ShowText(*box_.input, combo_.Text);
  }

 private:
  ComboBinding(ComboBoxEx& combo, ComboWidget& box, Fl_Group& parent)
      : Binding(combo, box, parent), combo_(combo), box_(box) {
    box_.button->callback(Picked, this);
    box_.input->when(FL_WHEN_CHANGED);
    box_.input->callback(Typed, this);
    ShowEntries();
  }

  void ShowEntries() {
    shown_ = combo_.Entries();
    ++generation_;
    labels_.clear();
    // The labels must be complete before items_ takes their c_str() pointers, as a growing vector
    // moves its strings.
    for (const std::string& entry : shown_) labels_.push_back(LiteralLabelOf(entry));
    // One item more than there are labels: the zeroed last one ends the menu, so two entries make
    // three items.
    items_.assign(labels_.size() + 1, Fl_Menu_Item{});
    for (std::size_t i = 0; i < labels_.size(); ++i) items_[i].text = labels_[i].c_str();
    // The button keeps this pointer without copying the array, so items_ and labels_ must stay
    // unchanged until the next ShowEntries.
    box_.button->menu(items_.data());
  }

  // An entry picked from entries that have changed since is no longer what the user saw.
  static void Picked(Fl_Widget*, void* data) {
    auto* self = static_cast<ComboBinding*>(data);
    int entry = self->box_.button->value();
    unsigned long generation = self->generation_;
    if (entry < 0) return;
    PostUserAction([self, entry, generation] {
      if (generation == self->generation_) PickAsUser(self->combo_, entry);
    });
  }

  // The model has no typing of its own for a combo box: the text simply becomes the user's.
  static void Typed(Fl_Widget*, void* data) {
    auto* self = static_cast<ComboBinding*>(data);
    PostUserAction([self] {
      if (self->combo_.IsUsable() && Application.AcceptsInput(self->combo_)) {
        self->combo_.Text = self->box_.input->value();
      }
    });
  }

  ComboBoxEx& combo_;
  ComboWidget& box_;
  std::vector<std::string> shown_;
  std::vector<std::string> labels_;
  std::vector<Fl_Menu_Item> items_;
  unsigned long revision_ = 0;
  unsigned long generation_ = 0;
};

}  // namespace

std::unique_ptr<Binding> BindEdit(Edit& edit, Fl_Group& parent) {
  return std::make_unique<EditBinding>(edit, parent);
}

std::unique_ptr<Binding> BindComboBox(ComboBoxEx& combo, Fl_Group& parent) {
  return std::make_unique<ComboBinding>(combo, parent);
}

}  // namespace ui::fltk
