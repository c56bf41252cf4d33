#include "platform/ui/fltk/label_text.h"

namespace ui::fltk {

std::string LabelOf(const std::string& caption) {
  std::string label;
  label.reserve(caption.size());
  for (char c : caption) {
    label += c;
    if (c == '@') label += c;
  }
  return label;
}

}  // namespace ui::fltk
