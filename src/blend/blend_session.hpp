// Everything blend holds for one run: the problem, the tableau and solution of the last
// solve, the grid state and the last concentrate split.
#pragma once

#include "blend/uses_formulation.hpp"
#include "formulation/concentrate_split.hpp"
#include "formulation/formulation_problem.hpp"
#include "blend/problem_grid.hpp"
#include "formulation/solution.hpp"
#include "formulation/tableau.hpp"

namespace mixmate::blend {

struct BlendSession {
  FormulationProblem problem;
  Tableau tableau;
  Solution solution;
  ProblemGrid grid;
  ConcentrateSplit split;
  SolveOutcome outcome = SolveOutcome::infeasible;
  bool solved = false;  // the last solve ended optimal: solution and tableau hold its results
};

}  // namespace mixmate::blend
