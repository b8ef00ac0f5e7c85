// The solve with its check and result. Blend's simplex answers first; when its answer does
// not hold against the problem, or it finds no optimum, the general engine solves the
// problem scaled, and its answer comes with a certificate checked on the problem itself.
#include "formulation/formulate.hpp"

#include <cmath>

#include "formulation/infeasibility_text.hpp"
#include "formulation/linear_program.hpp"
#include "formulation/problem_program.hpp"
#include "formulation/row_kinds.hpp"
#include "formulation/simplex.hpp"
#include "formulation/tableau.hpp"

namespace mixmate::formulation {

namespace {

// A dual whose part of the cost is below this is round-off.
constexpr double kDualNoise = 1e-12;

// The engine's optimum in the form of a ration: ingredients in their order; a row whose
// activity is in the basis is over-supplied by its distance from its value, the others bind.
RationSolution engine_solution(const FormulationProblem& p, const LpSolution& s) {
  RationSolution r;
  r.shares = s.x;
  for (int j = 1; j <= p.ingredient_count; ++j) r.order.push_back(j);
  r.cost = s.objective;
  r.duals = {s.row_dual, s.reduced_cost};
  const double noise = kDualNoise * std::max(std::fabs(s.objective), 1e-300);
  std::vector<LabelledValue> at_least;
  std::vector<LabelledValue> at_most;
  for (int row = 1; row <= last_requirement_row(p); ++row) {
    const size_t k = static_cast<size_t>(row - 1);
    const bool basic = s.basis.empty()
                           ? std::fabs(s.row_dual[k]) * std::fabs(p.requirement[row]) <= noise
                           : s.basis.row_status[k] == BasisStatus::basic;
    if (basic) {
      r.over_supplied.push_back(
          {row, p.row_label[row],
           static_cast<float>(std::fabs(s.row_activity[k] - p.requirement[row]))});
      continue;
    }
    r.binding.push_back(row);
    if (std::fabs(s.row_dual[k]) * std::max(std::fabs(p.requirement[row]), 1.0f) <= noise) continue;
    (row_relation(p, row) == Relation::at_least ? at_least : at_most)
        .push_back({row, p.row_label[row], static_cast<float>(std::fabs(s.row_dual[k]))});
  }
  r.constraining = at_least;
  r.constraining.insert(r.constraining.end(), at_most.begin(), at_most.end());
  if (s.basis.empty()) return r;
  for (int j = 1; j <= p.ingredient_count; ++j)
    if (s.basis.column_status[static_cast<size_t>(j - 1)] == BasisStatus::basic)
      r.certificate.basic_ingredients.push_back(j);
  for (int row = 1; row <= p.row_count; ++row)
    if (s.basis.row_status[static_cast<size_t>(row - 1)] == BasisStatus::basic)
      r.certificate.basic_rows.push_back(row);
  return r;
}

// The multipliers with the round-off of the wrong sign taken out: one below 0 on a ">=" row,
// or above 0 on a "<=" row, would pair with a bound the row does not have.
std::vector<double> signed_farkas(const FormulationProblem& p, std::vector<double> farkas) {
  for (int r = 1; r <= p.row_count && r <= static_cast<int>(farkas.size()); ++r) {
    double& f = farkas[static_cast<size_t>(r - 1)];
    const Relation relation = row_relation(p, r);
    if ((relation == Relation::at_least && f < 0) || (relation == Relation::at_most && f > 0))
      f = 0;
  }
  return farkas;
}

}  // namespace

FormulationResult formulate(const FormulationProblem& problem, const ResultParts& parts) {
  Tableau tableau;
  const SolveOutcome seed = solve(problem, tableau);
  // Beyond realistic magnitudes the check's tolerance, relative to a row's largest term, can
  // hide errors in the smaller shares: such a problem is always solved again scaled.
  if (seed == SolveOutcome::optimal && solution_holds(problem, tableau, kShownTolerance) &&
      std::fabs(largest_value(problem).value) <= kLargestTableauValue)
    return make_result(problem, tableau, parts);
  const LpSolution s = solve_linear_program(program_of(problem));
  if (s.status == LpStatus::optimal)
    return make_result(problem, engine_solution(problem, s), parts);
  FormulationResult result;
  add_problem_figures(problem, result);
  if (s.status == LpStatus::infeasible) {
    result.outcome = SolveOutcome::infeasible;
    result.certificate.farkas = signed_farkas(problem, s.farkas);
    result.infeasibility = explain_infeasibility(problem);
    result.explanation = explanation_lines(problem, result.infeasibility);
    return result;
  }
  // Only a problem without "Tie" (never one read from files: their shares make up the whole
  // ration) can be unbounded: a checked ray, or the simplex's when nothing ties the shares.
  if (s.status == LpStatus::unbounded ||
      (seed == SolveOutcome::unbounded && problem.eq_row_count == 0)) {
    result.outcome = SolveOutcome::unbounded;
    return result;
  }
  // Neither solver can vouch for an answer: the values are beyond what they can handle.
  result.outcome = seed;
  result.out_of_range = largest_value(problem);
  return result;
}

}  // namespace mixmate::formulation
