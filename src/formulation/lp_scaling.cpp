// Power-of-two geometric and equilibration scaling of a linear program.
#include "formulation/lp_scaling.hpp"

#include <algorithm>
#include <cmath>

namespace mixmate::formulation {

namespace {

// The power of two nearest to `value` (> 0), kept well inside the double range.
double power_of_two_near(double value) {
  if (!(value > 0) || !std::isfinite(value)) return 1;
  const int exponent = std::clamp(static_cast<int>(std::lround(std::log2(value))), -400, 400);
  return std::ldexp(1.0, exponent);
}

constexpr int kGeometricPasses = 4;

}  // namespace

LpScaling scale_factors(const LinearProgram& lp, bool enabled) {
  LpScaling s;
  s.row.assign(static_cast<std::size_t>(lp.rows), 1.0);
  s.column.assign(static_cast<std::size_t>(lp.columns), 1.0);
  if (!enabled || lp.rows == 0 || lp.columns == 0) return s;

  struct Entry {
    int r, c;
    double size;
  };
  std::vector<Entry> entries;
  for (int r = 0; r < lp.rows; ++r)
    for (int c = 0; c < lp.columns; ++c)
      if (const double a = std::fabs(lp.at(r, c)); a != 0) entries.push_back({r, c, a});
  std::vector<double> lo_row(lp.rows), hi_row(lp.rows), lo_col(lp.columns), hi_col(lp.columns);
  for (int pass = 0; pass < kGeometricPasses; ++pass) {
    // rows, then columns: 1 / sqrt(smallest * largest) of the scaled entries
    std::fill(lo_row.begin(), lo_row.end(), kNoBound);
    std::fill(hi_row.begin(), hi_row.end(), 0.0);
    for (const Entry& e : entries) {
      const double a = e.size * s.column[e.c];
      lo_row[e.r] = std::min(lo_row[e.r], a);
      hi_row[e.r] = std::max(hi_row[e.r], a);
    }
    for (int r = 0; r < lp.rows; ++r)
      if (hi_row[r] > 0) s.row[r] = power_of_two_near(1 / std::sqrt(lo_row[r] * hi_row[r]));
    std::fill(lo_col.begin(), lo_col.end(), kNoBound);
    std::fill(hi_col.begin(), hi_col.end(), 0.0);
    for (const Entry& e : entries) {
      const double a = e.size * s.row[e.r];
      lo_col[e.c] = std::min(lo_col[e.c], a);
      hi_col[e.c] = std::max(hi_col[e.c], a);
    }
    for (int c = 0; c < lp.columns; ++c)
      if (hi_col[c] > 0) s.column[c] = power_of_two_near(1 / std::sqrt(lo_col[c] * hi_col[c]));
  }
  // equilibrate the columns: largest entry of each near 1
  std::fill(hi_col.begin(), hi_col.end(), 0.0);
  for (const Entry& e : entries)
    hi_col[e.c] = std::max(hi_col[e.c], e.size * s.row[e.r] * s.column[e.c]);
  for (int c = 0; c < lp.columns; ++c)
    if (hi_col[c] > 0) s.column[c] *= power_of_two_near(1 / hi_col[c]);
  double largest_cost = 0;
  for (int c = 0; c < lp.columns; ++c)
    if (std::isfinite(lp.cost[c]))
      largest_cost = std::max(largest_cost, std::fabs(lp.cost[c]) * s.column[c]);
  if (largest_cost > 0) s.cost = power_of_two_near(1 / largest_cost);
  return s;
}

}  // namespace mixmate::formulation
