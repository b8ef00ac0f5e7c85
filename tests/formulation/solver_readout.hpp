// Reading results out of a solved tableau for the solver tests.
#pragma once

#include "formulation/formulation_problem.hpp"
#include "formulation/tableau.hpp"

namespace mixmate::testing {

using namespace mixmate::formulation;

// Proportion of ingredient j: the right-hand side of the row it is basic in, else 0.
inline double share(const Tableau& t, int j) {
  for (int i = 1; i <= t.m; ++i)
    if (t.basis[i] == j + 1) return t.at(i, t.rhs_column);
  return 0;
}

inline double minimum_cost(const Tableau& t) { return -t.at(t.cost_row(), t.rhs_column); }

// The cost-row entry of the surplus or slack column of problem row r ("<=" or ">=").
inline double marginal_cost(const Tableau& t, int r) {
  if (r <= t.le) return t.at(t.cost_row(), t.first_slack_column() + r - 1);
  return t.at(t.cost_row(), t.first_surplus_column() + r - t.le - 1);
}

// True when a variable other than an artificial is basic at value 0.
inline bool primal_degenerate(const Tableau& t) {
  for (int i = 1; i <= t.m; ++i)
    if (!t.is_artificial_column(t.basis[i]) && t.at(i, t.rhs_column) < 1e-7) return true;
  return false;
}

}  // namespace mixmate::testing
