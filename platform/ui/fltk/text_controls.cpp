#include "platform/ui/fltk/text_controls.h"

#include <climits>
#include <string>
#include <vector>

#include <FL/Fl_Input.H>
#include <FL/Fl_Input_Choice.H>
#include <FL/Fl_Menu_Item.H>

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
  if (text != input.value()) input.value(text.data(), static_cast<int>(text.size()));
}

class EditBinding : public Binding {
 public:
  EditBinding(Edit& edit, Fl_Group& parent)
      : EditBinding(edit, *new ModelWidget<Fl_Input>(edit, 0, 0, 0, 0), parent) {}

 protected:
  void ApplyCaption(const std::string&) override {}
  void ApplyLook(const Look& look) override { ApplyTextLook(input_, look); }
  void SyncContents() override {
    input_.readonly(edit_.ReadOnly ? 1 : 0);
    input_.maximum_size(edit_.MaxLength > 0 ? edit_.MaxLength : INT_MAX);
    ShowText(input_, edit_.Text());
  }

 private:
  EditBinding(Edit& edit, Fl_Input& input, Fl_Group& parent)
      : Binding(edit, input, parent), edit_(edit), input_(input) {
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

class ComboBinding : public Binding {
 public:
  ComboBinding(ComboBoxEx& combo, Fl_Group& parent)
      : ComboBinding(combo, *new ModelWidget<Fl_Input_Choice>(combo, 0, 0, 0, 0), parent) {}

 protected:
  void ApplyCaption(const std::string&) override {}
  void ApplyLook(const Look& look) override {
    ApplyTextLook(*choice_.input(), look);
    choice_.menubutton()->textfont(FontOf(look));
    choice_.menubutton()->textsize(FontPixelsOf(look));
  }
  void SyncContents() override {
    if (combo_.Revision() != revision_) {
      revision_ = combo_.Revision();
      if (combo_.Entries() != shown_) ShowEntries();
    }
    ShowText(*choice_.input(), combo_.Text);
  }

 private:
  ComboBinding(ComboBoxEx& combo, Fl_Input_Choice& choice, Fl_Group& parent)
      : Binding(combo, choice, parent), combo_(combo), choice_(choice) {
    choice_.menubutton()->callback(Picked, this);
    choice_.input()->when(FL_WHEN_CHANGED);
    choice_.input()->callback(Typed, this);
    ShowEntries();
  }

  void ShowEntries() {
    shown_ = combo_.Entries();
    ++generation_;
    labels_.clear();
    for (const std::string& entry : shown_) labels_.push_back(LiteralLabelOf(entry));
    items_.assign(labels_.size() + 1, Fl_Menu_Item{});
    for (std::size_t i = 0; i < labels_.size(); ++i) items_[i].text = labels_[i].c_str();
    choice_.menubutton()->menu(items_.data());
  }

  // An entry picked from entries that have changed since is no longer what the user saw.
  static void Picked(Fl_Widget*, void* data) {
    auto* self = static_cast<ComboBinding*>(data);
    int entry = self->choice_.menubutton()->value();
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
      if (self->combo_.IsUsable()) self->combo_.Text = self->choice_.input()->value();
    });
  }

  ComboBoxEx& combo_;
  Fl_Input_Choice& choice_;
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
