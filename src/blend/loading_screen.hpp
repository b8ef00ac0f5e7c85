// Loading a problem: the title, the listings of both kinds of file, the prompts with their
// default extension, the reading of both files and the recoveries from a bad file.
#pragma once

#include "blend/uses_formulation.hpp"

namespace mixmate {
class Console;
}

namespace mixmate::formulation {
struct FormulationProblem;
}

namespace mixmate::blend {

// From the cleared screen to a problem read from both files and constructed. With no file of
// a kind in the directory it says so and hands over to hub.
void load_problem(Console& con, FormulationProblem& problem);

}  // namespace mixmate::blend
