// The FEED FORMULATION grid: its state and the editor that shows and edits the problem
// until "\" asks for the solve.
#pragma once

namespace mixmate {
class Console;
}

namespace mixmate::blend {

struct FormulationProblem;

struct ProblemGrid {
  int page = 1;            // 1 to 6
  int cursor_row = 8;      // screen row
  int cursor_column = 10;  // 10, 20, 30, 40, 50, or 62 on a requirement cell
  int first_shown_row = 1; // problem row on screen row 8 (above 1 only for 18 to 20 rows)
};

}  // namespace mixmate::blend
