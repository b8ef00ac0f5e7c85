// Cost ranges over the duals, the rows behind an infeasibility, what a row can reach and the
// smallest relaxation: each one more linear program on the same engine.
#include "formulation/ration_analysis.hpp"

#include <algorithm>
#include <cmath>

namespace mixmate::formulation {

namespace {

// A value within this much (relative to the size of the bound) stands at the bound: far
// above the engine's 1e-9 and far below any difference a ration shows.
constexpr double kAtBound = 1e-7;

// A cost change beyond any price (c/kg DM): a range that reaches it has no end on that side.
// Bounding t keeps the range program bounded, so it always has an optimum to certify.
constexpr double kFarCost = 1e4;

// Caps on the dual values of the range program, tried in turn: every column then has both
// bounds, so a basis is always dual feasible after bound flips. An answer with a dual at its
// cap might be narrower than the true range and is tried again with the next cap.
constexpr double kDualCaps[] = {1e4, 1e6, 1e8};

bool at(double value, double bound, double size = 1) {
  return std::isfinite(bound) &&
         std::fabs(value - bound) <= kAtBound * std::max({1.0, std::fabs(bound), size});
}

double row_size(const LinearProgram& lp, int r) {
  double size = 0;
  for (int c = 0; c < lp.columns; ++c) size = std::max(size, std::fabs(lp.at(r, c)));
  return size;
}

double activity(const LinearProgram& lp, int r, const std::vector<double>& x) {
  double sum = 0;
  for (int c = 0; c < lp.columns; ++c) sum += lp.at(r, c) * x[static_cast<size_t>(c)];
  return sum;
}

// The program over (y, t) whose points are the duals that prove x optimal for the cost of
// `column` moved by t: y signed by the rows x holds at a bound, every reduced cost signed by
// where x stands in its column's bounds. y is capped and t is the difference of two capped
// columns of one sign (t = t+ - t-), which the engine settles more surely than free columns;
// the last two columns are t+ and t-.
LinearProgram range_program(const LinearProgram& lp, const std::vector<double>& x, int column,
                            double cap) {
  LinearProgram dual;
  std::vector<std::vector<std::pair<int, double>>> parts(static_cast<size_t>(lp.rows));
  for (int r = 0; r < lp.rows; ++r) {
    const double a = activity(lp, r, x), size = row_size(lp, r);
    const bool low = at(a, lp.row_lower[r], size), high = at(a, lp.row_upper[r], size);
    if (low || high)
      parts[static_cast<size_t>(r)].emplace_back(dual.add_column(0, high ? -cap : 0, low ? cap : 0),
                                                 1);
  }
  const int t_up = dual.add_column(1, 0, kFarCost), t_down = dual.add_column(-1, 0, kFarCost);
  for (int c = 0; c < lp.columns; ++c) {
    const double xc = x[static_cast<size_t>(c)];
    const bool low = at(xc, lp.column_lower[c]), high = at(xc, lp.column_upper[c]);
    if (low && high) continue;  // a fixed column: any reduced cost
    std::vector<std::pair<int, double>> entries;
    for (int r = 0; r < lp.rows; ++r)
      if (lp.at(r, c) != 0)
        for (const auto& [y, sign] : parts[static_cast<size_t>(r)])
          entries.emplace_back(y, sign * lp.at(r, c));
    if (c == column) entries.emplace_back(t_up, -1), entries.emplace_back(t_down, 1);
    // reduced cost cost[c] + t - y.A[c] >= 0 at the lower bound, <= 0 at the upper, 0 between
    const double cost = lp.cost[c];
    dual.add_row(low ? -kNoBound : cost, high ? kNoBound : cost, entries);
  }
  return dual;
}

// One end of the range (direction 1: the lowest cost, -1: the highest): nothing for no end,
// or unsettled when no cap gives an answer that can be trusted.
struct RangeEnd {
  bool settled = false;
  std::optional<double> cost;
};

RangeEnd range_end(LinearProgram& dual, double direction, double cap, double cost) {
  const int t_up = dual.columns - 2, t_down = dual.columns - 1;
  dual.cost[t_up] = direction;
  dual.cost[t_down] = -direction;
  LpSolution s = solve_linear_program(dual);
  if (s.status == LpStatus::undecided) {
    LpOptions plain;
    plain.scale = false;
    s = solve_linear_program(dual, plain);
  }
  if (s.status != LpStatus::optimal) return {};
  for (int c = 0; c < t_up; ++c)
    if (std::fabs(s.x[static_cast<size_t>(c)]) >= cap * (1 - 1e-9)) return {};
  const double t = s.x[static_cast<size_t>(t_up)] - s.x[static_cast<size_t>(t_down)];
  if (std::fabs(t) >= kFarCost * (1 - 1e-9)) return {true, std::nullopt};  // no end this side
  return {true, cost + t};
}

}  // namespace

CostRange cost_range(const LinearProgram& lp, const std::vector<double>& x, int column) {
  CostRange range;
  for (const double direction : {1.0, -1.0}) {
    RangeEnd end;
    for (const double cap : kDualCaps) {
      LinearProgram dual = range_program(lp, x, column, cap);
      end = range_end(dual, direction, cap, lp.cost[column]);
      if (end.settled) break;
    }
    if (!end.settled) return {};
    (direction > 0 ? range.lowest : range.highest) = end.cost;
  }
  range.settled = true;
  return range;
}

std::vector<int> rows_at_fault(const LinearProgram& lp, const std::vector<double>& farkas) {
  double largest = 0;
  for (const double f : farkas) largest = std::max(largest, std::fabs(f));
  std::vector<int> rows;
  for (int r = 0; r < lp.rows && r < static_cast<int>(farkas.size()); ++r)
    if (std::fabs(farkas[static_cast<size_t>(r)]) > 1e-9 * largest) rows.push_back(r);
  return rows;
}

std::optional<double> reachable_activity(const LinearProgram& lp, int row, bool at_lower) {
  LinearProgram others = lp;
  others.row_lower[row] = -kNoBound;
  others.row_upper[row] = kNoBound;
  for (int c = 0; c < lp.columns; ++c) others.cost[c] = at_lower ? -lp.at(row, c) : lp.at(row, c);
  others.integer.clear();
  const LpSolution s = solve_linear_program(others);
  if (s.status != LpStatus::optimal) return std::nullopt;
  return at_lower ? -s.objective : s.objective;
}

std::optional<RelaxedBounds> smallest_relaxation(const LinearProgram& lp,
                                                 const std::vector<bool>& fixed) {
  LinearProgram elastic;
  for (int c = 0; c < lp.columns; ++c)
    elastic.add_column(0, lp.column_lower[c], lp.column_upper[c]);
  std::vector<int> up(static_cast<size_t>(lp.rows), -1), down(static_cast<size_t>(lp.rows), -1);
  for (int r = 0; r < lp.rows; ++r) {
    if (fixed[static_cast<size_t>(r)]) continue;
    if (std::isfinite(lp.row_lower[r]))
      up[static_cast<size_t>(r)] =
          elastic.add_column(1 / std::max(1.0, std::fabs(lp.row_lower[r])));
    if (std::isfinite(lp.row_upper[r]))
      down[static_cast<size_t>(r)] =
          elastic.add_column(1 / std::max(1.0, std::fabs(lp.row_upper[r])));
  }
  for (int r = 0; r < lp.rows; ++r) {
    std::vector<std::pair<int, double>> entries;
    for (int c = 0; c < lp.columns; ++c)
      if (lp.at(r, c) != 0) entries.emplace_back(c, lp.at(r, c));
    if (up[static_cast<size_t>(r)] >= 0) entries.emplace_back(up[static_cast<size_t>(r)], 1);
    if (down[static_cast<size_t>(r)] >= 0) entries.emplace_back(down[static_cast<size_t>(r)], -1);
    elastic.add_row(lp.row_lower[r], lp.row_upper[r], entries);
  }
  const LpSolution s = solve_linear_program(elastic);
  if (s.status != LpStatus::optimal) return std::nullopt;
  RelaxedBounds bounds{lp.row_lower, lp.row_upper, {s.x.begin(), s.x.begin() + lp.columns}};
  for (int r = 0; r < lp.rows; ++r) {
    const auto value = [&s](int column) {
      return column < 0 ? 0.0 : s.x[static_cast<size_t>(column)];
    };
    bounds.lower[static_cast<size_t>(r)] -= value(up[static_cast<size_t>(r)]);
    bounds.upper[static_cast<size_t>(r)] += value(down[static_cast<size_t>(r)]);
  }
  return bounds;
}

}  // namespace mixmate::formulation
