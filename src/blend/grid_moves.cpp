// Cursor steps and jumps of the grid: one cell with an arrow, page changes at the edges,
// Home with a second key, and the long jumps to the first page or the first free column.
#include "blend/grid_parts.hpp"
#include "console/console.hpp"
#include "console/grid_keys.hpp"

namespace mixmate::blend {

namespace {

// Moves the cursor, redrawing when the page changes or the rows scroll.
void move_to(const GridView& view, int page, int line, int column) {
  ProblemGrid& grid = view.grid;
  // The page has to be compared before the next line overwrites it.
  bool redraw = page != grid.page;
  grid.page = page;
  grid.line = line;
  grid.cursor_column = column;
  // The DM cost line takes no part in scrolling: moving onto it leaves first_shown_row as it was.
  if (line != dm_cost_line(view)) {
    if (line < grid.first_shown_row) {
      grid.first_shown_row = line;
      redraw = true;
    } else if (line >= grid.first_shown_row + kVisibleProblemRows) {
      // Scrolls just far enough to make the line the last one shown: with first_shown_row 1, line
      // kVisibleProblemRows + 1 gives 2.
      grid.first_shown_row = line - kVisibleProblemRows + 1;
      redraw = true;
    }
  }
  if (redraw) {
    draw_grid(view);
  } else {
    place_cursor(view);
  }
}

// The DM cost line has no requirement cell, so it ends one cell earlier than the other lines.
int last_cell_column(const GridView& view) {
  return on_dm_cost_line(view) ? kLastIngredientCellColumn : kRequirementColumn;
}

// Lands on the rightmost cell, so that stepping left runs on across pages. The caller must have
// ruled out page 1.
void previous_page(const GridView& view) {
  const int column = on_dm_cost_line(view) ? kLastIngredientCellColumn : kRequirementColumn;
  move_to(view, view.grid.page - 1, view.grid.line, column);
}

// Lands on the first cell of the same line; both callers check for the last page first.
void next_page(const GridView& view) { move_to(view, view.grid.page + 1, view.grid.line, 10); }

void step_left(const GridView& view) {
  const ProblemGrid& g = view.grid;
  // The requirement cell is handled first because only the ingredient cells are known to lie 10
  // columns apart.
  if (g.cursor_column == kRequirementColumn) return move_to(view, g.page, g.line, kLastIngredientCellColumn);
  if (g.cursor_column > 10) return move_to(view, g.page, g.line, g.cursor_column - 10);
  if (g.page == 1) return view.con.beep();
  previous_page(view);
}

void step_right(const GridView& view) {
  const ProblemGrid& g = view.grid;
  if (g.cursor_column < kLastIngredientCellColumn) return move_to(view, g.page, g.line, g.cursor_column + 10);
  // On the DM cost line this case is passed over, so the last ingredient cell leads straight to
  // the next page.
  if (g.cursor_column == kLastIngredientCellColumn && !on_dm_cost_line(view))
    return move_to(view, g.page, g.line, kRequirementColumn);
  if (g.page == kPages) return view.con.beep();
  next_page(view);
}

void step_down(const GridView& view) {
  const ProblemGrid& g = view.grid;
  if (on_dm_cost_line(view)) return view.con.beep();
  const int below = g.line + 1;
  const bool onto_dm_cost = below == dm_cost_line(view);
  // Coming down from the requirement column onto the DM cost line shifts to the last ingredient
  // cell; other columns are kept.
  const int column = onto_dm_cost && g.cursor_column == kRequirementColumn ? kLastIngredientCellColumn : g.cursor_column;
  move_to(view, g.page, below, column);
}

// Waits until an extended key arrives; ordinary characters are dropped without a beep.
KeyCode next_extended(GridKeys& keys) {
  for (;;) {
    const Key key = keys.jump_key();
    if (key.is_extended()) return key.code;
  }
}

// First column after the current one whose ingredient has no name, never beyond 30; from a
// requirement cell the search starts two columns after the page.
int first_free_column(const GridView& view) {
  const ProblemGrid& g = view.grid;
  const int current = g.cursor_column == kRequirementColumn ? kColumnsPerPage * g.page + 1 : current_ingredient(view);
  // The loop stops short of kMaxIngredients because that column is the fallback, returned even
  // when it already has a name.
  for (int j = current + 1; j < kMaxIngredients; ++j)
    if (view.problem.ingredient_name[j].empty()) return j;
  return kMaxIngredients;
}

// Left goes to the first cell of page 1, Right to the first free column, both on the current line;
// other keys do nothing.
void long_jump(const GridView& view, KeyCode key) {
  if (key == KeyCode::left) return move_to(view, 1, view.grid.line, 10);
  if (key != KeyCode::right) return;
  const int column = first_free_column(view);
  // Turns the 1-based ingredient number into page and screen column: number kColumnsPerPage is the
  // last cell of page 1, and kColumnsPerPage + 1 gives page 2, column 10.
  move_to(view, (column - 1) / kColumnsPerPage + 1, view.grid.line, 10 * ((column - 1) % kColumnsPerPage + 1));
}

void home_jump(const GridView& view, GridKeys& keys, KeyCode second) {
  const ProblemGrid& g = view.grid;
  switch (second) {
    case KeyCode::up:
      if (g.line == 1) return view.con.beep(2);
      return move_to(view, g.page, 1, g.cursor_column);
    case KeyCode::down:
      if (on_dm_cost_line(view)) return view.con.beep(2);
      return move_to(view, g.page, dm_cost_line(view),
                     g.cursor_column == kRequirementColumn ? kLastIngredientCellColumn : g.cursor_column);
    case KeyCode::left:
      // The first press goes to the start of the line. From there a repeat goes to the first cell
      // of the previous page, not its last as step_left does.
      if (g.cursor_column != 10) return move_to(view, g.page, g.line, 10);
      if (g.page == 1) return view.con.beep();
      return move_to(view, g.page - 1, g.line, 10);
    case KeyCode::right:
      // Likewise in two stages: first the end of the line, then the first cell of the next page.
      if (g.cursor_column != last_cell_column(view)) return move_to(view, g.page, g.line, last_cell_column(view));
      if (g.page == kPages) return view.con.beep();
      return next_page(view);
    // Home twice reads a third key, which long_jump interprets.
    case KeyCode::home: return long_jump(view, next_extended(keys));
    default: return view.con.beep();
  }
}

}  // namespace

void step(const GridView& view, KeyCode arrow) {
  switch (arrow) {
    case KeyCode::up:
      if (view.grid.line == 1) return view.con.beep();
      return move_to(view, view.grid.page, view.grid.line - 1, view.grid.cursor_column);
    case KeyCode::down: return step_down(view);
    case KeyCode::left: return step_left(view);
    case KeyCode::right: return step_right(view);
    default: return;
  }
}

// Reads the rest of the key sequence itself. A first key other than Home passes the second
// straight to long_jump, so it does with two keys what Home, Home and an arrow do with three.
void jump(const GridView& view, GridKeys& keys, KeyCode first) {
  const KeyCode second = next_extended(keys);
  if (first == KeyCode::home) return home_jump(view, keys, second);
  long_jump(view, second);
}

}  // namespace mixmate::blend
