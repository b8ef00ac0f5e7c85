// Typing into the grid: a value entry on the component rows and a name entry on the name
// row, each started by its first key and ended by Return.
#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "core/number_forms.hpp"
#include "larder/grid_parts.hpp"

namespace mixmate::larder {

namespace {

constexpr int kAreaWidth = 9;            // blanks cleared from the cursor column
constexpr size_t kValueCharacters = 8;   // what fits in the area after the cursor column
constexpr size_t kNameCharacters = 255;  // what the file reader takes back as one item

const std::string kBlankArea(kAreaWidth, ' ');

// Digits with at most one point read as a number; an empty text or "." alone is 0.
float typed_value(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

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
void show_entry(GridEditor& g, Pair pair, const std::string& text) {
  const GridPlace& p = g.place();
  g.con.write_at(p.cursor_row, p.cursor_column + 1, pair, fit_to_row(text, p.cursor_column + 1));
  const int after = std::min(Screen::kColumns, p.cursor_column + 1 + static_cast<int>(text.size()));
  g.con.locate(p.cursor_row, after, true);
  g.con.cursor_shape(Cursor::low_bar);
}

void clear_area(GridEditor& g, Pair pair) {
  g.con.write_at(g.place().cursor_row, g.place().cursor_column, pair, kBlankArea);
}

// A "." joins the text once, and only when the text so far reads as 1 or more; a first "."
// starts the text as the point of a fraction (.5).
bool takes_point(const std::string& text) {
  return text.find('.') == std::string::npos && typed_value(text) >= 1;
}

// One key of a value entry after the first; false when it ends the entry.
bool value_key(GridEditor& g, std::string& text, const Key& key) {
  if (key.is_char(keys::enter)) return false;
  if (key.is_char(keys::backspace)) {
    text.clear();
    clear_area(g, Pair::highlight);
  } else if (key.is_char('.') && !takes_point(text)) {
    return true;
  } else if ((key.is_digit() || key.is_char('.')) && text.size() < kValueCharacters) {
    text += key.ch;
  } else {
    g.con.beep();
  }
  show_entry(g, Pair::highlight, text);
  return true;
}

// One key of a name entry after the first; false when it ends the entry.
bool name_key(GridEditor& g, std::string& text, const Key& key) {
  if (key.is_char(keys::enter)) return false;
  if (key.is_char(keys::backspace)) {
    text.clear();
    clear_area(g, Pair::normal);
  } else if (text.empty() ? is_letter(key) : name_character(key) && text.size() < kNameCharacters) {
    text += key.ch;
  } else {
    g.con.beep();
  }
  show_entry(g, Pair::normal, text);
  return true;
}

void finish_value(GridEditor& g, const std::string& text) {
  const GridPlace& p = g.place();
  clear_area(g, Pair::normal);
  const float value = typed_value(text);
  store_value(g, p.cursor_row - 9, g.active(), value);
  g.con.write_at(p.cursor_row, p.cursor_column + 1, Pair::normal, picture_form(value, "####.#"));
}

void finish_name(GridEditor& g, std::string text) {
  const GridPlace& p = g.place();
  clear_area(g, Pair::normal);
  g.con.write_at(p.cursor_row, p.cursor_column + 1, Pair::highlight,
                 fit_to_row(text, p.cursor_column + 1));
  store_name(g, g.active(), std::move(text));
}

}  // namespace

void value_entry(GridEditor& g, const Key& first) {
  if (!first.is_digit() && !first.is_char('.')) {
    g.con.beep();
    return;
  }
  std::string text(1, first.ch);
  clear_area(g, Pair::highlight);
  show_entry(g, Pair::highlight, text);
  while (value_key(g, text, g.keys.entry_key())) {
  }
  finish_value(g, text);
}

void name_entry(GridEditor& g, const Key& first) {
  if (!is_letter(first)) {
    g.con.beep();
    return;
  }
  std::string text(1, first.ch);
  show_entry(g, Pair::normal, text);
  while (name_key(g, text, g.keys.entry_key())) {
  }
  finish_name(g, std::move(text));
}

}  // namespace mixmate::larder
