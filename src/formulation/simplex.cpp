// The two-phase simplex method in double precision on the packed tableau, with the
// pivot-out of artificials left at zero after phase 1 and the cycling guard.
#include "formulation/simplex.hpp"

#include <cmath>

#include "formulation/simplex_steps.hpp"

namespace mixmate::formulation {

namespace {

bool artificial_nonzero(const Tableau& t) {
  for (int i = 1; i <= t.m; ++i)
    if (t.is_artificial_column(t.basis[i]) && t.slot[i][0] != 0) return true;
  return false;
}

// Phase 1 may end with an artificial in the basis at value 0; phase 2 could raise it. Each
// such row is pivoted on its non-artificial entry of largest magnitude (ties to the highest
// column); a row with none (the all-zero "Excl" row) keeps its artificial. The columns in the
// basis hold 0 in that row, so only the held columns are looked at.
void pivot_out_zero_artificials(Tableau& t) {
  for (int i = 1; i <= t.m; ++i) {
    if (!t.is_artificial_column(t.basis[i]) || t.slot[i][0] != 0) continue;
    int best = 0;
    double largest = 0;
    for (int s = 1; s <= t.count; ++s) {
      const double size = std::fabs(t.slot[i][s]);
      const int column = static_cast<int>(t.column_of[s]);
      if (size > 0 && (size > largest || (size == largest && column > best))) {
        largest = size;
        best = column;
      }
    }
    if (best != 0) pivot(t, i, best, t.cost_row());
  }
}

// Iterates one phase on `objective_row` until its entries are all 0 or positive.
SolveOutcome run_phase(Tableau& t, int objective_row, int limit) {
  double minimum = 0;
  int entering = choose_entering(t, objective_row, minimum);
  while (minimum != 0) {
    if (t.iterations >= limit) return SolveOutcome::iteration_limit;
    ++t.iterations;
    const int leaving = ratio_test(t, entering);
    if (leaving == 0) return SolveOutcome::unbounded;
    pivot(t, leaving, entering, objective_row);
    entering = choose_entering(t, objective_row, minimum);
  }
  return SolveOutcome::optimal;
}

}  // namespace

SolveOutcome solve(const FormulationProblem& problem, Tableau& t, int iteration_limit) {
  build_tableau(problem, t);
  if (t.ge + t.eq > 0) {
    const SolveOutcome phase1 = run_phase(t, t.phase1_row(), iteration_limit);
    if (phase1 != SolveOutcome::optimal) return phase1;
    // An artificial still at a non-zero value: no mixture meets every row.
    if (artificial_nonzero(t)) return SolveOutcome::infeasible;
    pivot_out_zero_artificials(t);
  }
  const SolveOutcome phase2 = run_phase(t, t.cost_row(), iteration_limit);
  if (phase2 != SolveOutcome::optimal) return phase2;
  return artificial_nonzero(t) ? SolveOutcome::infeasible : SolveOutcome::optimal;
}

}  // namespace mixmate::formulation
