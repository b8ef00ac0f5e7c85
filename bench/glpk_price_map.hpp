// GLPK computing the same exact price map as the formulation library, for the benchmarks:
// ranging at each breakpoint and one warm re-solve per interval.
#pragma once

#include <glpk.h>

#include <vector>

namespace mixmate::bench {

struct GlpkInterval {
  double from = 0, to = 0;     // of the column's objective coefficient
  std::vector<double> shares;  // each column's value on the interval, 1-based
};

// The map of column `column`'s objective coefficient over [from, to]: a solve at `from`
// from the standard (all-slack) basis, then for each interval the coefficient's ranging
// (glp_analyze_coef) gives its end, and the coefficient set just past it is solved again from
// the last basis. Throws std::runtime_error when a solve is not optimal.
std::vector<GlpkInterval> glpk_price_map(glp_prob* lp, int column, double from, double to);

}  // namespace mixmate::bench
