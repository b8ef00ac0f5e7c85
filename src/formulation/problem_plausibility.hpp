// The loaded problem's values that no feed can have, and its requirements that no feed could
// supply, in the words of formats/plausible_values.hpp: what blend and the command warn of
// once both files are read.
#pragma once

#include <string>
#include <vector>

#include "formulation/formulation_problem.hpp"

namespace mixmate::formulation {

// Each ingredient's fat and nutrient values past their ceilings, as loaded (before any edit).
std::vector<std::string> ingredient_warnings(const FormulationProblem& problem);
// Each nutrient requirement past the ceiling of what any feed holds.
std::vector<std::string> requirement_warnings(const FormulationProblem& problem);

}  // namespace mixmate::formulation
