// A key as the programs see it: a character, or an extended key (cursor, editing and
// function keys) that arrives as a two-character code whose first character is zero.
#pragma once

#include <string>

namespace mixmate {

enum class KeyCode : unsigned char {
  character,  // an ordinary key: see Key::ch
  up,
  down,
  left,
  right,
  home,
  end,
  page_up,
  page_down,
  insert,
  del,
  f1,
  f2,
  f3,
  f4,
  f5,
  f6,
  f7,
  f8,
  f9,
  f10,
  f11,
  f12,
};

namespace keys {
inline constexpr char enter = 13;
inline constexpr char backspace = 8;
inline constexpr char escape = 27;
inline constexpr char tab = 9;
}  // namespace keys

struct Key {
  KeyCode code = KeyCode::character;
  char ch = 0;

  static constexpr Key character(char c) { return Key{KeyCode::character, c}; }
  static constexpr Key extended(KeyCode code) { return Key{code, 0}; }

  bool is_extended() const { return code != KeyCode::character; }
  bool is_char(char c) const { return code == KeyCode::character && ch == c; }
  bool is_digit() const { return code == KeyCode::character && ch >= '0' && ch <= '9'; }
  bool is_arrow() const {
    return code == KeyCode::up || code == KeyCode::down || code == KeyCode::left ||
           code == KeyCode::right;
  }
  // The digit value of a key: its value for a digit, 0 for every other key.
  int digit_value() const { return is_digit() ? ch - '0' : 0; }
  // The key as text: its character, or the zero character and the scan code.
  std::string as_text() const;

  friend bool operator==(const Key&, const Key&) = default;
};

}  // namespace mixmate
