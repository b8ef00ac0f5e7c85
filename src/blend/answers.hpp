// The two answer pages of an optimal solve and the pause between result pages.
#pragma once

#include "blend/uses_formulation.hpp"

namespace mixmate {
class Console;
}

namespace mixmate::formulation {
struct FormulationProblem;
struct FormulationResult;
}  // namespace mixmate::formulation

namespace mixmate::blend {

// The dry-matter page and the fresh-weight page, each ended by press_space_pause.
void show_answers(Console& con, const FormulationProblem& problem, const FormulationResult& result);

// " Press <SPACE> to continue " at (24, 40); keys typed ahead are discarded and only the
// space bar goes on.
void press_space_pause(Console& con);

}  // namespace mixmate::blend
