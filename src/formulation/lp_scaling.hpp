// Power-of-two scale factors for the rows, the columns and the costs of a linear program, so
// that the scaled coefficients lie near 1 whatever the magnitudes in the data. Multiplying by
// a power of two is exact in binary, so scaling loses nothing.
#pragma once

#include <vector>

#include "formulation/linear_program.hpp"

namespace mixmate::formulation {

struct LpScaling {
  std::vector<double> row, column;  // scaled a(r,c) = row[r] * a(r,c) * column[c]
  double cost = 1;                  // scaled cost[c] = cost * cost[c] * column[c]
};

// Geometric mean scaling, a few passes over rows and columns, then equilibration so the
// largest entry of each column is in [1, 2); every factor rounded to a power of two.
// `enabled` false gives factors of 1 everywhere.
LpScaling scale_factors(const LinearProgram& lp, bool enabled);

// The power of two that brings the largest scaled cost of lp near 1 under the column factors
// of `s` (1 when scaling is off, or there is no row, column or cost): the cost factor of
// scale_factors, again for new costs of the same matrix.
double cost_factor(const LinearProgram& lp, const LpScaling& s, bool enabled);

}  // namespace mixmate::formulation
