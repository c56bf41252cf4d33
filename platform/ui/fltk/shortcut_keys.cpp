/*
 * Converts between shortcut text and FLTK keys in both directions, with one table of modifiers
 * shared by both. ParseShortCut strips modifier prefixes in any order and letter case, then reads
 * the one key left. KeysOfEvent builds its text from the event being handled, naming the modifiers
 * in the table's order whatever order they were pressed in.
 */
#include "platform/ui/fltk/shortcut_keys.h"

#include <cctype>
#include <string_view>

#include <FL/Enumerations.H>
#include <FL/Fl.H>

namespace ui::fltk {

namespace {

constexpr int kFunctionKeys = 12;

struct Modifier {
  std::string_view Prefix;
  int State;
};
// In the order the model writes them.
constexpr Modifier kModifiers[] = {{"Shift+", FL_SHIFT}, {"Ctrl+", FL_CTRL}, {"Alt+", FL_ALT}};

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i) {
    // std::tolower needs a value that fits unsigned char, and a plain char may be negative.
    if (std::tolower(static_cast<unsigned char>(text[i])) !=
        std::tolower(static_cast<unsigned char>(prefix[i]))) {
      return false;
    }
  }
  return true;
}

// The key without modifiers: a letter, a digit or F1 to F12.
int ParseKey(std::string_view key) {
  if (key.size() == 1 && std::isalnum(static_cast<unsigned char>(key[0]))) {
    return std::tolower(static_cast<unsigned char>(key[0]));
  }
  if (key.size() >= 2 && (key[0] == 'F' || key[0] == 'f')) {
    int number = 0;
    for (char digit : key.substr(1)) {
      if (!std::isdigit(static_cast<unsigned char>(digit))) return 0;
      number = number * 10 + (digit - '0');
    }
    // F12 gives FL_F + 12, while F0 and F13 fall through to 0.
    if (number >= 1 && number <= kFunctionKeys) return FL_F + number;
  }
  return 0;
}

}  // namespace

int ParseShortCut(const std::string& text) {
  std::string_view rest = text;
  int state = 0;
  // Passes repeat until one finds no prefix: with Ctrl+Shift+A the first takes Ctrl+, the second
  // Shift+, and the third ends the loop.
  for (bool found = true; found;) {
    found = false;
    for (const Modifier& modifier : kModifiers) {
      if (StartsWithNoCase(rest, modifier.Prefix)) {
        state |= modifier.State;
        rest.remove_prefix(modifier.Prefix.size());
        found = true;
      }
    }
  }
  int key = ParseKey(rest);
  // Modifiers without a known key, as in Ctrl+ alone, give 0 and not a bare state.
  return key ? state | key : 0;
}

std::string KeysOfEvent() {
  int key = Fl::event_key();
  std::string name;
  if (key >= 'a' && key <= 'z') {
    name = static_cast<char>(std::toupper(key));
  } else if (key >= '0' && key <= '9') {
    name = static_cast<char>(key);
  } else if (key > FL_F && key <= FL_F + kFunctionKeys) {
    name = "F" + std::to_string(key - FL_F);
  } else {
    return "";
  }
  std::string keys;
  for (const Modifier& modifier : kModifiers) {
    if (Fl::event_state(modifier.State)) keys += modifier.Prefix;
  }
  return keys + name;
}

bool IsEnterEvent() {
  return Fl::event_key() == FL_Enter || Fl::event_key() == FL_KP_Enter;
}

}  // namespace ui::fltk
