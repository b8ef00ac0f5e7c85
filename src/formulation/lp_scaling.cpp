// Power-of-two geometric and equilibration scaling of a linear program.
#include "formulation/lp_scaling.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>

namespace mixmate::formulation {

namespace {

// The power of two nearest to `value` (> 0) on a log scale, kept well inside the double
// range; read off the bits of the double, since this runs for every row and column.
double power_of_two_near(double value) {
  if (!(value > 0) || !std::isfinite(value)) return 1;
  const auto bits = std::bit_cast<std::uint64_t>(value);
  int exponent = static_cast<int>((bits >> 52) & 0x7ff) - 1023;
  if (exponent == -1023) {  // subnormal
    int e = 0;
    const double fraction = std::frexp(value, &e);
    exponent = e - 1 + (fraction >= std::sqrt(0.5) ? 1 : 0);
  } else if ((bits & 0xfffffffffffffULL) >= 0x6a09e667f3bcdULL) {  // mantissa at least sqrt(2)
    ++exponent;
  }
  exponent = std::clamp(exponent, -1000, 1000);
  return std::bit_cast<double>(static_cast<std::uint64_t>(exponent + 1023) << 52);
}

constexpr int kGeometricPasses = 2;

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
  std::vector<Entry> entries;  // row by row
  std::vector<std::size_t> row_start(lp.rows + 1, 0);
  for (int r = 0; r < lp.rows; ++r) {
    for (int c = 0; c < lp.columns; ++c)
      if (const double a = std::fabs(lp.at(r, c)); a != 0) entries.push_back({r, c, a});
    row_start[r + 1] = entries.size();
  }
  std::vector<double> lo_col(lp.columns), hi_col(lp.columns);
  for (int pass = 0; pass < kGeometricPasses; ++pass) {
    // rows, then columns: 1 / sqrt(smallest * largest) of the scaled entries
    for (int r = 0; r < lp.rows; ++r) {
      double lo = kNoBound, hi = 0;
      for (std::size_t k = row_start[r]; k < row_start[r + 1]; ++k) {
        const double a = entries[k].size * s.column[entries[k].c];
        lo = std::min(lo, a);
        hi = std::max(hi, a);
      }
      if (hi > 0) s.row[r] = power_of_two_near(1 / std::sqrt(lo * hi));
    }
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
  s.cost = cost_factor(lp, s, enabled);
  return s;
}

double cost_factor(const LinearProgram& lp, const LpScaling& s, bool enabled) {
  if (!enabled || lp.rows == 0 || lp.columns == 0) return 1;
  double largest_cost = 0;
  for (int c = 0; c < lp.columns; ++c)
    if (std::isfinite(lp.cost[c]))
      largest_cost = std::max(largest_cost, std::fabs(lp.cost[c]) * s.column[c]);
  return largest_cost > 0 ? power_of_two_near(1 / largest_cost) : 1;
}

}  // namespace mixmate::formulation
