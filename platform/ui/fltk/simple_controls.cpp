#include "platform/ui/fltk/simple_controls.h"

#include <FL/Fl.H>
#include <FL/Fl_Box.H>
#include <FL/Fl_Button.H>
#include <FL/Fl_Check_Button.H>
#include <FL/Fl_Progress.H>
#include <FL/Fl_Round_Button.H>

#include "platform/ui/fltk/look.h"
#include "platform/ui/fltk/shortcut_keys.h"
#include "platform/ui/fltk/stacked_group.h"
#include "platform/ui/fltk/user_events.h"
#include "platform/ui/form.h"
#include "platform/ui/user_input.h"

namespace ui::fltk {

namespace {

// The platform's green of progress: its navy of selections is the colour of the dialogs the
// bars sit on, where a full bar would look empty.
constexpr int kProgressFill = 0x06B025;

// A release over the control that was pressed is its click; the second of a double click is
// its double click.
void PostMouseUp(Fl_Widget& widget, Control& control) {
  if (!Fl::event_inside(&widget)) return;
  if (Fl::event_clicks() > 0) {
    PostUserAction([&control] { DblClickAsUser(control); });
  } else {
    PostUserAction([&control] { ClickAsUser(control); });
  }
}

void PostClick(Fl_Widget*, void* data) {
  Control& control = *static_cast<Control*>(data);
  PostUserAction([&control] { ClickAsUser(control); });
}

// Panels hold other controls and take the clicks that land on them between those.
class PanelWidget : public ModelWidget<StackedGroup> {
 public:
  explicit PanelWidget(Control& control) : ModelWidget(control, 0, 0, 0, 0) {}
  int handle(int event) override {
    if (event == FL_RELEASE && Fl::pushed() == this) {
      PostMouseUp(*this, Model());
      return 1;
    }
    return ModelWidget::handle(event);
  }
};

class PanelBinding : public Binding {
 public:
  PanelBinding(Panel& panel, Fl_Group& parent)
      : PanelBinding(panel, *new PanelWidget(panel), parent) {}
  Fl_Group* ChildGroup() override { return &group_; }

 protected:
  void ApplyLook(const Look& look) override {
    group_.box(look.Border ? FL_THIN_UP_BOX : FL_FLAT_BOX);
    group_.color(ColorOf(look.Color, FL_BACKGROUND_COLOR));
    ApplyLabelLook(group_, look);
    group_.align(HorizontalAlignOf(look) | FL_ALIGN_INSIDE | FL_ALIGN_CLIP);
  }

 private:
  PanelBinding(Panel& panel, PanelWidget& group, Fl_Group& parent)
      : Binding(panel, group, parent), group_(group) {}
  PanelWidget& group_;
};

// A label takes the clicks on it, so none reaches what lies beneath.
class LabelWidget : public ModelWidget<Fl_Box> {
 public:
  explicit LabelWidget(Control& control) : ModelWidget(control, 0, 0, 0, 0) {}
  // The text starts at the box's edge, as the platform draws it; FLTK would indent it by 3
  // pixels and so run it out of a box made to its measure.
  void draw() override {
    draw_box();
    draw_label(x(), y(), w(), h());
  }
  int handle(int event) override {
    switch (event) {
      case FL_PUSH:
        return 1;
      case FL_RELEASE:
        PostMouseUp(*this, Model());
        return 1;
      default:
        return ModelWidget::handle(event);
    }
  }
};

class LabelBinding : public Binding {
 public:
  LabelBinding(Label& label, Fl_Group& parent)
      : Binding(label, *new LabelWidget(label), parent), label_(label) {}

 protected:
  void ApplyLook(const Look& look) override {
    Fl_Widget& box = Widget();
    // Without a colour of its own a label shows what lies under it.
    box.box(look.Color == kDefaultColor ? FL_NO_BOX : FL_FLAT_BOX);
    box.color(ColorOf(look.Color, FL_BACKGROUND_COLOR));
    ApplyLabelLook(box, look);
    box.align(HorizontalAlignOf(look) | FL_ALIGN_TOP | FL_ALIGN_INSIDE |
              (label_.AutoSize ? 0 : FL_ALIGN_CLIP));
    alignment_ = look.Alignment;
    MeasureText();
  }

  void ApplyCaption(const std::string& caption) override {
    Binding::ApplyCaption(caption);
    MeasureText();
  }

  // The platform's labels size themselves to their text. One whose text runs out of its box
  // would lose that part whenever a neighbour is drawn again (the colon of "Total games:").
  void FitBox(int& left, int& width) override {
    int more = textWidth_ - width;
    if (more <= 0 || !label_.AutoSize) return;
    switch (alignment_) {
      case Align::Left:
        break;
      case Align::Center:
        left -= more / 2;
        break;
      case Align::Right:
        left -= more;
        break;
    }
    width = textWidth_;
  }

 private:
  void MeasureText() {
    int height = 0;
    textWidth_ = 0;
    Widget().measure_label(textWidth_, height);
  }

