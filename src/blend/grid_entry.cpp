// Typing a number into the current cell: digits and one point, Backspace empties the
// entry, Enter stores the value into the number the cell stands for and shows it.
#include <cstdlib>
#include <string>

#include "blend/grid_parts.hpp"
#include "console/console.hpp"
#include "console/grid_keys.hpp"

namespace mixmate::blend {

namespace {

constexpr size_t kMaxEntryLength = 9;  // the cell's width on the screen

struct Entry {
  const GridView& view;
  std::string text;
};

void show_entry(Entry& e) {
  Console& con = e.view.con;
  const int row = screen_row_of_line(e.view, e.view.grid.line);
  const int column = e.view.grid.cursor_column;
  con.write_at(row, column, Pair::normal, std::string(kMaxEntryLength, ' '));
  con.write_at(row, column + 1, Pair::highlight, e.text);
  con.colours(Pair::normal);
  con.cursor_shape(Cursor::low_bar);
}

// The leading part of the text that forms a number; empty or "." is 0.
float entry_value(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

// A point is taken once, and only after a whole part of at least 1 (".5" is typed as such).
bool accepts_point(const std::string& text) {
  return text.find('.') == std::string::npos && entry_value(text) >= 1;
}

// Handles one key of the entry; false once Enter has been pressed.
bool handle_entry_key(Entry& e, const Key& key) {
  if (key.is_char(keys::enter)) return false;
  if (key.is_char(keys::backspace) || key.is_char(127)) {
    e.text.clear();
  } else if (e.text.size() >= kMaxEntryLength) {
    e.view.con.beep();
  } else if (key.is_digit() || (key.is_char('.') && accepts_point(e.text))) {
    e.text.push_back(key.ch);
  } else {
    e.view.con.beep();
  }
  show_entry(e);
  return true;
}

}  // namespace

void enter_number(const GridView& view, GridKeys& keys, char first) {
  Entry e{view, std::string(1, first)};
  show_entry(e);
  while (handle_entry_key(e, keys.entry_key())) {
  }
  const float value = entry_value(e.text);
  current_value(view) = value;
  draw_cell_value(view, value);
  place_cursor(view);
}

}  // namespace mixmate::blend
