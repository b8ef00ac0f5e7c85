// The solve with its check and result.
#include "formulation/formulate.hpp"

#include "formulation/infeasibility_text.hpp"
#include "formulation/simplex.hpp"
#include "formulation/tableau.hpp"

namespace mixmate::formulation {

FormulationResult formulate(const FormulationProblem& problem) {
  Tableau tableau;
  const SolveOutcome outcome = solve(problem, tableau);
  const bool holds = outcome == SolveOutcome::optimal && solution_holds(problem, tableau);
  FormulationResult result;
  if (holds) result = make_result(problem, tableau);
  result.outcome = outcome;
  if (outcome == SolveOutcome::optimal && !holds) result.out_of_range = largest_value(problem);
  if (!holds) add_problem_figures(problem, result);
  if (outcome == SolveOutcome::infeasible) {
    result.infeasibility = explain_infeasibility(problem);
    result.explanation = explanation_lines(problem, result.infeasibility);
  }
  return result;
}

}  // namespace mixmate::formulation
