// The dense two-phase simplex, one entry at a time, as the method describes it.
#include "dense_simplex.hpp"

#include <cmath>

namespace mixmate::testing {

using namespace mixmate::formulation;

namespace {

// Solves a formulation problem by the two-phase simplex on a full tableau. dense_solve lays out
// the rows and starts from a basis of slacks and artificials; phase then repeats ratio, pivot and
// choose until the objective row has no negative entry. Dense writes straight into the DenseResult
// it refers to, so an early return still leaves the tableau reached. Rows 1 to m are the
// constraints, m + 1 the cost and m + 2 the phase 1 objective; row 0 and columns 0 and 1 stay
// unused.
struct Dense {
  DenseResult& r;
  int n, le, ge, eq, m, rhs;

  double& T(int i, int j) { return r.entry[static_cast<size_t>(i)][static_cast<size_t>(j)]; }
  bool artificial(int c) const { return c >= n + ge + le + 2; }

  int choose(int objective, int last, double& minimum) {
    minimum = 0;
    int entering = 0;
    // The last of equal entries wins. A zero entry passes too, but minimum then stays 0 and phase
    // stops before using the column.
    for (int j = 2; j <= last; ++j)
      if (T(objective, j) <= minimum) {
        minimum = T(objective, j);
        entering = j;
      }
    return entering;
  }

  int ratio(int entering) {
    double minimum = 1e38;
    int leaving = 0;
    // Only positive entries limit the entering column. The last of equal ratios wins, and 0 is
    // returned when no row limits it.
    for (int i = 1; i <= m; ++i)
      if (T(i, entering) > 0 && T(i, rhs) / T(i, entering) <= minimum) {
        minimum = T(i, rhs) / T(i, entering);
        leaving = i;
      }
    return leaving;
  }

  void pivot(int leaving, int entering, int last_row) {
    // Copied first, because the division below overwrites this entry as well.
    const double p = T(leaving, entering);
    r.basis[static_cast<size_t>(leaving)] = entering;
    for (int j = 2; j <= rhs; ++j) T(leaving, j) /= p;
    for (int i = 1; i <= last_row; ++i) {
      if (i == leaving) continue;
      const double factor = T(i, entering);
      for (int j = 2; j <= rhs; ++j) {
        if (j == entering) continue;
        T(i, j) -= T(leaving, j) * factor;
        // Residues become exact zeros, which the comparisons with 0 in choose, ratio and
        // artificial_nonzero rely on.
        if (std::fabs(T(i, j)) <= 1e-9) T(i, j) = 0;
      }
    }
    for (int i = 1; i <= last_row; ++i) T(i, entering) = 0;
    T(leaving, entering) = 1;
  }

  bool artificial_nonzero() {
    for (int i = 1; i <= m; ++i)
      if (artificial(r.basis[static_cast<size_t>(i)]) && T(i, rhs) != 0) return true;
    return false;
  }

  SolveOutcome phase(int objective, int entering, double minimum, int limit) {
    while (minimum != 0) {
      // The count runs on from phase 1 into phase 2, so the limit covers both.
      if (r.iterations >= limit) return SolveOutcome::iteration_limit;
      ++r.iterations;
      const int leaving = ratio(entering);
      if (leaving == 0) return SolveOutcome::unbounded;
      pivot(leaving, entering, objective);
      entering = choose(objective, n + ge + le + 1, minimum);
    }
    return SolveOutcome::optimal;
  }
};

}  // namespace

DenseResult dense_solve(const FormulationProblem& problem, int iteration_limit) {
  DenseResult result;
  Dense d{result,
          problem.ingredient_count,
          problem.le_row_count,
          problem.ge_row_count,
          problem.eq_row_count,
          problem.row_count,
          0};
  // With 4 feeds and 2 at most, 3 at least and 1 equal rows, the feeds take columns 2-5, surpluses
  // 6-8, slacks 9-10, artificials 11-14 and the right-hand side 15.
  d.rhs = d.n + d.ge + d.m + 2;
  result.m = d.m;
  result.rhs_column = d.rhs;
  result.first_artificial_column = d.n + d.ge + d.le + 2;
  for (int i = 1; i <= d.m; ++i) {
    // The problem holds its equal rows last, the tableau before the at least rows: with those same
    // counts, row 3 reads problem row 6 and rows 4-6 read 3-5.
    const int p = i <= d.le ? i : i <= d.le + d.eq ? i + d.ge : i - d.eq;
    d.T(i, d.rhs) = problem.requirement[p];
    for (int j = 1; j <= d.n; ++j) d.T(i, j + 1) = problem.composition[p][j];
  }
  for (int j = 1; j <= d.n; ++j) d.T(d.m + 1, j + 1) = problem.dm_cost[j];
  for (int i = 1; i <= d.m; ++i) {
    d.T(i, d.n + d.ge + 1 + i) = 1;
    result.basis[static_cast<size_t>(i)] = d.n + d.ge + 1 + i;
  }
  double minimum = 0;
  int entering = 0;
  if (d.ge + d.eq > 0) {
    for (int i = d.le + d.eq + 1; i <= d.m; ++i) d.T(i, d.n + 1 + (i - d.le - d.eq)) = -1;
    for (int j = 2; j <= d.n + d.ge + 1; ++j) {
      double sum = 0;
      for (int i = d.le + 1; i <= d.m; ++i) sum += d.T(i, j);
      // The sum of the artificials, written in the columns outside the basis.
      d.T(d.m + 2, j) = -sum;
      if (d.T(d.m + 2, j) <= minimum) {
        minimum = d.T(d.m + 2, j);
        entering = j;
      }
    }
    result.outcome = d.phase(d.m + 2, entering, minimum, iteration_limit);
    if (result.outcome != SolveOutcome::optimal) return result;
    if (d.artificial_nonzero()) {
      result.outcome = SolveOutcome::infeasible;
      return result;
    }
    for (int i = 1; i <= d.m; ++i) {
      if (!d.artificial(result.basis[static_cast<size_t>(i)]) || d.T(i, d.rhs) != 0) continue;
      int best = 0;
      double largest = 0;
      // The pivot may be negative: the row's right-hand side is 0, so no other one changes. A row
      // with no entry here is redundant and keeps its artificial at zero.
      for (int j = 2; j <= d.n + d.ge + d.le + 1; ++j)
        if (std::fabs(d.T(i, j)) > 0 && std::fabs(d.T(i, j)) >= largest) {
          largest = std::fabs(d.T(i, j));
          best = j;
        }
      if (best != 0) d.pivot(i, best, d.m + 1);
    }
  }
  entering = d.choose(d.m + 1, d.n + d.ge + d.le + 1, minimum);
  result.outcome = d.phase(d.m + 1, entering, minimum, iteration_limit);
  if (result.outcome == SolveOutcome::optimal && d.artificial_nonzero())
    result.outcome = SolveOutcome::infeasible;
  return result;
}

}  // namespace mixmate::testing
