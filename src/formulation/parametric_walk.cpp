// The two parametric walks on the packed tableau. Both keep the tableau optimal for the
// value reached: the cost walk moves the cost row along its derivative and pivots a column
// in (primal ratio test) where its reduced cost reaches 0; the requirement walk moves the
// right-hand sides along theirs and pivots a row out (dual ratio test) where its basic value
// reaches 0. Between two pivots the basis holds, so the mix and the cost are straight lines.
#include "formulation/parametric_walk.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "formulation/simplex_steps.hpp"

namespace mixmate::formulation {

namespace {

constexpr double kNoStep = std::numeric_limits<double>::infinity();
constexpr double kTieTolerance = 1e-12;  // relative: steps this close are one breakpoint

using Derivative = std::array<double, kTableauRows + kSlots>;

// The next pivot: the distance to it and the row or slot it is decided by.
struct Breakpoint {
  double step = kNoStep;
  int index = 0;
  double rate = 0;  // how fast the deciding entry falls, to break ties
};

// Takes `candidate` when it comes sooner, or as soon and falling faster.
void keep_sooner(Breakpoint& best, const Breakpoint& candidate) {
  const double tie = kTieTolerance * std::max(1.0, std::fabs(best.step));
  if (candidate.step < best.step - tie ||
      (candidate.step <= best.step + tie && candidate.rate > best.rate))
    best = candidate;
}

// The mix (g/kg DM) and cost (c/kg DM) of the tableau's basis where the walk stands.
struct Snapshot {
  double at = 0;
  double cost = 0;
  std::vector<double> shares;
};

Snapshot snapshot(const Tableau& t, double at) {
  Snapshot s{at, -t.rhs(t.cost_row()), std::vector<double>(static_cast<size_t>(t.n), 0.0)};
  for (int i = 1; i <= t.m; ++i) {
    if (!t.is_ingredient_column(t.basis[i])) continue;
    const double share = t.rhs(i) * 1000;
    s.shares[static_cast<size_t>(t.basis[i] - 2)] = std::fabs(share) < kZeroTolerance ? 0.0 : share;
  }
  return s;
}

SweepInterval interval(const Snapshot& start, const Snapshot& end) {
  return {start.at, end.at, true, start.cost, end.cost, start.shares, end.shares};
}

SweepInterval no_ration(double from, double to) { return {from, to, false, 0, 0, {}, {}}; }

void count_pivot(int& pivots) {
  if (++pivots > kSweepPivotLimit)
    throw SweepRefused("the map went round degenerate rations for more than " +
                       std::to_string(kSweepPivotLimit) + " pivots and was given up");
}

// ---- cost walk -------------------------------------------------------------------------

// d(cost row)/d(value) in slots 0..count: `scale` at the column's own slot when it is out of
// the basis; minus `scale` x its basic row when it is in (slot 0: minus its value).
Derivative cost_derivative(const Tableau& t, int column, double scale) {
  Derivative d{};
  if (t.held_slot(column) != 0) {
    d[static_cast<size_t>(t.held_slot(column))] = scale;
    return d;
  }
  for (int i = 1; i <= t.m; ++i)
    if (t.basis[i] == column)
      for (int s = 0; s <= t.count; ++s) d[static_cast<size_t>(s)] = -scale * t.held(i, s);
  return d;
}

// The held column whose reduced cost reaches 0 first as the value rises.
Breakpoint next_entering(const Tableau& t, const Derivative& d) {
  Breakpoint best;
  for (int s = 1; s <= t.count; ++s) {
    const double rate = -d[static_cast<size_t>(s)];
    if (rate <= 0) continue;
    keep_sooner(best, {std::max(0.0, t.held(t.cost_row(), s) / rate), s, rate});
  }
  return best;
}

void move_costs(Tableau& t, const Derivative& d, double delta) {
  for (int s = 0; s <= t.count; ++s) t.held(t.cost_row(), s) += delta * d[static_cast<size_t>(s)];
}

// ---- requirement walk ------------------------------------------------------------------

// d(right-hand sides)/d(value) in rows 1..m+1: the column of the row's slack (or minus
// that of its surplus), cost row included; a unit where that column is in the basis.
Derivative rhs_derivative(const Tableau& t, int column, double sign) {
  Derivative d{};
  const int s = t.held_slot(column);
  for (int i = 1; i <= t.m + 1; ++i)
    d[static_cast<size_t>(i)] =
        s != 0 ? sign * t.held(i, s) : (i <= t.m && t.basis[i] == column ? sign : 0.0);
  return d;
}

// The row whose basic value reaches 0 first as the walk goes on.
Breakpoint next_leaving(const Tableau& t, const Derivative& d) {
  Breakpoint best;
  for (int i = 1; i <= t.m; ++i) {
    const double rate = -d[static_cast<size_t>(i)];
    if (rate <= 0) continue;
    keep_sooner(best, {std::max(0.0, t.rhs(i) / rate), i, rate});
  }
  return best;
}

void move_rhs(Tableau& t, const Derivative& d, double delta) {
  for (int i = 1; i <= t.m + 1; ++i) t.rhs(i) += delta * d[static_cast<size_t>(i)];
}

// Dual ratio test on leaving row r: the held column with a negative entry there whose
// reduced cost over the entry's size is smallest, ties to the larger entry; 0 if none.
int dual_entering(const Tableau& t, int r) {
  int best = 0;
  double best_ratio = kNoStep;
  double best_size = 0;
  for (int s = 1; s <= t.count; ++s) {
    const double size = -t.held(r, s);
    if (size <= 0) continue;
    const double ratio = std::max(0.0, t.held(t.cost_row(), s)) / size;
    const double tie = kTieTolerance * std::max(1.0, best_ratio == kNoStep ? 1.0 : best_ratio);
    if (ratio < best_ratio - tie || (ratio <= best_ratio + tie && size > best_size)) {
      best = s;
      best_ratio = ratio;
      best_size = size;
    }
  }
  return best;
}

int requirement_column(const Tableau& t, int row, bool surplus) {
  return surplus ? t.first_surplus_column() + (row - t.le - t.eq) - 1 : t.identity_column(row);
}

}  // namespace

std::vector<SweepInterval> walk_cost(Tableau& t, int column, double scale, const WalkRange& range,
                                     int& pivots) {
  move_costs(t, cost_derivative(t, column, scale), range.from - range.solved_at);
  std::vector<SweepInterval> intervals;
  double at = range.from;
  Snapshot start = snapshot(t, at);
  for (;;) {
    const Derivative d = cost_derivative(t, column, scale);
    const Breakpoint next = next_entering(t, d);
    const double delta = std::min(next.step, range.to - at);
    move_costs(t, d, delta);
    at = delta == range.to - at ? range.to : at + delta;
    intervals.push_back(interval(start, snapshot(t, at)));
    if (at == range.to) return intervals;
    const int entering = t.held_column(next.index);
    t.held(t.cost_row(), next.index) = 0;
    const int leaving = ratio_test(t, entering);
    if (leaving == 0) throw SweepRefused("the ration became unbounded during the map");
    count_pivot(pivots);
    pivot(t, leaving, entering, t.cost_row());
    start = snapshot(t, at);
  }
}

std::vector<SweepInterval> walk_requirement(Tableau& t, int row, bool surplus,
                                            const WalkRange& range, int& pivots) {
  const int column = requirement_column(t, row, surplus);
  const double sign = surplus ? -1.0 : 1.0;
  const double way = range.to < range.from ? -1.0 : 1.0;  // rhs moves by way x distance
  move_rhs(t, rhs_derivative(t, column, sign), range.from - range.solved_at);
  std::vector<SweepInterval> intervals;
  double at = range.from;
  Snapshot start = snapshot(t, at);
  for (;;) {
    const Derivative d = rhs_derivative(t, column, sign * way);
    const Breakpoint next = next_leaving(t, d);
    const double delta = std::min(next.step, std::fabs(range.to - at));
    move_rhs(t, d, delta);
    at = delta == std::fabs(range.to - at) ? range.to : at + way * delta;
    intervals.push_back(interval(start, snapshot(t, at)));
    if (at == range.to) return intervals;
    t.rhs(next.index) = 0;
    const int entering = dual_entering(t, next.index);
    if (entering == 0) {
      intervals.push_back(no_ration(at, range.to));
      return intervals;
    }
    count_pivot(pivots);
    pivot(t, next.index, t.held_column(entering), t.cost_row());
    start = snapshot(t, at);
  }
}

}  // namespace mixmate::formulation
