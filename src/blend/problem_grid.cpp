// The grid editor's key loop: arrows act while it waits, "\" leaves for the solve, an
// extended key starts a jump, a digit or "." a number entry; any other key beeps.
#include "blend/problem_grid.hpp"

#include "blend/problem_grid_parts.hpp"
#include "console/console.hpp"
#include "console/grid_keys.hpp"

namespace mixmate::blend {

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
