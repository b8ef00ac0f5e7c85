// Reading and solving the problem of two files for the commands.
#include "cli/problem_run.hpp"

#include "cli/failure.hpp"
#include "cli/file_access.hpp"
#include "core/error_condition.hpp"
#include "core/number_forms.hpp"
#include "formulation/formulate.hpp"
#include "formulation/problem_file.hpp"

namespace mixmate::cli {

namespace {

using namespace formulation;

// Calls one of the two file readers on the text of `name` and turns both kinds of error it can
// raise into a CommandFailure that names the file. read_input is called outside the try, so its
// own failures pass through as they are.
template <typename Read>
void read_into(const std::string& name, FormulationProblem& problem, Read read) {
  const std::string contents = read_input(name);
  try {
    read(contents, problem);
  } catch (const FileRefused& refused) {
    throw CommandFailure(located(name, 0, refused.reason()));
  } catch (const ErrorCondition& e) {
    const std::string reason(e.number() == error::input_past_end ? "the file ends too soon"
                                                                 : error_description(e.number()));
    throw CommandFailure(located(name, 0, reason));
  }
}

[[noreturn]] void refuse_out_of_range(const LargestValue& largest) {
  throw CommandFailure("values out of the range the solver can handle: largest value " +
                       number_digits(largest.value) + " (" + largest.place + ")");
}

}  // namespace

// Both readers fill the same problem, so the order counts: the requirement reader runs on a
// problem that already holds the ingredients, and construct_model runs once both are in. ration_of
// calls this only for its refusals and drops the result.
FormulationProblem read_problem(const std::string& feeds, const std::string& needs) {
  FormulationProblem problem;
  discard_problem(problem);
  read_into(feeds, problem, read_ingredient_file);
  read_into(needs, problem, read_requirement_file);
  problem.ingredient_file_name = feeds;
  problem.requirement_file_name = needs;
  construct_model(problem);
  return problem;
}

FormulationResult solve_problem(const FormulationProblem& problem) {
  FormulationResult result;
  try {
    // no report of the command shows the ranges of the binding rows
    result = formulate(problem, {.row_ranges = false});
  } catch (const ErrorCondition&) {
    throw CommandFailure("the ration has no fresh weight: an ingredient in it has no dry matter",
                         exit_status::no_ration);
  }
  // formulate reports values out of range in the result and not by throwing, so this check must
  // come before the result is handed on.
  if (result.out_of_range) refuse_out_of_range(*result.out_of_range);
  return result;
}

}  // namespace mixmate::cli
