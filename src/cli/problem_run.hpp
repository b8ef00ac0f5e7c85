// The problem of an .NGR and a .req file, read and solved as blend solves it, for the
// commands that report on it.
#pragma once

#include <string>

#include "formulation/formulation_problem.hpp"
#include "formulation/formulation_result.hpp"

namespace mixmate::cli {

// Reads both files (a CommandFailure "FILE: reason" when one cannot make a problem) and
// builds the model.
formulation::FormulationProblem read_problem(const std::string& feeds, const std::string& needs);

// Solves the problem as blend does. Values beyond what the solver can handle, which blend
// reports in place of an answer, throw a CommandFailure with status 2 that names the largest;
// a ration with no fresh weight throws one with status 1. The result has no row ranges: no
// report of the command shows them.
formulation::FormulationResult solve_problem(const formulation::FormulationProblem& problem);

}  // namespace mixmate::cli
