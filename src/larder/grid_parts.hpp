// The pieces of the grid editor shared by its files: the form's shape, the table it edits,
// the frame, the moves and jumps, and the value and name entries.
#pragma once

#include <string>
#include <string_view>

#include "console/console.hpp"
#include "console/grid_keys.hpp"
#include "larder/chosen_set.hpp"
#include "larder/grid_editor.hpp"

namespace mixmate::larder {

inline constexpr int kNameRow = 8;
inline constexpr int kFirstComponentRow = 10;
inline constexpr int kLastComponentRow = 20;
inline constexpr int kFirstCursorColumn = 10;

struct GridShape {
  int columns;   // ingredients in the table
  int per_page;  // data columns on one page
  std::string_view title;
  int title_width;
  std::string_view third_instruction;
  std::string_view second_legend;

  int pages() const { return (columns + per_page - 1) / per_page; }
  int last_cursor_column() const { return 10 * per_page; }
};

const GridShape& grid_shape(GridForm form);

struct GridEditor {
  Console& con;
  LarderSession& session;
  GridForm form;
  const GridShape& shape;
  GridKeys keys;

  GridPlace& place() { return session.grid; }
  // The ingredient under the cursor.
  int active() const {
    return (session.grid.page - 1) * shape.per_page + session.grid.cursor_column / 10;
  }
};

// The table the form edits (database slots or chosen positions).
const std::string& cell_name(const GridEditor& g, int k);
float cell_value(const GridEditor& g, int c, int k);
void store_name(GridEditor& g, int k, std::string name);
void store_value(GridEditor& g, int c, int k, float value);
// The first column after k that holds no ingredient, or the last column when none does.
int first_free_after(const GridEditor& g, int k);

// The part of `text` that fits on its row from `column` (nothing wraps to the next row).
std::string fit_to_row(std::string_view text, int column);

void draw_frame(GridEditor& g);
void show_cursor(GridEditor& g);

void move_arrow(GridEditor& g, KeyCode arrow);
void run_jump(GridEditor& g, const Key& first);

void value_entry(GridEditor& g, const Key& first);
void name_entry(GridEditor& g, const Key& first);

}  // namespace mixmate::larder
