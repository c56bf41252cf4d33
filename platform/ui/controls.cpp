/*
 * Changes the state of simple controls and bumps the revision only when a value really differs, so
 * setting the same value again causes no redraw.
 */
#include "platform/ui/controls.h"

#include <algorithm>

namespace ui {

void Edit::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  Changed();
  if (OnChange) OnChange();
}

void RadioButton::SetChecked(bool checked) {
  if (checked && Parent) {
    for (Control* sibling : Parent->Children) {
      if (sibling == this || sibling->Type != Kind::RadioButton) continue;
      auto* other = static_cast<RadioButton*>(sibling);
      if (other->checked_) {
        other->checked_ = false;
        other->Changed();
      }
    }
  }
  // The group is cleared before this test, so other checked buttons are unchecked even when this
  // one was checked already.
  if (checked_ == checked) return;
  checked_ = checked;
  Changed();
}

void ProgressBar::SetPosition(int position) {
  // The upper bound is raised to Min when Max is below it, since std::clamp needs ordered bounds.
  position = std::clamp(position, Min, std::max(Min, Max));
  if (position == position_) return;
  position_ = position;
  Changed();
}

}  // namespace ui
