// The solve with its check and result.
#include "formulation/formulate.hpp"

#include "formulation/simplex.hpp"

namespace mixmate::formulation {

Formulation formulate(const FormulationProblem& problem, Tableau& tableau) {
  Formulation formulation;
  formulation.outcome = solve(problem, tableau);
  if (formulation.outcome != SolveOutcome::optimal) return formulation;
  if (solution_holds(problem, tableau))
    formulation.result = make_result(problem, tableau);
  else
    formulation.out_of_range = largest_value(problem);
  return formulation;
}

}  // namespace mixmate::formulation
