// The two-phase primal simplex method on the dense tableau: building it from the problem,
// the choice rules, the pivot with its clean-up of eliminated entries, and the outcomes.
#pragma once

#include "blend/formulation_problem.hpp"
#include "blend/tableau.hpp"

namespace mixmate::blend {

inline constexpr double kRatioCeiling = 1e38;   // starting value of the minimum ratio
inline constexpr double kZeroTolerance = 1e-9;  // eliminated entries this close to 0 become 0
inline constexpr int kIterationLimit = 500;     // guard against cycling

// Fills the tableau from the problem: constraint rows in tableau order, costs, identity
// columns as the first basis, surplus columns. The phase-1 row is left to solve().
void build_tableau(const FormulationProblem& problem, Tableau& t);

// Column with the most negative entry of `objective_row` among columns first..last, ties to
// the highest column; 0 when no entry is negative. `minimum` receives that entry (or 0).
int choose_entering(const Tableau& t, int objective_row, int first, int last, double& minimum);

// Row with the smallest ratio of right-hand side to a strictly positive entry of column
// `entering`, ties to the highest row; 0 when no entry is positive (unbounded).
int ratio_test(const Tableau& t, int entering);

// Pivots on (leaving, entering): divides the leaving row, eliminates the column from rows
// 1..last_row and sets to exactly 0 every eliminated entry within kZeroTolerance of 0.
void pivot(Tableau& t, int leaving, int entering, int last_row);

// Builds the tableau and runs both phases. On optimal the tableau holds the shares, the
// minimum cost (-T(m+1, rhs)) and the marginal costs in the cost row.
// Stops with iteration_limit after `iteration_limit` iterations.
SolveOutcome solve(const FormulationProblem& problem, Tableau& t, int iteration_limit = kIterationLimit);

}  // namespace mixmate::blend
