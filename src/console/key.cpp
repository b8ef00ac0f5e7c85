// The text form of a key: its character, or the zero character and the PC scan code.
#include "console/key.hpp"

namespace mixmate {

namespace {
// PC scan codes sent after the zero character for the extended keys.
char scan_code(KeyCode code) {
  switch (code) {
    case KeyCode::up:
      return 72;
    case KeyCode::down:
      return 80;
    case KeyCode::left:
      return 75;
    case KeyCode::right:
      return 77;
    case KeyCode::home:
      return 71;
    case KeyCode::end:
      return 79;
    case KeyCode::page_up:
      return 73;
    case KeyCode::page_down:
      return 81;
    case KeyCode::insert:
      return 82;
    case KeyCode::del:
      return 83;
    case KeyCode::f11:
      return static_cast<char>(133);
    case KeyCode::f12:
      return static_cast<char>(134);
    case KeyCode::character:
      return 0;
    default:
      return static_cast<char>(59 + (static_cast<int>(code) - static_cast<int>(KeyCode::f1)));
  }
}
}  // namespace

std::string Key::as_text() const {
  if (!is_extended()) return std::string(1, ch);
  return std::string{'\0', scan_code(code)};
}

}  // namespace mixmate
