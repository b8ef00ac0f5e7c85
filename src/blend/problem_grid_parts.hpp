// The grid editor's parts: geometry of the current cell, drawing, the cursor steps and
// jumps, and the number entry.
#pragma once

#include "blend/problem_grid.hpp"
#include "blend/uses_formulation.hpp"
#include "console/key.hpp"
#include "console/paged_grid.hpp"
#include "formulation/formulation_problem.hpp"

namespace mixmate {
class Console;
}  // namespace mixmate

namespace mixmate::blend {

// 30 ingredient columns, five a page, and the requirement cell after them on problem rows.
inline constexpr PagedGridShape kProblemPaging{kMaxIngredients, kColumnsPerPage,
                                               kRequirementColumn};

struct GridView {
  Console& con;
  FormulationProblem& problem;
  ProblemGrid& grid;
};

// Problem rows shown in the grid ("Tie" and "Excl" are not).
int shown_rows(const FormulationProblem& problem);
int dm_cost_line(const GridView& view);
bool on_dm_cost_line(const GridView& view);
int screen_row_of_line(const GridView& view, int line);
// Ingredient column of the cell under the cursor (the requirement cell: 0).
int current_ingredient(const GridView& view);
// The number the current cell stands for.
float& current_value(const GridView& view);

// Whole screen, and the block cursor on the current cell.
void draw_grid(const GridView& view);
void place_cursor(const GridView& view);
void draw_cell_value(const GridView& view, float value);

// One step of a cursor key; beeps where it cannot move.
void step(const GridView& view, KeyCode arrow);
// A jump started by an extended key that is not an arrow.
void jump(const GridView& view, GridKeys& keys, KeyCode first);
// A number entry started by a digit or ".".
void enter_number(const GridView& view, GridKeys& keys, char first);

}  // namespace mixmate::blend
