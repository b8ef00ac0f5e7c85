// The check of an optimal solve against the problem's own rows in double precision: values
// far out of scale can leave the tableau with an answer that is no solution at all.
#pragma once

#include <string>

#include "formulation/formulation_problem.hpp"

namespace mixmate::formulation {

struct Tableau;

// Relative tolerance of the check: far above the rounding of a sound solve (about 1E-12),
// far below what a shown figure can reveal.
inline constexpr double kCheckTolerance = 1e-6;

// True when the shares of an optimal tableau are not negative, add up to 1 and meet every
// problem row, each within kCheckTolerance of the larger of its requirement and the sum
// of the magnitudes of its terms.
bool solution_meets_rows(const FormulationProblem& problem, const Tableau& tableau);

// The cost, coefficient or requirement of largest magnitude that the solve takes in, and
// where it stands: "DM cost of Hay", "ME of Hay" or "requirement of ME".
struct LargestValue {
  double value = 0;
  std::string place;
};
LargestValue largest_value(const FormulationProblem& problem);

}  // namespace mixmate::formulation
