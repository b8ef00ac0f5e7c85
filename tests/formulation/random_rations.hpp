// Random linear programs shaped like ration files: feeds with bounds, shares summing to 1000
// g/kg DM, nutrient rows with minima, maxima and ranges, ratio rows, group rows and a fill
// row; optionally minimum practical levels and an at-most-K-feeds row over binary columns.
#pragma once

#include <random>

#include "formulation/linear_program.hpp"

namespace mixmate::testing {

struct RationShape {
  int feeds = 30;
  int nutrient_rows = 14;         // besides the shares, ratio, group and fill rows
  bool degenerate = false;        // duplicate feeds, zero costs, round numbers, limits met exactly
  bool large_magnitudes = false;  // rows and entries from 1e-30 to 1e30 beside ordinary values
  bool practical_levels = false;  // a binary per feed: x <= U z, x >= L z, sum z <= K
  int pens = 1;                   // > 1: that many rations in one program, linked by stock rows
};

formulation::LinearProgram random_ration_program(std::mt19937& rng, const RationShape& shape);

}  // namespace mixmate::testing
