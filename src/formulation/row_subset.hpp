// Problems over the same ingredients that keep only some of the rows, solved by the scaled
// engine with checked certificates: whether the rows can hold together, and the best content
// of a row while they hold.
#pragma once

#include <optional>
#include <vector>

#include "formulation/formulation_problem.hpp"

namespace mixmate::formulation {

// The problem with the given requirement rows (problem row numbers, in any order) and "Tie";
// "Excl" holds nothing and is left out. A row whose requirement is below 0 is multiplied by
// -1 and its relation turned, so that every right-hand side is 0 or above.
FormulationProblem problem_with_rows(const FormulationProblem& p, const std::vector<int>& rows);

// Whether some mixture meets every given row. A question the engine cannot settle counts as
// a yes: the callers then keep a row they could perhaps have dropped.
bool rows_can_hold(const FormulationProblem& p, const std::vector<int>& rows);

// Whether some mixture meets every given row, as the engine proves it (a ration, or Farkas
// multipliers); none when it cannot settle the question.
std::optional<bool> rows_proven_to_hold(const FormulationProblem& p, const std::vector<int>& rows);

// The highest content of a ">=" row (the lowest of a "<=" row) in a mixture that meets the
// rows `others`; none when no mixture meets them or the cycling guard stops the solve.
std::optional<double> best_content(const FormulationProblem& p, const std::vector<int>& others,
                                   int row);

}  // namespace mixmate::formulation
