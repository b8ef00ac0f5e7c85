// Cursor steps and jumps of the grid: one cell with an arrow, page changes at the edges,
// Home with a second key, and the long jumps to the first page or the first free column.
// Moves along a line come from the paged grid; the "DM cost" line has no requirement cell.
#include <optional>

#include "blend/problem_grid_parts.hpp"
#include "console/console.hpp"
#include "console/grid_keys.hpp"

namespace mixmate::blend {

namespace {

// Moves the cursor, redrawing when the page changes or the rows scroll.
void move_to(const GridView& view, int page, int line, int column) {
  ProblemGrid& grid = view.grid;
  bool redraw = page != grid.page;
  grid.page = page;
  grid.line = line;
  grid.cursor_column = column;
  if (line != dm_cost_line(view)) {
    if (line < grid.first_shown_row) {
      grid.first_shown_row = line;
      redraw = true;
    } else if (line >= grid.first_shown_row + kVisibleProblemRows) {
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

GridSpot spot(const GridView& view) { return {view.grid.page, view.grid.cursor_column}; }

// Problem rows end with the requirement cell; the "DM cost" line does not.
bool has_requirement_cell(const GridView& view) { return !on_dm_cost_line(view); }

// Takes a move along the current line; beeps when it is refused.
void move_along(const GridView& view, std::optional<GridSpot> to) {
  if (!to) return view.con.beep();
  move_to(view, to->page, view.grid.line, to->cursor_column);
}

void step_down(const GridView& view) {
  const ProblemGrid& grid = view.grid;
  if (on_dm_cost_line(view)) return view.con.beep();
  const int below = grid.line + 1;
  const bool onto_dm_cost = below == dm_cost_line(view);
  const int column = onto_dm_cost && grid.cursor_column == kRequirementColumn
                         ? kLastIngredientCellColumn
                         : grid.cursor_column;
  move_to(view, grid.page, below, column);
}

// First column after the current one whose ingredient has no name, never beyond 30; from a
// requirement cell the search starts two columns after the page.
int first_free_column(const GridView& view) {
  const ProblemGrid& grid = view.grid;
  const int current = grid.cursor_column == kRequirementColumn
                          ? kProblemPaging.first_on_page(grid.page + 1)
                          : current_ingredient(view);
  return first_free_after(kProblemPaging, current, [&view](int column) {
    return view.problem.ingredient_name[column].empty();
  });
}

void long_jump_right(const GridView& view) {
  const GridSpot target = spot_of(kProblemPaging, first_free_column(view));
  move_to(view, target.page, view.grid.line, target.cursor_column);
}

void home_arrow(const GridView& view, KeyCode arrow) {
  const ProblemGrid& grid = view.grid;
  switch (arrow) {
    case KeyCode::up:
      if (grid.line == 1) return view.con.beep(2);
      return move_to(view, grid.page, 1, grid.cursor_column);
    case KeyCode::down:
      if (on_dm_cost_line(view)) return view.con.beep(2);
      return move_to(view, grid.page, dm_cost_line(view),
                     grid.cursor_column == kRequirementColumn ? kLastIngredientCellColumn
                                                              : grid.cursor_column);
    case KeyCode::left:
      return move_along(view, home_left(spot(view)));
    default:
      return move_along(view, home_right(kProblemPaging, spot(view), has_requirement_cell(view)));
  }
}

}  // namespace

void step(const GridView& view, KeyCode arrow) {
  switch (arrow) {
    case KeyCode::up:
      if (view.grid.line == 1) return view.con.beep();
      return move_to(view, view.grid.page, view.grid.line - 1, view.grid.cursor_column);
    case KeyCode::down:
      return step_down(view);
    case KeyCode::left:
      return move_along(view, step_left(kProblemPaging, spot(view), has_requirement_cell(view)));
    case KeyCode::right:
      return move_along(view, step_right(kProblemPaging, spot(view), has_requirement_cell(view)));
    default:
      return;
  }
}

void jump(const GridView& view, GridKeys& keys, KeyCode first) {
  const GridJumps jumps{
      [&view](KeyCode arrow) { home_arrow(view, arrow); },
      [&view] { move_to(view, 1, view.grid.line, kCellStep); },
      [&view] { long_jump_right(view); },
  };
  run_jump(view.con, keys, first, jumps);
}

}  // namespace mixmate::blend
