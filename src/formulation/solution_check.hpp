// The check of an optimal solve against the problem itself in double precision: values far
// out of scale can leave the tableau with an answer that is no solution, or not the least.
#pragma once

#include <string>

#include "formulation/formulation_problem.hpp"

namespace mixmate::formulation {

struct Tableau;

// Relative tolerance of the check. Sound solves of realistic problems stay within about
// 1E-6 (the solver's clean-up of small entries); the answers that values out of scale
// give miss by 1E-4 and more, which shows in the figures.
inline constexpr double kCheckTolerance = 1e-5;

// True when the shares of an optimal tableau are not negative, add up to 1 and meet every
// problem row (each within kCheckTolerance of the larger of its requirement and the sum of
// the magnitudes of its terms), when the minimum cost it holds is what the shares cost, and
// when the row prices of its basis prove that no mixture costs less.
bool solution_holds(const FormulationProblem& problem, const Tableau& tableau,
                    double tolerance = kCheckTolerance);

// The tolerance an answer is shown at: blend's simplex answer stands when it holds to this;
// else the scaled engine solves the problem again. Its figures are then right to the single
// precision they are shown in.
inline constexpr double kShownTolerance = 1e-7;

// The cost, coefficient or requirement of largest magnitude that the solve takes in, and
// where it stands: "DM cost of Hay", "ME of Hay" or "requirement of ME".
struct LargestValue {
  double value = 0;
  std::string place;
};
LargestValue largest_value(const FormulationProblem& problem);

// The largest cost, coefficient or requirement blend's simplex answers alone; beyond it an
// answer is taken only when the scaled engine confirms it.
inline constexpr double kLargestTableauValue = 1e5;

}  // namespace mixmate::formulation
