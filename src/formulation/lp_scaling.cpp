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

constexpr int kGeometricPasses = 6;

}  // namespace

LpScaling scale_factors(const LinearProgram& lp, bool enabled) {
  LpScaling s;
  s.row.assign(static_cast<std::size_t>(lp.rows), 1.0);
  s.column.assign(static_cast<std::size_t>(lp.columns), 1.0);
  if (!enabled || lp.rows == 0 || lp.columns == 0) return s;

  std::vector<double> low(static_cast<std::size_t>(std::max(lp.rows, lp.columns)));
  std::vector<double> high(low.size());
  for (int pass = 0; pass < kGeometricPasses; ++pass) {
    // rows: 1 / sqrt(smallest * largest) of the scaled entries
    for (int r = 0; r < lp.rows; ++r) {
      double lo = kNoBound, hi = 0;
      for (int c = 0; c < lp.columns; ++c) {
        const double a = std::fabs(lp.at(r, c)) * s.column[c];
        if (a == 0) continue;
        lo = std::min(lo, a);
        hi = std::max(hi, a);
      }
      if (hi > 0) s.row[r] = power_of_two_near(1 / std::sqrt(lo * hi));
    }
    for (int c = 0; c < lp.columns; ++c) {
      double lo = kNoBound, hi = 0;
      for (int r = 0; r < lp.rows; ++r) {
        const double a = std::fabs(lp.at(r, c)) * s.row[r];
        if (a == 0) continue;
        lo = std::min(lo, a);
        hi = std::max(hi, a);
      }
      if (hi > 0) s.column[c] = power_of_two_near(1 / std::sqrt(lo * hi));
    }
  }
  // equilibrate the columns: largest entry of each near 1
  for (int c = 0; c < lp.columns; ++c) {
    double hi = 0;
    for (int r = 0; r < lp.rows; ++r) hi = std::max(hi, std::fabs(lp.at(r, c)) * s.row[r]);
    if (hi > 0) s.column[c] *= power_of_two_near(1 / (hi * s.column[c]));
  }
  double largest_cost = 0;
  for (int c = 0; c < lp.columns; ++c)
    if (std::isfinite(lp.cost[c]))
      largest_cost = std::max(largest_cost, std::fabs(lp.cost[c]) * s.column[c]);
  if (largest_cost > 0) s.cost = power_of_two_near(1 / largest_cost);
  return s;
}

}  // namespace mixmate::formulation
