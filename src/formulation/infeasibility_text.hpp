// Why no ration can be formulated, in plain words with the problem's row labels: the lines
// that blend's screen and printout and the command line show.
#pragma once

#include <string>
#include <vector>

#include "formulation/formulation_problem.hpp"
#include "formulation/infeasibility.hpp"

namespace mixmate::formulation {

// Every line of the explanation, each with its number and at most `width` characters (broken
// at blanks), the most telling first: the row of the conflicting set that the smallest
// relaxation changes (else the one that falls shortest), the change that counts most, then
// the other rows of the set and the other changes, each by how far they fall short relative
// to the requirement. None when there is nothing to explain.
inline constexpr size_t kScreenLineWidth = 79;
std::vector<std::string> explanation_lines(const FormulationProblem& p, const Infeasibility& why,
                                           size_t width = kScreenLineWidth);

}  // namespace mixmate::formulation
