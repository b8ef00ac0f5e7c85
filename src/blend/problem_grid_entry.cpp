// Typing a number into the current cell: digits and one point, Backspace or Delete empties
// the entry, Enter stores the value into the number the cell stands for and shows it.
#include <string>

#include "blend/problem_grid_parts.hpp"
#include "console/console.hpp"
#include "console/grid_keys.hpp"

namespace mixmate::blend {

namespace {

constexpr size_t kMaxEntryLength = 9;  // the cell's width on the screen

// Nine characters at most; a refused point beeps; Delete empties the entry too.
constexpr ValueEntryRules kEntryRules{kMaxEntryLength, true, true};

void show_entry(const GridView& view, const std::string& text) {
  Console& con = view.con;
  const int row = screen_row_of_line(view, view.grid.line);
  const int column = view.grid.cursor_column;
  con.write_at(row, column, Pair::normal, std::string(kMaxEntryLength, ' '));
  con.write_at(row, column + 1, Pair::highlight, text);
  con.colours(Pair::normal);
  con.cursor_shape(Cursor::low_bar);
}

}  // namespace

void enter_number(const GridView& view, GridKeys& keys, char first) {
  const std::string text(1, first);
  show_entry(view, text);
  const ValueEntryView shown{[&view](const std::string& typed) { show_entry(view, typed); }, {}};
  const float value = entry_value(read_value_entry(view.con, keys, kEntryRules, shown, text));
  current_value(view) = value;
  draw_cell_value(view, value);
  place_cursor(view);
}

}  // namespace mixmate::blend
