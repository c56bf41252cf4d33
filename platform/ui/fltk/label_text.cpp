/*
 * Escapes FLTK's markup by doubling characters; the two entry points differ only in the set they
 * pass.
 */
#include "platform/ui/fltk/label_text.h"

namespace ui::fltk {

namespace {

std::string Doubled(const std::string& text, const std::string& marks) {
  std::string label;
  label.reserve(text.size());
  for (char c : text) {
    label += c;
    // With marks "@", "a@b" becomes "a@@b".
    if (marks.find(c) != std::string::npos) label += c;
  }
  return label;
}

}  // namespace

std::string LabelOf(const std::string& caption) {
  return Doubled(caption, "@");
}

std::string LiteralLabelOf(const std::string& text) {
  return Doubled(text, "@&");
}

}  // namespace ui::fltk