  Label& label_;
  Align alignment_ = Align::Left;
  int textWidth_ = 0;
};

// A push button takes Enter as it takes Space, as on the platform. The key goes to the control
// that has the focus when it runs, after the input that came before it.
class PushButtonWidget : public ModelWidget<Fl_Button> {
 public:
  PushButtonWidget(Control& control, int x, int y, int w, int h)
      : ModelWidget(control, x, y, w, h) {}
  int handle(int event) override {
    if (event == FL_KEYBOARD && Fl::focus() == this && IsEnterEvent() &&
        !Fl::event_state(FL_SHIFT | FL_CTRL | FL_ALT | FL_META)) {
      Form& form = Model().OwnerForm();
      PostUserAction([&form] { PressKeysAsUser(form, kEnterKey); });
      return 1;
    }
    return ModelWidget::handle(event);
  }
};

// Buttons of every kind: the widget's own press is the user's click.
template <class ButtonWidget, class ShownWidget = ModelWidget<ButtonWidget>>
class ButtonBinding : public Binding {
 public:
  ButtonBinding(Control& control, Fl_Group& parent)
      : ButtonBinding(control, *new ShownWidget(control, 0, 0, 0, 0), parent) {}

 protected:
  ButtonBinding(Control& control, ButtonWidget& button, Fl_Group& parent)
      : Binding(control, button, parent), button_(button) {
    button_.callback(PostClick, &control);
  }
  void ApplyLook(const Look& look) override {
    button_.color(ColorOf(look.Color, FL_BACKGROUND_COLOR));
    ApplyLabelLook(button_, look);
    button_.align(FL_ALIGN_CENTER | FL_ALIGN_INSIDE | FL_ALIGN_CLIP);
  }
  ButtonWidget& button_;
};

// Check and radio buttons lie on their panel's colour unless they have one of their own.
template <class ButtonWidget>
class ToggleBinding : public ButtonBinding<ButtonWidget> {
 public:
  using ButtonBinding<ButtonWidget>::ButtonBinding;

 protected:
  void ApplyLook(const Look& look) override {
    ButtonBinding<ButtonWidget>::ApplyLook(look);
    this->button_.box(look.Color == kDefaultColor ? FL_NO_BOX : FL_FLAT_BOX);
    this->button_.align(FL_ALIGN_LEFT | FL_ALIGN_INSIDE | FL_ALIGN_CLIP);
  }
  void SyncContents() override {
    // While the mouse holds the button down its value shows the press; set back now, the
    // release would see no change and the click would be lost.
    if (Fl::pushed() == &this->button_) return;
    bool checked = IsChecked();
    if (checked != (this->button_.value() != 0)) this->button_.value(checked ? 1 : 0);
  }
  virtual bool IsChecked() const = 0;
};

class CheckBoxBinding : public ToggleBinding<Fl_Check_Button> {
 public:
  CheckBoxBinding(CheckBox& box, Fl_Group& parent) : ToggleBinding(box, parent), box_(box) {}

 protected:
  bool IsChecked() const override { return box_.Checked; }

 private:
  CheckBox& box_;
};

class RadioButtonBinding : public ToggleBinding<Fl_Round_Button> {
 public:
  RadioButtonBinding(RadioButton& button, Fl_Group& parent)
      : ToggleBinding(button, parent), radio_(button) {
    button_.type(FL_RADIO_BUTTON);
  }

 protected:
  bool IsChecked() const override { return radio_.Checked(); }

 private:
  RadioButton& radio_;
};

class ProgressBinding : public Binding {
 public:
  ProgressBinding(ProgressBar& bar, Fl_Group& parent)
      : ProgressBinding(bar, *new ModelWidget<Fl_Progress>(bar, 0, 0, 0, 0), parent) {}

 protected:
  void ApplyCaption(const std::string&) override {}
  void ApplyLook(const Look& look) override {
    progress_.box(FL_DOWN_BOX);
    progress_.color(ColorOf(look.Color, FL_BACKGROUND2_COLOR));
    progress_.selection_color(ColorOf(kProgressFill, FL_GREEN));
  }
  void SyncContents() override {
    auto min = static_cast<float>(bar_.Min);
    auto max = static_cast<float>(bar_.Max);
    auto position = static_cast<float>(bar_.Position());
    if (min == progress_.minimum() && max == progress_.maximum() && position == progress_.value())
      return;
    progress_.minimum(min);
    progress_.maximum(max);
    progress_.value(position);
    progress_.redraw();
  }

 private:
  ProgressBinding(ProgressBar& bar, Fl_Progress& progress, Fl_Group& parent)
      : Binding(bar, progress, parent), bar_(bar), progress_(progress) {}
  ProgressBar& bar_;
  Fl_Progress& progress_;
};

}  // namespace

std::unique_ptr<Binding> BindPanel(Panel& panel, Fl_Group& parent) {
  return std::make_unique<PanelBinding>(panel, parent);
}

std::unique_ptr<Binding> BindLabel(Label& label, Fl_Group& parent) {
  return std::make_unique<LabelBinding>(label, parent);
}

std::unique_ptr<Binding> BindButton(Button& button, Fl_Group& parent) {
  return std::make_unique<ButtonBinding<Fl_Button, PushButtonWidget>>(button, parent);
}

std::unique_ptr<Binding> BindCheckBox(CheckBox& box, Fl_Group& parent) {
  return std::make_unique<CheckBoxBinding>(box, parent);
}

std::unique_ptr<Binding> BindRadioButton(RadioButton& button, Fl_Group& parent) {
  return std::make_unique<RadioButtonBinding>(button, parent);
}

std::unique_ptr<Binding> BindProgressBar(ProgressBar& bar, Fl_Group& parent) {
  return std::make_unique<ProgressBinding>(bar, parent);
}

}  // namespace ui::fltk
