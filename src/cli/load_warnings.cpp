/*
 * Each warning is printed on a line of its own behind the name of the file it concerns, and
 * nothing is returned, so a caller cannot tell whether there were any.
 */
#include "cli/load_warnings.hpp"

#include "cli/output.hpp"
#include "formulation/problem_plausibility.hpp"

namespace mixmate::cli {

void warn_of(const std::string& file, const std::vector<std::string>& warnings) {
  for (const std::string& warning : warnings) print_error(file + ": warning: " + warning);
}

void warn_of_problem(const formulation::FormulationProblem& problem) {
  warn_of(problem.ingredient_file_name, formulation::ingredient_warnings(problem));
  warn_of(problem.requirement_file_name, formulation::requirement_warnings(problem));
}

}  // namespace mixmate::cli
