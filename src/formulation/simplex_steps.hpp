// The steps of the simplex method on the packed tableau: building it, the two choice rules
// and the pivot with its clean-up of eliminated entries.
#pragma once

#include "formulation/formulation_problem.hpp"
#include "formulation/tableau.hpp"

namespace mixmate::formulation {

inline constexpr double kRatioCeiling = 1e38;   // starting value of the minimum ratio
inline constexpr double kZeroTolerance = 1e-9;  // eliminated entries this close to 0 become 0

// Puts column c in the next free slot (its entries as they are there, 0 in a built tableau).
void hold_column(Tableau& t, int c);

// The first tableau: constraint rows in tableau order, costs, identity columns as the first
// basis (not held), surplus columns, and the phase-1 row when there is one.
void build_tableau(const FormulationProblem& problem, Tableau& t);

// Held column with the most negative entry of `objective_row`, ties to the highest column;
// 0 when no entry is negative. `minimum` receives that entry (or 0).
int choose_entering(const Tableau& t, int objective_row, double& minimum);

// Row with the smallest ratio of right-hand side to a strictly positive entry of column
// `entering`, ties to the highest row; 0 when no entry is positive (unbounded).
int ratio_test(const Tableau& t, int entering);

// Pivots on (leaving, entering): divides the leaving row, eliminates the column from rows
// 1..last_row and sets to exactly 0 every eliminated entry within kZeroTolerance of 0. The
// column that leaves the basis takes the entering column's slot; an artificial one is dropped.
void pivot(Tableau& t, int leaving, int entering, int last_row);

}  // namespace mixmate::formulation
