// Why no ration can be formulated, on rows 12 to 17 of the screen that reports no feasible
// solution; the lines of the explanation come from the formulation library.
#pragma once

#include <string>
#include <vector>

#include "blend/uses_formulation.hpp"
#include "formulation/formulation_result.hpp"

namespace mixmate {
class Console;
}

namespace mixmate::blend {

inline constexpr int kExplanationRows = 6;  // rows 12 to 17, above the post-solve menu

// The lines that fit rows 12 to 17: all of them when they fit, else the first five and how
// many more the printout holds.
std::vector<std::string> screen_lines(const std::vector<std::string>& lines);

// Writes the explanation of an infeasible result on rows 12 to 17 in the normal colours.
void show_infeasible_explanation(Console& con, const FormulationResult& result);

}  // namespace mixmate::blend
