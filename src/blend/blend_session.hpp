// Everything blend holds for one run: the problem, the result of the last solve, the grid
// state and the last concentrate split.
#pragma once

#include <optional>

#include "blend/problem_grid.hpp"
#include "blend/uses_formulation.hpp"
#include "formulation/concentrate_split.hpp"
#include "formulation/formulation_problem.hpp"
#include "formulation/formulation_result.hpp"

namespace mixmate::blend {

struct BlendSession {
  FormulationProblem problem;
  FormulationResult result;  // of the last solve
  ProblemGrid grid;
  ConcentrateSplit split;
};

}  // namespace mixmate::blend
