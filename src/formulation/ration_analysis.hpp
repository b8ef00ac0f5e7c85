// Analyses of an infeasible linear program that the ration result reads: the rows at fault,
// what each can reach and the smallest relative relaxation.
#pragma once

#include <optional>
#include <vector>

#include "formulation/linear_program.hpp"

namespace mixmate::formulation {

// Rows that carry the proof of infeasibility (non-zero Farkas multipliers), in row order.
std::vector<int> rows_at_fault(const LinearProgram& lp, const std::vector<double>& farkas);

// The best activity row r can reach, in the direction of its violated bound (the highest
// for a lower bound), while the other rows hold; nothing when they cannot hold either.
std::optional<double> reachable_activity(const LinearProgram& lp, int row, bool at_lower);

// The least change of row bounds that lets the program hold, by the sum of each change over
// max(1, |bound|); rows in `fixed` never move. One entry per row: the new lower and upper
// bound (equal to the old when unmoved). Nothing when it cannot be found.
struct RelaxedBounds {
  std::vector<double> lower, upper;
  std::vector<double> x;  // a point that meets the relaxed rows
};
std::optional<RelaxedBounds> smallest_relaxation(const LinearProgram& lp,
                                                 const std::vector<bool>& fixed);

}  // namespace mixmate::formulation
