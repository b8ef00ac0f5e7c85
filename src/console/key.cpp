// Key text forms and names.
#include "console/key.hpp"

namespace mixmate {

namespace {
// PC scan codes sent after the zero character for the extended keys.
char scan_code(KeyCode code) {
  switch (code) {
    case KeyCode::up: return 72;
    case KeyCode::down: return 80;
    case KeyCode::left: return 75;
    case KeyCode::right: return 77;
    case KeyCode::home: return 71;
    case KeyCode::end: return 79;
    case KeyCode::page_up: return 73;
    case KeyCode::page_down: return 81;
    case KeyCode::insert: return 82;
    case KeyCode::del: return 83;
    case KeyCode::f11: return static_cast<char>(133);
    case KeyCode::f12: return static_cast<char>(134);
    case KeyCode::character: return 0;
    default:
      return static_cast<char>(59 + (static_cast<int>(code) - static_cast<int>(KeyCode::f1)));
  }
}
}  // namespace

std::string Key::as_text() const {
  if (!is_extended()) return std::string(1, ch);
  return std::string{'\0', scan_code(code)};
}

std::string key_name(const Key& key) {
  switch (key.code) {
    case KeyCode::character:
      if (key.ch == keys::enter) return "Enter";
      if (key.ch == keys::backspace) return "Backspace";
      if (key.ch == keys::escape) return "Escape";
      if (static_cast<unsigned char>(key.ch) < 32) return "Ctrl-" + std::string(1, key.ch + 64);
      return "'" + std::string(1, key.ch) + "'";
    case KeyCode::up: return "Up";
    case KeyCode::down: return "Down";
    case KeyCode::left: return "Left";
    case KeyCode::right: return "Right";
    case KeyCode::home: return "Home";
    case KeyCode::end: return "End";
    case KeyCode::page_up: return "PageUp";
    case KeyCode::page_down: return "PageDown";
    case KeyCode::insert: return "Insert";
    case KeyCode::del: return "Delete";
    default:
      return "F" + std::to_string(static_cast<int>(key.code) - static_cast<int>(KeyCode::f1) + 1);
  }
}

}  // namespace mixmate
