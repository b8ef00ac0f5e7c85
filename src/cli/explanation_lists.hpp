// Why a problem has no ration, for the shell: three lists (the rows that clash, the best the
// feeds reach for each, the least change that allows a ration), each item filled at blanks
// into the width of the terminal.
#pragma once

#include <cstddef>
#include <string>

#include "formulation/formulation_problem.hpp"
#include "formulation/infeasibility.hpp"

namespace mixmate::cli {

// The lists as lines of at most `width` characters (a word longer than that stands alone);
// an item that runs on continues four columns in. Nothing when there is nothing to explain.
std::string explanation_lists(const formulation::FormulationProblem& p,
                              const formulation::Infeasibility& why, size_t width);

// The columns of the terminal standard output goes to; 80 when it is not a terminal.
size_t output_width();

}  // namespace mixmate::cli
