// Loading a problem without a screen: each of its two files read by name from `files`, and
// both read and the model constructed in one call.
#pragma once

#include <string>

#include "core/files.hpp"
#include "formulation/formulation_problem.hpp"

namespace mixmate::formulation {

// Empties the problem and reads the chosen-ingredient file `file_name` into it; the name is
// kept as ingredient_file_name. A file that cannot be read throws ErrorCondition (53 when
// it is missing), one that makes no problem formats::FileRefused.
void load_ingredient_file(Files& files, const std::string& file_name, FormulationProblem& problem);

// Reads the requirement file `file_name` into the problem and keeps its name.
void load_requirement_file(Files& files, const std::string& file_name, FormulationProblem& problem);

// Both files read and the model constructed: the problem as the grid first shows it.
FormulationProblem load_problem_files(Files& files, const std::string& ingredient_file_name,
                                      const std::string& requirement_file_name);

}  // namespace mixmate::formulation
