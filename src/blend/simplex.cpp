// The two-phase simplex method in double precision, with the clean-up of eliminated
// entries, the pivot-out of artificials left at zero after phase 1 and the cycling guard.
#include "blend/simplex.hpp"

#include <array>
#include <cassert>
#include <cmath>

namespace mixmate::blend {

namespace {

// Problem row held by tableau row i.
int problem_row_of(const Tableau& t, int i) {
  if (i <= t.le) return i;
  if (i <= t.le + t.eq) return i + t.ge;
  return i - t.eq;
}

// Phase-1 row: minus the column sums over the rows that carry an artificial, for the
// ingredient and surplus columns; ties of the most negative sum go to the highest column.
void set_phase1_row(Tableau& t) {
  const int p1 = t.phase1_row();
  for (int j = 2; j <= t.n + t.ge + 1; ++j) {
    double sum = 0;
    for (int i = t.le + 1; i <= t.m; ++i) sum += t.at(i, j);
    t.at(p1, j) = -sum;
  }
}

bool artificial_nonzero(const Tableau& t) {
  for (int i = 1; i <= t.m; ++i)
    if (t.is_artificial_column(t.basis[i]) && t.at(i, t.rhs_column) != 0) return true;
  return false;
}

// Phase 1 may end with an artificial in the basis at value 0; phase 2 could raise it. Each
// such row is pivoted on its non-artificial entry of largest magnitude (ties to the highest
// column); a row with none (the all-zero "Excl" row) keeps its artificial.
void pivot_out_zero_artificials(Tableau& t) {
  for (int i = 1; i <= t.m; ++i) {
    if (!t.is_artificial_column(t.basis[i]) || t.at(i, t.rhs_column) != 0) continue;
    int best = 0;
    double largest = 0;
    for (int j = 2; j <= t.last_non_artificial_column(); ++j) {
      const double size = std::fabs(t.at(i, j));
      if (size > 0 && size >= largest) {
        largest = size;
        best = j;
      }
    }
    if (best != 0) pivot(t, i, best, t.cost_row());
  }
}

// Iterates one phase on `objective_row` until its entries are all 0 or positive.
SolveOutcome run_phase(Tableau& t, int objective_row, int entering, double minimum, int limit) {
  while (minimum != 0) {
    if (t.iterations >= limit) return SolveOutcome::iteration_limit;
    ++t.iterations;
    const int leaving = ratio_test(t, entering);
    if (leaving == 0) return SolveOutcome::unbounded;
    pivot(t, leaving, entering, objective_row);
    entering = choose_entering(t, objective_row, 2, t.last_non_artificial_column(), minimum);
  }
  return SolveOutcome::optimal;
}

}  // namespace

void build_tableau(const FormulationProblem& problem, Tableau& t) {
  t = Tableau{};
  t.n = problem.ingredient_count;
  t.le = problem.le_row_count;
  t.ge = problem.ge_row_count;
  t.eq = problem.eq_row_count;
  t.m = problem.row_count;
  t.rhs_column = t.n + t.ge + t.m + 2;
  assert(t.m + 2 <= kTableauRows && t.rhs_column <= kTableauColumns);
  for (int i = 1; i <= t.m; ++i) {
    const int p = problem_row_of(t, i);
    t.at(i, t.rhs_column) = problem.requirement[p];
    for (int j = 1; j <= t.n; ++j) t.at(i, j + 1) = problem.composition[p][j];
    t.at(i, t.identity_column(i)) = 1;
    t.basis[i] = t.identity_column(i);
  }
  for (int j = 1; j <= t.n; ++j) t.at(t.cost_row(), j + 1) = problem.dm_cost[j];
  for (int i = t.le + t.eq + 1; i <= t.m; ++i) t.at(i, t.n + 1 + (i - t.le - t.eq)) = -1;
}

// Inputs: an objective row and a column range. Output: the column of the most negative
// entry, 0 if none is negative. Tie-break: "<=" comparison, so the highest column wins.
int choose_entering(const Tableau& t, int objective_row, int first, int last, double& minimum) {
  minimum = 0;
  int entering = 0;
  for (int j = first; j <= last; ++j) {
    if (t.at(objective_row, j) <= minimum) {
      minimum = t.at(objective_row, j);
      entering = j;
    }
  }
  return entering;
}

// Inputs: the entering column. Output: the leaving row, 0 if no entry is strictly positive
// (no tolerance). Tie-break: "<=" comparison, so the highest row wins.
int ratio_test(const Tableau& t, int entering) {
  double minimum_ratio = kRatioCeiling;
  int leaving = 0;
  for (int i = 1; i <= t.m; ++i) {
    if (t.at(i, entering) > 0) {
      const double ratio = t.at(i, t.rhs_column) / t.at(i, entering);
      if (ratio <= minimum_ratio) {
        minimum_ratio = ratio;
        leaving = i;
      }
    }
  }
  return leaving;
}

namespace {

// Sets to exactly 0 every entry of columns 2..last within the tolerance of 0.
[[gnu::always_inline]] inline void clean_row(double* row, int last) {
  for (int j = 2; j <= last; ++j) row[j] = std::fabs(row[j]) <= kZeroTolerance ? 0.0 : row[j];
}

// row -= factor x lead over columns 2..last, each result within the tolerance becoming 0.
[[gnu::always_inline]] inline void eliminate(double* row, const double* lead, double factor, int last) {
  for (int j = 2; j <= last; ++j) {
    const double entry = row[j] - lead[j] * factor;
    row[j] = std::fabs(entry) <= kZeroTolerance ? 0.0 : entry;
  }
}

}  // namespace

// Inputs: pivot position and the last row to update (m+2 in phase 1, m+1 in phase 2).
// The divided leaving row is not cleaned; every eliminated entry within 1E-9 becomes 0.
// Rows are updated whole, the entering column included (it comes out exactly 0, since the
// divided pivot is exactly 1), so the loops are straight and vectorise. A row the entering
// column does not touch keeps its entries; only one that may still hold a tiny entry (see
// `row_clean`) is cleaned, which is what subtracting 0 from it and cleaning gives.
// Built for AVX2 and for any x86-64 processor; the loader picks the one the machine runs.
__attribute__((target_clones("avx2", "default"))) void pivot(Tableau& t, int leaving, int entering,
                                                              int last_row) {
  assert(t.at(leaving, entering) != 0);
  const double p = t.at(leaving, entering);
  t.basis[leaving] = entering;
  const int last = t.rhs_column;
  double* lead = t.entry[leaving].data();
  for (int j = 2; j <= last; ++j) lead[j] /= p;
  t.row_clean[leaving] = false;
  for (int i = 1; i <= last_row; ++i) {
    if (i == leaving) continue;
    double* row = t.entry[i].data();
    const double factor = row[entering];
    if (factor != 0) {
      eliminate(row, lead, factor, last);
      row[entering] = 0;
    } else if (!t.row_clean[i]) {
      clean_row(row, last);
    }
    t.row_clean[i] = true;
  }
  lead[entering] = 1;
}

SolveOutcome solve(const FormulationProblem& problem, Tableau& t, int iteration_limit) {
  build_tableau(problem, t);
  double minimum = 0;
  if (t.ge + t.eq > 0) {
    set_phase1_row(t);
    const int entering = choose_entering(t, t.phase1_row(), 2, t.n + t.ge + 1, minimum);
    const SolveOutcome phase1 = run_phase(t, t.phase1_row(), entering, minimum, iteration_limit);
    if (phase1 != SolveOutcome::optimal) return phase1;
    // An artificial still at a non-zero value: no mixture meets every row.
    if (artificial_nonzero(t)) return SolveOutcome::infeasible;
    pivot_out_zero_artificials(t);
  }
  const int entering = choose_entering(t, t.cost_row(), 2, t.last_non_artificial_column(), minimum);
  const SolveOutcome phase2 = run_phase(t, t.cost_row(), entering, minimum, iteration_limit);
  if (phase2 != SolveOutcome::optimal) return phase2;
  return artificial_nonzero(t) ? SolveOutcome::infeasible : SolveOutcome::optimal;
}

}  // namespace mixmate::blend
