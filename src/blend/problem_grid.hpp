// The FEED FORMULATION grid: its state and the editor that shows and edits the problem
// until "\" asks for the solve.
#pragma once

#include "blend/uses_formulation.hpp"

namespace mixmate {
class Console;
}

namespace mixmate::formulation {
struct FormulationProblem;
}

namespace mixmate::blend {

inline constexpr int kColumnsPerPage = 5;
inline constexpr int kRequirementColumn = 62;
inline constexpr int kLastIngredientCellColumn = 50;
inline constexpr int kFirstGridRow = 8;
inline constexpr int kVisibleProblemRows = 15;  // screen rows 8 to 22

struct ProblemGrid {
  int page = 1;             // 1 to 6
  int line = 1;             // problem row under the cursor; shown rows + 1 is "DM cost"
  int cursor_column = 10;   // 10, 20, 30, 40, 50, or 62 on a requirement cell
  int first_shown_row = 1;  // problem row on screen row 8 (above 1 only for 18 to 20 rows)
};

// Enters the grid on page 1, first cell, and edits the problem until "\" is pressed.
void edit_problem(Console& con, FormulationProblem& problem, ProblemGrid& grid);

}  // namespace mixmate::blend
