// The grid editor's key loop (arrows act while it waits, "\" leaves for the solve, an
// extended key starts a jump, a digit or "." a number entry; any other key beeps) and where
// its cells stand: shown rows, the "DM cost" line, the screen row of a line (scrolled for 18
// to 20 rows), and the number the current cell stands for.
#include "blend/problem_grid.hpp"

#include <algorithm>

#include "blend/problem_grid_parts.hpp"
#include "console/console.hpp"
#include "console/grid_keys.hpp"

namespace mixmate::blend {

int shown_rows(const FormulationProblem& problem) { return problem.row_count - 2; }

int dm_cost_line(const GridView& view) { return shown_rows(view.problem) + 1; }

bool on_dm_cost_line(const GridView& view) { return view.grid.line == dm_cost_line(view); }

// Up to 15 problem rows stand on screen rows 8 to 22 with "DM cost" right under them; with
// more, the problem rows scroll under the heading and "DM cost" stays on row 23.
int screen_row_of_line(const GridView& view, int line) {
  if (line == dm_cost_line(view))
    return kFirstGridRow + std::min(shown_rows(view.problem), kVisibleProblemRows);
  return kFirstGridRow + line - view.grid.first_shown_row;
}

int current_ingredient(const GridView& view) {
  if (view.grid.cursor_column == kRequirementColumn) return 0;
  return kProblemPaging.column_under(view.grid.page, view.grid.cursor_column);
}

float& current_value(const GridView& view) {
  const int j = current_ingredient(view);
  if (on_dm_cost_line(view)) return view.problem.dm_cost[j];
  if (j == 0) return view.problem.requirement[view.grid.line];
  return view.problem.composition[view.grid.line][j];
}

void edit_problem(Console& con, FormulationProblem& problem, ProblemGrid& grid) {
  grid = ProblemGrid{};
  const GridView view{con, problem, grid};
  GridKeys keys(con);
  draw_grid(view);
  const GridKeyHandlers handlers{
      [&view](KeyCode arrow) { step(view, arrow); },
      [&view, &keys](KeyCode first) { jump(view, keys, first); },
      [&view, &keys](const Key& key) {
        if (!starts_value(key)) return view.con.beep();
        enter_number(view, keys, key.ch);
      },
  };
  run_grid_keys(con, keys, handlers);
}

}  // namespace mixmate::blend
