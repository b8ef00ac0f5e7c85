#include "cli/ration_report.hpp"

#include "cli/failure.hpp"
#include "cli/file_access.hpp"
#include "core/error_condition.hpp"
#include "formulation/problem_file.hpp"
#include "formulation/sensitivity.hpp"
#include "formulation/simplex.hpp"
#include "formulation/solution.hpp"

namespace mixmate::cli {

namespace {

using namespace formulation;

template <typename Read>
void read_into(const std::string& name, FormulationProblem& problem, Read read) {
  const std::string contents = read_input(name);
  try {
    read(contents, problem);
  } catch (const ErrorCondition& e) {
    const std::string reason(e.number() == error::input_past_end ? "the file ends too soon"
                                                                 : error_description(e.number()));
    throw CommandFailure(located(name, 0, reason));
  } catch (const ProblemRefused& refused) {
    throw CommandFailure(located(name, 0, refused.what()));
  }
}

void report_ingredients(const FormulationProblem& p, RationReport& r) {
  for (int j = 1; j <= p.ingredient_count; ++j) {
    IngredientFigures f;
    f.name = p.ingredient_name[j];
    f.dm_g_per_kg = p.dry_matter[j];
    f.price_fresh_per_tonne = p.dm_cost[j] * p.dry_matter[j] / 100;
    r.ingredients.push_back(f);
  }
}

void report_rows(const FormulationProblem& p, RationReport& r) {
  for (int row = 1; row <= p.le_row_count + p.ge_row_count; ++row)
    r.rows.push_back(
        {row, p.row_label[row], row_relation(p, row), p.requirement[row], {}, 0, false, false});
}

void report_mix(const FormulationProblem& p, const Tableau& t, const Solution& s, RationReport& r) {
  r.cost_per_kg_dm = s.minimum_dm_cost;
  r.cost_per_kg_fresh = s.minimum_dm_cost / s.fresh_per_dm;
  r.cost_per_head_per_day = s.minimum_dm_cost * p.dm_intake;
  r.fresh_kg_per_head_per_day = s.total_fresh_intake;
  for (int k = 1; k <= s.solution_count; ++k) {
    IngredientFigures& f = r.ingredients[static_cast<size_t>(s.solution_ingredient[k] - 1)];
    const double share = entry_share(t, s, k);
    f.used = true;
    f.share_g_per_kg_dm = share * 1000;
    f.share_g_per_kg_fresh = share / (f.dm_g_per_kg * s.fresh_per_dm) * 1000000;
    f.fresh_kg_per_head_per_day = s.fresh_amount[k];
  }
}

RowFigures* row_figures(RationReport& r, int row) {
  for (RowFigures& f : r.rows)
    if (f.row == row) return &f;
  return nullptr;
}

void report_sensitivity(const FormulationProblem& p, const Tableau& t, const Solution& s,
                        RationReport& r) {
  for (RowFigures& f : r.rows) f.supplied = row_content(p, t, s, f.row);
  for (const LabelledValue& v : constraining_components(p, t)) {
    if (RowFigures* f = row_figures(r, v.row)) {
      f->binding = true;
      f->shadow_cost = v.value;
    }
  }
  for (const LabelledValue& v : over_supplied_components(p, t))
    if (RowFigures* f = row_figures(r, v.row)) f->over_supplied = true;
}

}  // namespace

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

RationReport report_ration(const FormulationProblem& problem) {
  RationReport r;
  for (int line = 1; line <= kDescriptionLines; ++line)
    r.description[static_cast<size_t>(line - 1)] = problem.animal_description[line];
  r.dm_intake = problem.dm_intake;
  report_ingredients(problem, r);
  report_rows(problem, r);
  Tableau tableau;
  r.outcome = solve(problem, tableau);
  if (r.outcome != SolveOutcome::optimal) return r;
  Solution solution;
  try {
    collect_solution(problem, tableau, solution);
  } catch (const ErrorCondition&) {
    throw CommandFailure("the ration has no fresh weight: an ingredient in it has no dry matter",
                         exit_status::no_ration);
  }
  report_mix(problem, tableau, solution, r);
  report_sensitivity(problem, tableau, solution, r);
  return r;
}

}  // namespace mixmate::cli
