// Typing into the grid: a value entry on the component rows and a name entry on the name
// row, each started by its first key and ended by Return.
#include <algorithm>
#include <cctype>

#include "core/number_forms.hpp"
#include "formats/limits.hpp"
#include "larder/grid_parts.hpp"

namespace mixmate::larder {

namespace {

constexpr int kAreaWidth = 9;  // blanks cleared from the cursor column
constexpr size_t kNameCharacters = formats::kMaxTextLength;  // what a file takes back as one item

// No length limit (the value must only fit a single-precision number); a refused point is
// ignored.
constexpr ValueEntryRules kValueRules{kNoLengthLimit, false, false};

const std::string kBlankArea(kAreaWidth, ' ');

bool is_letter(const Key& key) {
  return !key.is_extended() && std::isalpha(static_cast<unsigned char>(key.ch)) != 0 &&
         static_cast<unsigned char>(key.ch) < 128;
}

// A character a name can hold: printable, and not the double quote that ends a text field
// in the data files.
bool name_character(const Key& key) {
  return !key.is_extended() && key.ch >= ' ' && key.ch <= '~' && key.ch != '"';
}

// Shows the entry so far from the cursor column + 1 with a low cursor after it.
void show_entry(GridEditor& editor, Pair pair, const std::string& text) {
  const GridPlace& place = editor.place();
  editor.con.write_at(place.cursor_row, place.cursor_column + 1, pair,
                      fit_to_row(text, place.cursor_column + 1));
  const int after =
      std::min(Screen::kColumns, place.cursor_column + 1 + static_cast<int>(text.size()));
  editor.con.locate(place.cursor_row, after, true);
  editor.con.cursor_shape(Cursor::low_bar);
}

void clear_area(GridEditor& editor, Pair pair) {
  editor.con.write_at(editor.place().cursor_row, editor.place().cursor_column, pair, kBlankArea);
}

// One key of a name entry after the first; false when it ends the entry.
bool name_key(GridEditor& editor, std::string& text, const Key& key) {
  if (key.is_char(keys::enter)) return false;
  if (key.is_char(keys::backspace)) {
    text.clear();
    clear_area(editor, Pair::normal);
  } else if (text.empty() ? is_letter(key) : name_character(key) && text.size() < kNameCharacters) {
    text += key.ch;
  } else {
    editor.con.beep();
  }
  show_entry(editor, Pair::normal, text);
  return true;
}

void finish_value(GridEditor& editor, const std::string& text) {
  const GridPlace& place = editor.place();
  clear_area(editor, Pair::normal);
  const float value = entry_value(text);
  store_value(editor, place.cursor_row - 9, editor.active(), value);
  editor.con.write_at(place.cursor_row, place.cursor_column + 1, Pair::normal,
                      picture_form(value, "####.#"));
}

void finish_name(GridEditor& editor, std::string text) {
  const GridPlace& place = editor.place();
  clear_area(editor, Pair::normal);
  editor.con.write_at(place.cursor_row, place.cursor_column + 1, Pair::highlight,
                      fit_to_row(text, place.cursor_column + 1));
  store_name(editor, editor.active(), std::move(text));
}

}  // namespace

void value_entry(GridEditor& editor, const Key& first) {
  if (!starts_value(first)) {
    editor.con.beep();
    return;
  }
  const std::string text(1, first.ch);
  clear_area(editor, Pair::highlight);
  show_entry(editor, Pair::highlight, text);
  const ValueEntryView view{
      [&editor](const std::string& typed) { show_entry(editor, Pair::highlight, typed); },
      [&editor] { clear_area(editor, Pair::highlight); },
  };
  finish_value(editor, read_value_entry(editor.con, editor.keys, kValueRules, view, text));
}

void name_entry(GridEditor& editor, const Key& first) {
  if (!is_letter(first)) {
    editor.con.beep();
    return;
  }
  std::string text(1, first.ch);
  show_entry(editor, Pair::normal, text);
  while (name_key(editor, text, editor.keys.entry_key())) {
  }
  finish_name(editor, std::move(text));
}

}  // namespace mixmate::larder
