// The pieces of the grid editor shared by its files: the form's shape, the table it edits,
// the frame, the moves and jumps, and the value and name entries.
#pragma once

#include <string>
#include <string_view>

#include "console/console.hpp"
#include "console/grid_keys.hpp"
#include "console/paged_grid.hpp"
#include "larder/grid_editor.hpp"
#include "larder/larder_session.hpp"

namespace mixmate::larder {

inline constexpr int kNameRow = 8;
inline constexpr int kFirstComponentRow = 10;
inline constexpr int kLastComponentRow = 20;

struct GridShape {
  PagedGridShape paging;  // ingredients in the table, data columns on one page
  std::string_view title;
  int title_width;
  std::string_view third_instruction;
  std::string_view second_legend;
};

const GridShape& grid_shape(GridForm form);

struct GridEditor {
  Console& con;
  LarderSession& session;
  GridForm form;
  const GridShape& shape;
  GridKeys keys;

  GridPlace& place() { return session.grid; }
  const PagedGridShape& paging() const { return shape.paging; }
  // The ingredient under the cursor.
  int active() const {
    return shape.paging.column_under(session.grid.page, session.grid.cursor_column);
  }
};

// The table the form edits (database slots or chosen positions).
const std::string& cell_name(const GridEditor& editor, int k);
float cell_value(const GridEditor& editor, int c, int k);
void store_name(GridEditor& editor, int k, std::string name);
void store_value(GridEditor& editor, int c, int k, float value);
// Whether column k holds no ingredient.
bool column_is_free(const GridEditor& editor, int k);

// The part of `text` that fits on its row from `column` (nothing wraps to the next row).
std::string fit_to_row(std::string_view text, int column);

void draw_frame(GridEditor& editor);
void show_cursor(GridEditor& editor);

void move_arrow(GridEditor& editor, KeyCode arrow);
void run_jump(GridEditor& editor, KeyCode first);

void value_entry(GridEditor& editor, const Key& first);
void name_entry(GridEditor& editor, const Key& first);

}  // namespace mixmate::larder
