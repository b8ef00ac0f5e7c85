// Key decoding from terminal bytes, as a pure function (tested from a table of sequences).
#include "console/key_decoder.hpp"

#include <algorithm>
#include <cctype>

namespace mixmate {

namespace {

// Parameters above this mean no key; larger numbers stop growing here instead of overflowing.
constexpr int kParameterCeiling = 9999;

// Serves both the CSI and the SS3 forms, so ESC [ A and ESC O A give the same key. Parameters are
// not passed in: ESC [ 1 ; 5 C is a plain right arrow.
std::optional<Key> final_letter(char letter) {
  switch (letter) {
    case 'A':
      return Key::extended(KeyCode::up);
    case 'B':
      return Key::extended(KeyCode::down);
    case 'C':
      return Key::extended(KeyCode::right);
    case 'D':
      return Key::extended(KeyCode::left);
    case 'H':
      return Key::extended(KeyCode::home);
    case 'F':
      return Key::extended(KeyCode::end);
    case 'P':
      return Key::extended(KeyCode::f1);
    case 'Q':
      return Key::extended(KeyCode::f2);
    case 'R':
      return Key::extended(KeyCode::f3);
    case 'S':
      return Key::extended(KeyCode::f4);
    case 'M':
      return Key::character(keys::enter);  // keypad Enter in application mode
    default:
      return std::nullopt;
  }
}

// The numbers have gaps (9, 10, 16 and 22 are absent), so the function keys cannot be computed by
// one offset. A number without a case gives no key, but decode_csi still consumes its sequence.
std::optional<Key> tilde_number(int number) {
  switch (number) {
    case 1:
    case 7:
      return Key::extended(KeyCode::home);
    case 2:
      return Key::extended(KeyCode::insert);
    case 3:
      return Key::extended(KeyCode::del);
    case 4:
    case 8:
      return Key::extended(KeyCode::end);
    case 5:
      return Key::extended(KeyCode::page_up);
    case 6:
      return Key::extended(KeyCode::page_down);
    case 11:
      return Key::extended(KeyCode::f1);
    case 12:
      return Key::extended(KeyCode::f2);
    case 13:
      return Key::extended(KeyCode::f3);
    case 14:
      return Key::extended(KeyCode::f4);
    case 15:
      return Key::extended(KeyCode::f5);
    case 17:
      return Key::extended(KeyCode::f6);
    case 18:
      return Key::extended(KeyCode::f7);
    case 19:
      return Key::extended(KeyCode::f8);
    case 20:
      return Key::extended(KeyCode::f9);
    case 21:
      return Key::extended(KeyCode::f10);
    case 23:
      return Key::extended(KeyCode::f11);
    case 24:
      return Key::extended(KeyCode::f12);
    default:
      return std::nullopt;
  }
}

// bytes start with ESC [ ; returns the decoded CSI sequence.
DecodedKey decode_csi(std::string_view bytes, bool complete) {
  if (bytes.size() >= 3 && bytes[2] == '[') {  // linux console F1-F5: ESC [ [ A..E
    // The letter may still arrive, so length 0 asks for more; once complete, the three bytes are
    // dropped without a key.
    if (bytes.size() < 4) return complete ? DecodedKey{std::nullopt, bytes.size()} : DecodedKey{};
    const char letter = bytes[3];
    // The cast relies on f1 to f5 being consecutive in KeyCode: 'C' is f1 + 2, which is f3.
    if (letter >= 'A' && letter <= 'E')
      return {Key::extended(static_cast<KeyCode>(static_cast<int>(KeyCode::f1) + (letter - 'A'))),
              4};
    return {std::nullopt, 4};
  }
  size_t i = 2;
  // -1 means the first parameter is not settled yet; the later ones are read past and ignored.
  int first = -1;
  int number = 0;
  bool in_number = false;
  for (; i < bytes.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(bytes[i]);
    if (std::isdigit(c)) {
      // Clamping at each digit keeps the product at 99999 or less, so a long run of digits cannot
      // overflow.
      number = std::min(number * 10 + (c - '0'), kParameterCeiling);
      in_number = true;
      continue;
    }
    if (c == ';') {
      // An empty first parameter counts as 1 here. In ESC [ 3 ; 5 ~ the 3 is kept and the 5
      // ignored, which gives del.
      if (first < 0) first = in_number ? number : 1;
      number = 0;
      in_number = false;
      continue;
    }
    // Bytes in this range end a CSI sequence.
    if (c >= 0x40 && c <= 0x7E) {
      // No semicolon came, so the number ends here; ESC [ ~ gives 0, which matches no key.
      if (first < 0) first = in_number ? number : 0;
      const std::optional<Key> key =
          c == '~' ? tilde_number(first) : final_letter(static_cast<char>(c));
      return {key, i + 1};
    }
    return {std::nullopt, i + 1};  // not a sequence we know: drop what was read
  }
  // The final byte has not come. Nothing read so far is remembered, so the next call parses again
  // from ESC.
  return complete ? DecodedKey{std::nullopt, bytes.size()} : DecodedKey{};
}

// A stray continuation byte or an invalid lead counts as 1, so it is dropped alone.
size_t utf8_length(unsigned char lead) {
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;
}

}  // namespace

// Keeps no state between calls: after length 0 the same bytes must be passed again with more
// behind them.
DecodedKey decode_key(std::string_view bytes, bool complete) {
  if (bytes.empty()) return {};
  const unsigned char first = static_cast<unsigned char>(bytes[0]);
  if (first == 0x1B) {
    // A single ESC may be the key or the start of a sequence; only the timeout can tell.
    if (bytes.size() == 1)
      return complete ? DecodedKey{Key::character(keys::escape), 1} : DecodedKey{};
    if (bytes[1] == '[') return decode_csi(bytes, complete);
    if (bytes[1] == 'O') {
      // Unlike an unfinished CSI sequence, this gives Escape and consumes one byte, leaving the O
      // to be decoded next as a character.
      if (bytes.size() < 3)
        return complete ? DecodedKey{Key::character(keys::escape), 1} : DecodedKey{};
      return {final_letter(bytes[2]), 3};
    }
    // Only ESC is consumed, so ESC x arrives as Escape and then x.
    return {Key::character(keys::escape), 1};
  }
  if (first == 127 || first == 8) return {Key::character(keys::backspace), 1};
  if (first == '\r' || first == '\n') {
    // CR LF from some terminals is one Enter
    const size_t length = first == '\r' && bytes.size() > 1 && bytes[1] == '\n' ? 2 : 1;
    return {Key::character(keys::enter), length};
  }
  if (first >= 0x80) {
    const size_t length = utf8_length(first);
    if (bytes.size() < length && !complete) return {};
    // When complete, a cut-off character may have fewer bytes than its lead promises, so the
    // length is held to what is there.
    return {std::nullopt,
            std::min(length, bytes.size())};  // characters outside ASCII are not keys here
  }
  return {Key::character(static_cast<char>(first)), 1};
}

}  // namespace mixmate
