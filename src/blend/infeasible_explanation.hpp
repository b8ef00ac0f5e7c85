// Why no ration can be formulated, in plain words with blend's row labels: the lines of the
// explanation, and rows 12 to 17 of the screen that reports no feasible solution.
#pragma once

#include <string>
#include <vector>

#include "blend/uses_formulation.hpp"
#include "formulation/formulation_problem.hpp"
#include "formulation/infeasibility.hpp"

namespace mixmate {
class Console;
}

namespace mixmate::blend {

inline constexpr int kExplanationRows = 6;  // rows 12 to 17, above the post-solve menu

// Every line of the explanation, each with its number, the most telling first: the row of
// the conflicting set that the smallest relaxation changes (else the one that falls
// shortest), the change that counts most, then the other rows of the set and the other
// changes, each by how far they fall short relative to the requirement. None when there is
// nothing to explain.
std::vector<std::string> explanation_lines(const FormulationProblem& p, const Infeasibility& why);

// The lines that fit rows 12 to 17: all of them when they fit, else the first five and how
// many more the printout holds.
std::vector<std::string> screen_lines(const std::vector<std::string>& lines);

// Writes the explanation of the problem on rows 12 to 17 in the normal colours.
void show_infeasible_explanation(Console& con, const FormulationProblem& p);

}  // namespace mixmate::blend
