// The rows behind an infeasibility, what a row can reach and the smallest relaxation: each
// one more linear program on the same engine.
#include "formulation/ration_analysis.hpp"

#include <algorithm>
#include <cmath>

namespace mixmate::formulation {

// The cut is relative to the largest multiplier, so scaling the whole certificate leaves the
// answer unchanged: with a largest of 2, entries above 2e-9 count. An empty or all-zero
// certificate gives no rows, because the comparison is strict.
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
  // The solver minimises, so the highest activity comes from minimising its negative: a row that
  // can reach 950 gives an objective of -950, and the return turns the sign back.
  for (int c = 0; c < lp.columns; ++c) others.cost[c] = at_lower ? -lp.at(row, c) : lp.at(row, c);
  others.integer.clear();
  const LpSolution s = solve_linear_program(others);
  if (s.status != LpStatus::optimal) return std::nullopt;
  return at_lower ? -s.objective : s.objective;
}

std::optional<RelaxedBounds> smallest_relaxation(const LinearProgram& lp,
                                                 const std::vector<bool>& fixed) {
  LinearProgram elastic;
  // The original columns go in first and at zero cost, so column c keeps its index and only the
  // shifts of bounds are priced.
  for (int c = 0; c < lp.columns; ++c)
    elastic.add_column(0, lp.column_lower[c], lp.column_upper[c]);
  // Column numbers of each row's shifts; -1 marks a side that has none, because the row is fixed
  // or the bound is infinite.
  std::vector<int> up(static_cast<size_t>(lp.rows), -1), down(static_cast<size_t>(lp.rows), -1);
  for (int r = 0; r < lp.rows; ++r) {
    if (fixed[static_cast<size_t>(r)]) continue;
    // Moving a bound of 160 by 16 costs 16/160 = 0.1, while a bound of 0 costs 1 per unit.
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
    // The first shift adds to the activity and the second takes away: a row that reaches 150
    // against a minimum of 160 holds with a shift of 10, and its lower bound then becomes 150
    // below.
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
