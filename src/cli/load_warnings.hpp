// Warnings of values no feed can have, on standard error as "mixmate: FILE: warning: ...",
// after a file is loaded; the command goes on as the programs do.
#pragma once

#include <string>
#include <vector>

#include "formulation/formulation_problem.hpp"

namespace mixmate::cli {

void warn_of(const std::string& file, const std::vector<std::string>& warnings);
// Those of a problem just read: its ingredients' and its requirements'.
void warn_of_problem(const formulation::FormulationProblem& problem);

}  // namespace mixmate::cli
