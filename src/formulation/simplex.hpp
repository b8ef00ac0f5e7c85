// The two-phase primal simplex method on the tableau: both phases with their choice rules,
// the pivot-out of artificials left at zero after phase 1, the outcomes and the cycling guard.
#pragma once

#include "formulation/formulation_problem.hpp"
#include "formulation/tableau.hpp"

namespace mixmate::formulation {

inline constexpr int kIterationLimit = 500;  // guard against cycling

// Builds the tableau and runs both phases. On optimal the tableau holds the shares, the
// minimum cost (-T(m+1, rhs)) and the marginal costs in the cost row.
// Stops with iteration_limit after `iteration_limit` iterations.
SolveOutcome solve(const FormulationProblem& problem, Tableau& t,
                   int iteration_limit = kIterationLimit);

}  // namespace mixmate::formulation
