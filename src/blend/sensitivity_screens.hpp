// The two sensitivity screens of an optimal solve.
#pragma once

#include "blend/uses_formulation.hpp"

namespace mixmate {
class Console;
}

namespace mixmate::formulation {
struct FormulationResult;
}

namespace mixmate::blend {

// Screen 1: the constraining components, then the over-supplied ones. Screen 2: the
// approximate composition of the complete diet. Neither pauses nor clears at its end.
void show_constraining_components(Console& con, const FormulationResult& result);
void show_diet_composition(Console& con, const FormulationResult& result);

}  // namespace mixmate::blend
