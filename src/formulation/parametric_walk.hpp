// Walking an optimal tableau along one parameter: the objective coefficient of one column
// (primal pivots as a reduced cost reaches 0) or the right-hand side of one row (dual
// pivots as a basic value reaches 0), recording the intervals between the pivots.
#pragma once

#include <vector>

#include "formulation/sweep_map.hpp"
#include "formulation/tableau.hpp"

namespace mixmate::formulation {

// Guards the walk against going round degenerate bases without end.
inline constexpr int kSweepPivotLimit = 2000;

// Where a walk starts: `solved_at` is the value the tableau was solved for, which may lie a
// rounding away from `from` (the problem holds single precision); the walk first carries
// the tableau to `from` exactly. It runs to `to`, downward when `to` < `from`.
struct WalkRange {
  double solved_at = 0;
  double from = 0;
  double to = 0;
};

// The tableau's optimum as the objective coefficient of `column` (an ingredient column)
// runs as `scale` x the swept value. Returns the intervals in the order walked (from `from`
// upward) and adds the pivots to `pivots`. Throws SweepRefused when the walk cannot go on.
std::vector<SweepInterval> walk_cost(Tableau& t, int column, double scale, const WalkRange& range,
                                     int& pivots);

// The tableau's optimum as the requirement of tableau row `row` ("<=" or ">=") runs over
// the range; `surplus` is true for a ">=" row. Past the last value with a ration the walk
// records one interval without one, to `to`.
std::vector<SweepInterval> walk_requirement(Tableau& t, int row, bool surplus,
                                            const WalkRange& range, int& pivots);

}  // namespace mixmate::formulation
