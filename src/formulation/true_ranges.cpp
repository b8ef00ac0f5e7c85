// Cost and bound ranges over the face of an optimum. The solution stays a least-cost one at
// cost t of column j exactly when some dual y that keeps complementary slackness with it at
// every other column and every row prices column j at t; the set of those prices is an
// interval whose ends are the least and the greatest price over that face. The least cost
// moves by the slope per unit of a row's bound exactly where some solution meets the rows,
// with the bound moved, at no more than the line through the optimum with that slope.
#include "formulation/true_ranges.hpp"

#include <algorithm>
#include <cmath>

#include "formulation/range_check.hpp"

namespace mixmate::formulation {

namespace {

// Relative tolerances for a row at its bound and a column at its bound.
constexpr double kRowTolerance = 1e-7;
constexpr double kColumnTolerance = 1e-9;

// Ends farther than this many times the largest cost from the cost count as none.
constexpr double kFarthest = 1e6;

enum class RowPlace { inside, at_lower, at_upper, equation };

// A dual or reduced cost whose part of the cost is below this is 0.
constexpr double kDualTolerance = 1e-10;

double cost_magnitude(const LinearProgram& lp, const std::vector<double>& x) {
  double sum = 0;
  for (int c = 0; c < lp.columns; ++c) sum += std::fabs(lp.cost[c] * x[c]);
  return sum;
}

double cost_scale(const LinearProgram& lp) {
  double largest = 1e-300;
  for (double cost : lp.cost) largest = std::max(largest, std::fabs(cost));
  return largest;
}

double row_magnitude(const LinearProgram& lp, const std::vector<double>& x, int r) {
  double sum = 0;
  for (int c = 0; c < lp.columns; ++c) sum += std::fabs(lp.at(r, c) * x[c]);
  return sum;
}

bool near(double value, double bound, double scale, double tolerance) {
  return std::isfinite(bound) &&
         std::fabs(value - bound) <= tolerance * std::max({scale, std::fabs(bound), 1e-300});
}

RowPlace row_place(const LinearProgram& lp, const std::vector<double>& x, int r) {
  if (lp.row_lower[r] == lp.row_upper[r]) return RowPlace::equation;
  const double a = row_activity(lp, x, r);
  const double scale = row_magnitude(lp, x, r);
  if (near(a, lp.row_lower[r], scale, kRowTolerance)) return RowPlace::at_lower;
  if (near(a, lp.row_upper[r], scale, kRowTolerance)) return RowPlace::at_upper;
  return RowPlace::inside;
}

// The least (sense 1) or the greatest (sense -1) price the face gives column c: none when
// there is no such end; refused when it cannot be worked out.
struct FaceEnd {
  std::optional<double> value;
  std::string refused;
};

// The points the solution can move to while it meets the rows, column c moved by `step`
// (1: up, -1: down) and held there: active rows keep their side of the solution's activity,
// columns at a bound leave it only inward, the others (rows inside, columns between) are
// free, and fixed columns stay put. The move's cost is that of the other columns; the least
// of it, m, makes the solution a least-cost one for prices of c at or above -m (step 1) or
// at or below m (step -1): these are the directions of the dual program of the face of the
// duals, set on the program itself so that the optimum's basis starts their solve.
// `blocked` is set when a row that holds no other free column stops the move outright.
void move_of(LinearProgram& moved, const LinearProgram& lp, const std::vector<double>& x, int c,
             double step, bool& blocked) {
  blocked = false;
  std::vector<bool> kept(static_cast<size_t>(lp.columns), false);
  for (int k = 0; k < lp.columns; ++k) {
    double lower = x[k], upper = x[k];
    if (k != c && lp.column_lower[k] != lp.column_upper[k]) {
      kept[static_cast<size_t>(k)] = true;
      const ColumnPlace place = column_place(lp, x, k);
      if (place != ColumnPlace::at_lower) lower = -kNoBound;
      if (place != ColumnPlace::at_upper) upper = kNoBound;
    }
    if (k == c) lower = upper = x[k] + step;
    moved.column_lower[k] = lower;
    moved.column_upper[k] = upper;
  }
  for (int r = 0; r < lp.rows; ++r) {
    bool others = false;
    for (int k = 0; k < lp.columns && !others; ++k)
      others = kept[static_cast<size_t>(k)] && lp.at(r, k) != 0;
    const double shift = -step * lp.at(r, c);
    const RowPlace place = row_place(lp, x, r);
    double lower = -kNoBound, upper = kNoBound;
    if (place != RowPlace::inside && !others)
      blocked = blocked || (place == RowPlace::at_lower && shift > 0) ||
                (place == RowPlace::at_upper && shift < 0) ||
                (place == RowPlace::equation && shift != 0);
    if (place != RowPlace::inside && others) {
      const double activity = row_activity(lp, x, r);
      if (place != RowPlace::at_upper) lower = activity;
      if (place != RowPlace::at_lower) upper = activity;
    }
    moved.row_lower[r] = lower;
    moved.row_upper[r] = upper;
  }
}

// The end the least-cost move to `moved` gives column c: none when it lies too far out.
FaceEnd end_of_move(const LinearProgram& lp, const std::vector<double>& x, int c, double sense,
                    const std::vector<double>& moved) {
  double move_cost = 0;  // of the columns other than c
  for (int k = 0; k < lp.columns; ++k)
    if (k != c) move_cost += lp.cost[k] * (moved[k] - x[k]);
  const double end = -sense * move_cost;
  const double scale = std::max(std::fabs(lp.cost[c]), cost_scale(lp));
  if (std::fabs(end - lp.cost[c]) > kFarthest * scale) return {};
  return {end, {}};
}

// A finite end found here is only a candidate: the range's checks re-solve beside it, so the
// engine's optimum of the moves serves unchecked; any other ending of the engine is decided
// by a checked solve.
FaceEnd face_end(WarmResolver& solver, const std::vector<double>& x, int c, double sense) {
  // sense 1: the least price, from the moves up; sense -1: the greatest, from those down
  const LinearProgram& lp = solver.program();
  bool blocked = false;
  const auto move = [&](LinearProgram& moved) { move_of(moved, lp, x, c, sense, blocked); };
  const std::optional<std::vector<double>> point = solver.unchecked_point(move);
  if (blocked) return {};
  if (point) return end_of_move(lp, x, c, sense, *point);
  const LpSolution s = solver.solve(move);
  switch (s.status) {
    case LpStatus::optimal:
      return end_of_move(lp, x, c, sense, s.x);
    case LpStatus::infeasible:  // the column cannot move that way
      return {};
    case LpStatus::unbounded:
      return {std::nullopt, "the solution is not a least-cost one by its own rows"};
    case LpStatus::undecided:
      break;
  }
  return {std::nullopt, "the range could not be worked out: " + s.reason};
}

// Whether the duals of the resolver's start are the only ones that keep complementary
// slackness with x: x is the start's own vertex (to 1e-9), and every basic variable there
// lies clearly inside its bounds (a row without entries aside, whose dual prices nothing),
// so that only the non-basic ones touch a bound. The face of the duals is then that one
// point, and a column's price over it a single number.
constexpr double kClearlyInside = 1e-6;  // relative: far beyond the places' tolerances

bool clearly_inside(double value, double lower, double upper) {
  const double margin = kClearlyInside * std::max(1.0, std::fabs(value));
  return value - lower > margin && upper - value > margin;
}

bool empty_row(const LinearProgram& lp, int r) {
  for (int c = 0; c < lp.columns; ++c)
    if (lp.at(r, c) != 0) return false;
  return true;
}

bool duals_are_unique(WarmResolver& solver, const std::vector<double>& x) {
  const LpSolution& s = solver.start_solution();
  const LinearProgram& lp = solver.program();
  if (s.status != LpStatus::optimal || s.basis.empty()) return false;
  for (int c = 0; c < lp.columns; ++c) {
    if (std::fabs(x[c] - s.x[c]) > kColumnTolerance * std::max(1.0, std::fabs(s.x[c])))
      return false;
    const bool inside = clearly_inside(s.x[c], lp.column_lower[c], lp.column_upper[c]);
    if (inside != (s.basis.column_status[c] == BasisStatus::basic)) return false;
  }
  for (int r = 0; r < lp.rows; ++r) {
    const bool inside = clearly_inside(s.row_activity[r], lp.row_lower[r], lp.row_upper[r]);
    if (inside != (s.basis.row_status[r] == BasisStatus::basic) && !empty_row(lp, r)) return false;
  }
  return true;
}

// A price of column c that the start's basis gives: none when it lies too far out.
FaceEnd end_at(const LinearProgram& lp, int c, double end) {
  const double scale = std::max(std::fabs(lp.cost[c]), cost_scale(lp));
  if (!std::isfinite(end) || std::fabs(end - lp.cost[c]) > kFarthest * scale) return {};
  return {end, {}};
}

// The ends of column c's prices over the face of the duals. When the start's duals are the
// only ones that face is a single point, and the ends are where the start's basis stops
// pricing x optimal: for c at a bound, where its own reduced cost reaches 0; for c basic,
// where another variable's does. Otherwise each end is worked out over the face.
void price_ends(WarmResolver& solver, const std::vector<double>& x, int c, ColumnPlace place,
                FaceEnd& low, FaceEnd& high) {
  const LinearProgram& lp = solver.program();
  if (duals_are_unique(solver, x)) {
    const double own = lp.cost[c] - solver.start_solution().reduced_cost[c];
    if (place == ColumnPlace::at_lower) {
      low = end_at(lp, c, own);
      return;
    }
    if (place == ColumnPlace::at_upper) {
      high = end_at(lp, c, own);
      return;
    }
    if (const std::optional<BoundedSimplex::CostReach> reach = solver.basic_cost_reach(c)) {
      low = end_at(lp, c, lp.cost[c] + reach->down);
      high = end_at(lp, c, lp.cost[c] + reach->up);
      return;
    }
  }
  if (place != ColumnPlace::at_upper) low = face_end(solver, x, c, 1);
  if (place != ColumnPlace::at_lower) high = face_end(solver, x, c, -1);
}

// Whether no solution of the rows has column c above its lower bound.
bool cannot_rise(WarmResolver& solver, int c) {
  const LinearProgram& lp = solver.program();
  const LpSolution s = solver.solve([c](LinearProgram& most) {
    std::fill(most.cost.begin(), most.cost.end(), 0.0);
    most.cost[c] = -1;
  });
  return s.status == LpStatus::optimal &&
         -s.objective - lp.column_lower[c] <=
             kColumnTolerance * std::max(1.0, std::fabs(lp.column_lower[c]));
}

// The optimal face of the program without row r at the optimum's duals for the other rows
// and the columns: every other row whose dual is not 0 held at its active bound, every
// column whose reduced cost is not 0 held at its bound. Over it the least cost with row r's
// bound at b is on the line through the optimum with the slope of row r's dual, and off it
// it is above that line; its cost is `sense` times row r's content, kept within kFarthest
// times the row's scale of its value.
void row_face(LinearProgram& face, const LinearProgram& lp, const std::vector<double>& x,
              const LpDuals& duals, int r, double sense) {
  const double cost = std::max(cost_magnitude(lp, x), 1e-300);
  for (int i = 0; i < lp.rows; ++i) {
    if (i == r || lp.row_lower[i] == lp.row_upper[i]) continue;
    const double scale = std::max(row_magnitude(lp, x, i), 1e-300);
    if (std::fabs(duals.row_dual[i]) * scale <= kDualTolerance * cost) continue;
    const double bound = duals.row_dual[i] > 0 ? lp.row_lower[i] : lp.row_upper[i];
    if (std::isfinite(bound)) face.row_lower[i] = face.row_upper[i] = bound;
  }
  for (int c = 0; c < lp.columns; ++c) {
    const double scale = std::max(std::fabs(x[c]), 1.0);
    if (std::fabs(duals.reduced_cost[c]) * scale <= kDualTolerance * cost) continue;
    const double bound = duals.reduced_cost[c] > 0 ? lp.column_lower[c] : lp.column_upper[c];
    if (std::isfinite(bound)) face.column_lower[c] = face.column_upper[c] = bound;
  }
  const double value = row_activity(lp, x, r);
  double largest_entry = 0;
  double largest_value = 1;
  for (int c = 0; c < lp.columns; ++c) {
    largest_entry = std::max(largest_entry, std::fabs(lp.at(r, c)));
    largest_value = std::max(largest_value, std::fabs(x[c]));
  }
  const double reach = kFarthest * std::max({row_magnitude(lp, x, r), std::fabs(value),
                                             largest_entry * largest_value, 1e-300});
  face.row_lower[r] = value - reach;
  face.row_upper[r] = value + reach;
  for (int c = 0; c < lp.columns; ++c) face.cost[c] = sense * lp.at(r, c);
}

FaceEnd bound_end(WarmResolver& solver, const std::vector<double>& x, const LpDuals& duals, int r,
                  double sense) {
  const LinearProgram& lp = solver.program();
  double lowest = 0, highest = 0;  // of row r's content over the face
  const LpSolution s = solver.solve([&](LinearProgram& face) {
    row_face(face, lp, x, duals, r, sense);
    lowest = face.row_lower[r];
    highest = face.row_upper[r];
  });
  switch (s.status) {
    case LpStatus::optimal: {
      const double end = sense * s.objective;
      const double limit = sense > 0 ? lowest : highest;
      if (std::fabs(end - limit) <= 1e-9 * std::fabs(highest - lowest)) return {};
      return {end, {}};
    }
    case LpStatus::unbounded:
      return {std::nullopt, {}};
    case LpStatus::infeasible:
      return {std::nullopt, "the shadow cost does not hold at the row's own value"};
    case LpStatus::undecided:
      break;
  }
  return {std::nullopt, "the range could not be worked out: " + s.reason};
}

}  // namespace

double row_activity(const LinearProgram& lp, const std::vector<double>& x, int r) {
  double sum = 0;
  for (int c = 0; c < lp.columns; ++c) sum += lp.at(r, c) * x[c];
  return sum;
}

double objective_of(const LinearProgram& lp, const std::vector<double>& x) {
  double sum = 0;
  for (int c = 0; c < lp.columns; ++c) sum += lp.cost[c] * x[c];
  return sum;
}

ColumnPlace column_place(const LinearProgram& lp, const std::vector<double>& x, int c) {
  const double scale = std::max(1.0, std::fabs(x[c]));
  if (near(x[c], lp.column_lower[c], scale, kColumnTolerance)) return ColumnPlace::at_lower;
  if (near(x[c], lp.column_upper[c], scale, kColumnTolerance)) return ColumnPlace::at_upper;
  return ColumnPlace::between;
}

CostRange cost_range(const LinearProgram& lp, const std::vector<double>& x, int c,
                     const LpBasis& start) {
  WarmResolver solver(lp, start);
  return cost_range(solver, x, c);
}

CostRange cost_range(WarmResolver& solver, const std::vector<double>& x, int c) {
  const LinearProgram& lp = solver.program();
  CostRange range;
  range.place = column_place(lp, x, c);
  FaceEnd low;
  FaceEnd high;
  price_ends(solver, x, c, range.place, low, high);
  range.refused = !low.refused.empty() ? low.refused : high.refused;
  if (!range.refused.empty()) return range;
  range.lowest = low.value;
  range.highest = high.value;
  if (range.place == ColumnPlace::at_lower && !range.lowest) {
    range.never_enters = cannot_rise(solver, c);
    if (!range.never_enters) range.refused = "the break-even price could not be found";
    return range;
  }
  range.refused = check_cost_range(solver, x, c, range.lowest, range.highest);
  return range;
}

BoundRange bound_range(const LinearProgram& lp, const std::vector<double>& x, const LpDuals& duals,
                       int r, const LpBasis& start) {
  WarmResolver solver(lp, start);
  return bound_range(solver, x, duals, r);
}

BoundRange bound_range(WarmResolver& solver, const std::vector<double>& x, const LpDuals& duals,
                       int r) {
  const LinearProgram& lp = solver.program();
  BoundRange range;
  const double slope = duals.row_dual[r];
  const FaceEnd low = bound_end(solver, x, duals, r, 1);
  const FaceEnd high = bound_end(solver, x, duals, r, -1);
  range.refused = !low.refused.empty() ? low.refused : high.refused;
  if (!range.refused.empty()) return range;
  range.lowest = low.value;
  range.highest = high.value;
  // A row without a shadow cost need not be met exactly: below its least (above its most)
  // the same solution still meets it, at the same cost.
  if (slope == 0) {
    const RowPlace place = row_place(lp, x, r);
    if (place == RowPlace::at_lower || std::isinf(lp.row_upper[r])) range.lowest.reset();
    if (place == RowPlace::at_upper || std::isinf(lp.row_lower[r])) range.highest.reset();
  }
  range.refused = check_bound_range(solver, x, r, slope, range.lowest, range.highest);
  return range;
}

}  // namespace mixmate::formulation
