// Everything blend holds for one run: the problem, the tableau and result of the last
// solve, the grid state and the last concentrate split.
#pragma once

#include <optional>

#include "blend/problem_grid.hpp"
#include "blend/uses_formulation.hpp"
#include "formulation/concentrate_split.hpp"
#include "formulation/formulation_problem.hpp"
#include "formulation/formulation_result.hpp"
#include "formulation/tableau.hpp"

namespace mixmate::blend {

struct BlendSession {
  FormulationProblem problem;
  Tableau tableau;
  std::optional<FormulationResult> result;  // of the last solve, when it gave a sound optimum
  ProblemGrid grid;
  ConcentrateSplit split;
  SolveOutcome outcome = SolveOutcome::infeasible;
};

}  // namespace mixmate::blend
