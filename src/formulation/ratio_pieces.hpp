// The map of a ratio's limit on the linear program: the limit r is a coefficient of its row
// (numerator - r * denominator), so within one basis the shares and the least cost are ratios
// of two linear functions of r, and each piece ends exactly where one of them crosses a bound.
#pragma once

#include <vector>

#include "formulation/linear_program.hpp"
#include "formulation/sweep_map.hpp"

namespace mixmate::formulation {

// The ratio row `row` of `lp` with the feeds' numerator and denominator contents (the first
// columns of lp, one per feed).
struct SweptRatio {
  int row = -1;
  std::vector<double> numerator, denominator;
};

// Sets the ratio row's coefficients for the limit `r`.
void set_ratio(LinearProgram& lp, const SweptRatio& ratio, double r);

// How far above the solve's value r0 (of `lp`) its basis stays optimal: the least t >= 0 at
// which a basic share or row activity meets a bound, a dual or reduced cost changes sign, or
// the basis turns singular; none when it holds for every higher r. The cost on the way,
// C(r0 + t) = (cost0 + t * slope) / (1 - t * sigma) + fixed, is given for checking the points.
struct BasisReach {
  std::optional<double> t;
  double cost0 = 0, slope = 0, sigma = 0, fixed = 0;
  double cost_at(double t_) const { return (cost0 + t_ * slope) / (1 - t_ * sigma) + fixed; }
};
BasisReach basis_reach(const LinearProgram& lp, const LpSolution& solution,
                       const SweptRatio& ratio);

// Appends to `map` the pieces of [from, to] (from < to): on each the basis found just inside
// its start, its end where that basis stops, and kPointsPerPiece points solved from that
// basis, each checked against the cost the basis gives. A stretch without a ration ends
// where the ratio allows one again, found by bisection (to within kEndTolerance): the rations
// a minimum ratio allows only narrow as it rises and those a maximum allows only widen.
void map_ratio_pieces(LinearProgram lp, const SweptRatio& ratio, double from, double to,
                      size_t feeds, SweepMap& map);

}  // namespace mixmate::formulation
