// The one writer of every JSON document the system writes: two-space indents, one key or item
// to a line, an empty object or array as {} or [], numbers as the JSON library writes them
// (the shortest digits that read back the same, 880.0 for a whole number), a zero written as 0
// whatever its sign (a computed -0.0 never reaches a reader as "-0.0"), no number that is not
// finite (null in its place), and bytes that are not UTF-8 replaced. A document is written in
// order, key by key, without building it first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mixmate::formats {

// A key written in the code, checked when the code is compiled to need no escape (printable
// ASCII other than the quote and the backslash), so that it is written as it stands.
class LiteralKey {
 public:
  template <std::size_t N>
  consteval LiteralKey(const char (&text)[N]) : text_(text, N - 1) {  // NOLINT: implicit
    for (const char c : text_)
      if (c < 0x20 || c > 0x7e || c == '"' || c == '\\') throw "a key in the code needs an escape";
  }
  std::string_view text() const { return text_; }

 private:
  std::string_view text_;
};

class JsonWriter {
 public:
  JsonWriter();

  // An object or an array, as the next value; closed by end().
  JsonWriter& begin_object();
  JsonWriter& begin_array();
  JsonWriter& end();

  // The key of the next value, in an object: one written in the code, or any text.
  JsonWriter& key(LiteralKey name);
  JsonWriter& any_key(std::string_view name);

  // The next value: of an array, or of the key just given.
  JsonWriter& null();
  JsonWriter& boolean(bool value);
  JsonWriter& number(double value);
  JsonWriter& integer(std::int64_t value);
  JsonWriter& unsigned_integer(std::uint64_t value);
  JsonWriter& string(std::string_view value);

  // The document's text, ending with a line end.
  std::string text() &&;

 private:
  void before_value();
  void open(char bracket, char closing);
  void line_and_indent(std::size_t depth);

  std::string out_;
  struct Open {
    std::size_t items;  // how many it holds so far
    char bracket;       // that closes it
  };
  std::vector<Open> open_;  // the objects and arrays begun and not yet ended
  bool after_key_ = false;
};

}  // namespace mixmate::formats
