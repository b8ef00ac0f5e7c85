// Solving a problem and making its result, without a screen: what blend shows after a
// solve and what the command line writes.
#pragma once

#include <optional>

#include "formulation/formulation_result.hpp"
#include "formulation/solution_check.hpp"
#include "formulation/tableau.hpp"

namespace mixmate::formulation {

struct Formulation {
  SolveOutcome outcome = SolveOutcome::infeasible;
  // An optimum that holds against the problem, and its result.
  std::optional<FormulationResult> result;
  // An optimum that does not: the problem's values are beyond what the solver can handle.
  std::optional<LargestValue> out_of_range;
};

// Solves the problem into `tableau` (kept for the views that read it) and, on an optimal
// outcome, checks the solution against the problem and makes the result.
Formulation formulate(const FormulationProblem& problem, Tableau& tableau);

}  // namespace mixmate::formulation
