// Solving a problem and making its result, without a screen: what blend shows after a
// solve and what the command line writes.
#pragma once

#include "formulation/formulation_result.hpp"

namespace mixmate::formulation {

// Solves the problem and makes its result: on an optimal outcome the solution is checked
// against the problem first (one that does not hold is out of range); an infeasible
// outcome gets its explanation. An ingredient in the ration without dry matter raises
// ErrorCondition 11. `parts` says what the result leaves out (by default nothing).
FormulationResult formulate(const FormulationProblem& problem, const ResultParts& parts = {});

}  // namespace mixmate::formulation
