// A price moves the cost row: its rate of change is kept in the spare last row of the
// tableau, which every pivot updates with the rest, and the next breakpoint is the nearest
// reduced cost that falls to zero. A requirement moves the right-hand sides along the
// tableau column of its slack or surplus; the next breakpoint is the nearest basic value
// that falls to zero, crossed by a dual pivot.
#include "cli/price_map.hpp"

#include <cmath>
#include <limits>

#include "cli/failure.hpp"
#include "formulation/simplex.hpp"
#include "formulation/simplex_steps.hpp"

namespace mixmate::cli {

namespace {

using namespace formulation;

constexpr double kNone = std::numeric_limits<double>::infinity();
constexpr double kFlat = 1e-9;  // a rate or an entry this close to 0 is taken as 0
constexpr int kMaxPivots = 1000;

// Costs of ingredients 1..n in c/kg DM (index 0 unused), in double as the price moves.
std::vector<double> dm_costs(const FormulationProblem& p) {
  std::vector<double> costs(static_cast<size_t>(p.ingredient_count) + 1, 0.0);
  for (int j = 1; j <= p.ingredient_count; ++j) costs[static_cast<size_t>(j)] = p.dm_cost[j];
  return costs;
}

double ration_cost(const std::vector<double>& costs, const Tableau& t) {
  double cost = 0;
  for (int i = 1; i <= t.m; ++i)
    if (t.is_ingredient_column(t.basis[i]))
      cost += costs[static_cast<size_t>(t.basis[i] - 1)] * t.slot[i][0];
  return cost;
}

std::vector<double> shares(const Tableau& t) {
  std::vector<double> share(static_cast<size_t>(t.n), 0.0);
  for (int i = 1; i <= t.m; ++i)  // + 0.0 turns a -0 into 0
    if (t.is_ingredient_column(t.basis[i]))
      share[static_cast<size_t>(t.basis[i] - 2)] = t.slot[i][0] * 1000 + 0.0;
  return share;
}

int ingredient_named(const FormulationProblem& p, const std::string& name) {
  for (int j = 1; j <= p.ingredient_count; ++j)
    if (p.ingredient_name[j] == name) return j;
  throw CommandFailure("the file has no ingredient called " + name);
}

int row_labelled(const FormulationProblem& p, const std::string& label) {
  for (int r = 1; r <= p.le_row_count + p.ge_row_count; ++r)
    if (p.row_label[r] == label) return r;
  throw CommandFailure("the problem has no row labelled " + label +
                       " (only \"<=\" and \">=\" rows move)");
}

bool solved(const FormulationProblem& p, Tableau& t) {
  return solve(p, t) == SolveOutcome::optimal;
}

void add_interval(PriceMap& map, MapInterval interval) {
  if (interval.to > interval.from) map.intervals.push_back(std::move(interval));
}

// The rate of change of the cost row per c/kg DM of ingredient j's cost, in the last row.
void set_cost_rates(Tableau& t, int j) {
  const int row = t.phase1_row();
  t.slot[row].fill(0);
  const int column = j + 1;
  for (int i = 1; i <= t.m; ++i) {
    if (t.basis[i] != column) continue;
    for (int s = 0; s <= t.count; ++s) t.slot[row][s] = -t.slot[i][s];
    return;
  }
  t.slot[row][t.slot_of[column]] = 1;
}

// The held column whose reduced cost reaches 0 first as the price rises, and the rise.
int first_to_enter(const Tableau& t, double& rise) {
  const int row = t.phase1_row();
  int entering = 0;
  rise = kNone;
  for (int s = 1; s <= t.count; ++s) {
    const double rate = t.slot[row][s];
    if (rate >= -kFlat) continue;
    const double step = std::max(0.0, t.slot[t.cost_row()][s]) / -rate;
    if (step < rise) {
      rise = step;
      entering = static_cast<int>(t.column_of[s]);
    }
  }
  return entering;
}

void move_costs(Tableau& t, double rise) {
  for (int s = 0; s <= t.count; ++s) t.slot[t.cost_row()][s] += rise * t.slot[t.phase1_row()][s];
}

struct PriceSweep {
  Tableau t;
  int j = 0;             // the ingredient whose price moves
  double per_price = 0;  // c/kg DM per $/t fresh
  std::vector<double> costs;
  PriceMap map;
  double at = 0;  // the price reached
};

// One crossing of the price map: the interval up to the next breakpoint (or `to`), then
// the pivot there; false when the map is complete.
bool price_step(PriceSweep& w, double to) {
  double rise = 0;
  const int entering = first_to_enter(w.t, rise);
  const double next = std::min(to, w.at + rise / w.per_price);
  const double cost = ration_cost(w.costs, w.t);
  const std::vector<double> mix = shares(w.t);
  const double share = mix[static_cast<size_t>(w.j - 1)] / 1000;
  add_interval(w.map, {w.at, next, cost, cost + (next - w.at) * w.per_price * share, mix, mix});
  if (next >= to || entering == 0) return false;
  move_costs(w.t, rise);
  w.costs[static_cast<size_t>(w.j)] = next * w.per_price;
  w.at = next;
  const int leaving = ratio_test(w.t, entering);
  if (leaving == 0) return false;
  pivot(w.t, leaving, entering, w.t.phase1_row());
  return ++w.map.pivots < kMaxPivots;
}

}  // namespace

PriceMap sweep_price(FormulationProblem p, const std::string& name, double from, double to) {
  if (!(from < to)) throw CommandFailure("--from must be below --to");
  PriceSweep w;
  w.j = ingredient_named(p, name);
  if (!(p.dry_matter[w.j] > 0)) throw CommandFailure(name + " has no dry matter, so its price makes no cost");
  w.per_price = 100.0 / p.dry_matter[w.j];
  w.map = {name, true, {}, false, 0};
  w.at = from;
  p.dm_cost[w.j] = static_cast<float>(from * w.per_price);
  if (!solved(p, w.t)) return w.map;
  set_cost_rates(w.t, w.j);
  w.costs = dm_costs(p);
  w.costs[static_cast<size_t>(w.j)] = from * w.per_price;
  while (price_step(w, to)) {
  }
  return w.map;
}

namespace {

// Tableau row and slack or surplus column of problem row r, and the sign that makes the
// column the change of the basic values per unit of the requirement.
struct MovingRow {
  int column = 0;
  double sign = 1;
};

MovingRow moving_row(const Tableau& t, int r) {
  if (r <= t.le) return {t.n + t.ge + 1 + r, 1};
  return {t.n + 1 + (r - t.le), -1};
}

double direction(const Tableau& t, const MovingRow& row, int i) {
  return row.sign * t.at(i, row.column);
}

// The basic row that reaches 0 first as the requirement rises, and the rise.
int first_to_leave(const Tableau& t, const MovingRow& row, double& rise) {
  int leaving = 0;
  rise = kNone;
  for (int i = 1; i <= t.m; ++i) {
    const double rate = direction(t, row, i);
    if (rate >= -kFlat) continue;
    const double step = std::max(0.0, t.slot[i][0]) / -rate;
    if (step < rise) {
      rise = step;
      leaving = i;
    }
  }
  return leaving;
}

// The dual ratio test on row i: the held column with a negative entry that keeps every
// reduced cost at 0 or above; 0 when there is none (no ration beyond).
int dual_entering(const Tableau& t, int i) {
  int entering = 0;
  double best = kNone;
  for (int s = 1; s <= t.count; ++s) {
    const double entry = t.slot[i][s];
    if (entry >= -kFlat) continue;
    const double ratio = std::max(0.0, t.slot[t.cost_row()][s]) / -entry;
    if (ratio < best) {
      best = ratio;
      entering = static_cast<int>(t.column_of[s]);
    }
  }
  return entering;
}

void move_requirement(Tableau& t, const MovingRow& row, double rise) {
  std::vector<double> change(static_cast<size_t>(t.m) + 1);
  for (int i = 1; i <= t.m; ++i) change[static_cast<size_t>(i)] = rise * direction(t, row, i);
  for (int i = 1; i <= t.m; ++i) t.slot[i][0] += change[static_cast<size_t>(i)];
}

struct RequirementSweep {
  Tableau t;
  MovingRow row;
  std::vector<double> costs;
  PriceMap map;
  double at = 0;  // the requirement reached
};

// One crossing: the interval up to the next breakpoint (or `to`), then the dual pivot
// there; false when the map is complete or no ration lies beyond.
bool requirement_step(RequirementSweep& w, double to) {
  double rise = 0;
  const int leaving = first_to_leave(w.t, w.row, rise);
  const double next = std::min(to, w.at + rise);
  const double cost = ration_cost(w.costs, w.t);
  const std::vector<double> mix = shares(w.t);
  move_requirement(w.t, w.row, next - w.at);
  add_interval(w.map, {w.at, next, cost, ration_cost(w.costs, w.t), mix, shares(w.t)});
  if (next >= to || leaving == 0) return false;
  w.t.slot[leaving][0] = 0;
  w.at = next;
  const int entering = dual_entering(w.t, leaving);
  w.map.infeasible_beyond = entering == 0;
  if (entering == 0) return false;
  pivot(w.t, leaving, entering, w.t.cost_row());
  return ++w.map.pivots < kMaxPivots;
}

}  // namespace

PriceMap sweep_requirement(FormulationProblem p, const std::string& label, double from, double to) {
  if (!(from < to)) throw CommandFailure("--from must be below --to");
  const int r = row_labelled(p, label);
  RequirementSweep w;
  w.map = {label, false, {}, false, 0};
  w.at = from;
  p.requirement[r] = static_cast<float>(from);
  if (!solved(p, w.t)) return w.map;
  w.row = moving_row(w.t, r);
  w.costs = dm_costs(p);
  while (requirement_step(w, to)) {
  }
  return w.map;
}

}  // namespace mixmate::cli
