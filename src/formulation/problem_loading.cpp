// Reading both files of a problem by name and constructing its model.
#include "formulation/problem_loading.hpp"

#include "core/files.hpp"
#include "formulation/problem_file.hpp"

namespace mixmate::formulation {

// Emptying comes first because building writes only some of the cells. It also drops any
// requirements already loaded, so this file must be read before the requirement file. The name is
// set last and is not recorded for a file that was refused.
void load_ingredient_file(Files& files, const std::string& file_name, FormulationProblem& problem) {
  discard_problem(problem);
  read_ingredient_file(files.read(file_name), problem);
  problem.ingredient_file_name = file_name;
}

void load_requirement_file(Files& files, const std::string& file_name,
                           FormulationProblem& problem) {
  read_requirement_file(files.read(file_name), problem);
  problem.requirement_file_name = file_name;
}

FormulationProblem load_problem_files(Files& files, const std::string& ingredient_file_name,
                                      const std::string& requirement_file_name) {
  FormulationProblem problem;
  load_ingredient_file(files, ingredient_file_name, problem);
  load_requirement_file(files, requirement_file_name, problem);
  // Comes last, when the rows and requirements of both files are in place.
  construct_model(problem);
  return problem;
}

}  // namespace mixmate::formulation
