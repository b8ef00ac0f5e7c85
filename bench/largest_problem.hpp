// The largest problems the model holds, for the solver benchmarks: 30 ingredients with 7
// maximum restrictions (18 rows, the widest tableau) and 28 ingredients with 9 (20 rows).
#pragma once

#include "formulation/formulation_problem.hpp"

namespace mixmate::bench {

// A feasible diet problem of n feeds of every kind with `restricted` maximum restrictions;
// each seed draws other feeds.
formulation::FormulationProblem largest_problem(int n, int restricted, unsigned seed = 0);

}  // namespace mixmate::bench
