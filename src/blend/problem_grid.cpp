// The grid editor's key loop: arrows act while it waits, "\" leaves for the solve, an
// extended key starts a jump, a digit or "." a number entry; any other key beeps.
#include "blend/problem_grid.hpp"

#include "blend/grid_parts.hpp"
#include "console/console.hpp"
#include "console/grid_keys.hpp"

namespace mixmate::blend {

namespace {

// Handles the key the grid waited for; false when it leaves the grid.
bool handle_grid_key(const GridView& view, GridKeys& keys, const Key& key) {
  if (key.is_char('\\')) return false;
  if (key.is_extended()) {
    jump(view, keys, key.code);
  } else if (key.is_digit() || key.is_char('.')) {
    enter_number(view, keys, key.ch);
  } else {
    view.con.beep();
  }
  return true;
}

}  // namespace

void edit_problem(Console& con, FormulationProblem& problem, ProblemGrid& grid) {
  grid = ProblemGrid{};
  const GridView view{con, problem, grid};
  GridKeys keys(con);
  draw_grid(view);
  while (handle_grid_key(view, keys, keys.wait([&](KeyCode arrow) { step(view, arrow); }))) {
  }
  keys.drop_held();
  con.cursor_normal_start();
}

}  // namespace mixmate::blend
