/*
 * Carries a problem from two input files to a filled RationReport. read_problem reads the feeds
 * and the requirements into one FormulationProblem and builds its model. report_ration first lays
 * down an entry for each ingredient and row, then solves, and the later steps fill in those same
 * entries, so report_problem has to run before them. The tableau passed to formulate is handed on
 * to the price ranges, while an infeasible outcome goes to the explanation instead.
 */
#include "cli/ration_report.hpp"

#include "cli/failure.hpp"
#include "cli/file_access.hpp"
#include "core/error_condition.hpp"
#include "core/number_forms.hpp"
#include "formulation/formulate.hpp"
#include "formulation/infeasibility_text.hpp"
#include "formulation/problem_file.hpp"
#include "formulation/ranges.hpp"

namespace mixmate::cli {

namespace {

using namespace formulation;

template <typename Read>
void read_into(const std::string& name, FormulationProblem& problem, Read read) {
  const std::string contents = read_input(name);
  try {
    read(contents, problem);
  } catch (const FileRefused& refused) {
    throw CommandFailure(located(name, 0, refused.reason()));
  } catch (const ErrorCondition& e) {
    // Running out of input gets its own wording, because here it means a file that is cut short.
    const std::string reason(e.number() == error::input_past_end ? "the file ends too soon"
                                                                 : error_description(e.number()));
    throw CommandFailure(located(name, 0, reason));
  }
}

void report_problem(const FormulationProblem& p, RationReport& r) {
  for (int line = 1; line <= kDescriptionLines; ++line)
    r.description[static_cast<size_t>(line - 1)] = p.animal_description[line];
  r.dm_intake = p.dm_intake;
  for (int j = 1; j <= p.ingredient_count; ++j) {
    IngredientFigures f;
    f.name = p.ingredient_name[j];
    f.dm_g_per_kg = p.dry_matter[j];
    f.price_fresh_per_tonne = static_cast<float>(price_of(p, j, p.dm_cost[j]).fresh_cost);
    r.ingredients.push_back(f);
  }
  // The two kinds of row share one numbering: with 3 "<=" rows and 4 ">=" rows this takes rows 1
  // to 7. The values are given by position, so they must follow the order of the fields in
  // RowFigures.
  for (int row = 1; row <= p.le_row_count + p.ge_row_count; ++row)
    r.rows.push_back(
        {row, p.row_label[row], row_relation(p, row), p.requirement[row], {}, 0, false, false});
}

// Looks a row up by its problem number and gives null for one the report does not hold, which
// callers skip. The pointer is good only while r.rows does not grow.
RowFigures* row_figures(RationReport& r, int row) {
  for (RowFigures& f : r.rows)
    if (f.row == row) return &f;
  return nullptr;
}

void report_result(const FormulationResult& result, RationReport& r) {
  r.cost_per_kg_dm = result.minimum_dm_cost;
  r.cost_per_kg_fresh = result.minimum_fresh_cost;
  r.cost_per_head_per_day = result.daily_cost;
  r.fresh_kg_per_head_per_day = result.total_fresh_intake;
  for (const ResultEntry& e : result.entries) {
    // Ingredient 3 is at index 2, which holds because report_problem added all of them in file
    // order. Ingredients without an entry keep their zeros and stay unused.
    IngredientFigures& f = r.ingredients[static_cast<size_t>(e.ingredient - 1)];
    f.used = true;
    f.share_g_per_kg_dm = e.dm_proportion;
    f.share_g_per_kg_fresh = e.fresh_proportion;
    f.fresh_kg_per_head_per_day = e.fresh_amount;
  }
  for (const RowContent& c : result.row_contents)
    if (RowFigures* f = row_figures(r, c.row)) f->supplied = c.content;
  for (const LabelledValue& v : result.constraining) {
    if (RowFigures* f = row_figures(r, v.row)) {
      f->binding = true;
      f->shadow_cost = v.value;
    }
  }
  for (const LabelledValue& v : result.over_supplied)
    if (RowFigures* f = row_figures(r, v.row)) f->over_supplied = true;
}

// An empty price stays empty, so an open end of a range is not mistaken for a price of 0.
std::optional<double> fresh_cost(const std::optional<Price>& price) {
  return price ? std::optional<double>(price->fresh_cost) : std::nullopt;
}

void report_ranges(const FormulationProblem& p, const Tableau& t, RationReport& r) {
  for (const IngredientRange& range : price_ranges(p, t)) {
    IngredientFigures& f = r.ingredients[static_cast<size_t>(range.ingredient - 1)];
    // In the ration both ends of the range matter; outside it the lowest price is the break-even
    // and the highest is not used.
    if (range.in_ration)
      f.price_range_fresh_per_tonne = {fresh_cost(range.lowest), fresh_cost(range.highest)};
    else
      f.break_even_fresh_per_tonne = fresh_cost(range.lowest);
  }
}

void report_infeasibility(const FormulationProblem& p, RationReport& r) {
  const Infeasibility why = explain_infeasibility(p);
  if (!why.explained) return;  // the rows can all hold after all: nothing to explain
  r.explanation = explanation_lines(p, why);
  // Created before it is filled, so a report can tell an empty list from no explanation at all.
  r.conflict.emplace();
  for (const ConflictRow& c : why.conflict) r.conflict->push_back(c.label);
  // The conflict and the explanation are kept even when no relaxation was found.
  if (!why.relaxed) return;
  r.relaxation.emplace();
  for (const Relaxation& x : why.relaxation)
    r.relaxation->push_back({x.label, static_cast<float>(x.requirement), x.relaxed});
}

[[noreturn]] void refuse_out_of_range(const LargestValue& largest) {
  throw CommandFailure("values out of the range the solver can handle: largest value " +
                       number_digits(largest.value) + " (" + largest.place + ")");
}

}  // namespace

FormulationProblem read_problem(const std::string& feeds, const std::string& needs) {
  FormulationProblem problem;
  // The problem is reset before either reader fills it.
  discard_problem(problem);
  read_into(feeds, problem, read_ingredient_file);
  read_into(needs, problem, read_requirement_file);
  problem.ingredient_file_name = feeds;
  problem.requirement_file_name = needs;
  // Comes last because the model draws on both the feeds and the requirements.
  construct_model(problem);
  return problem;
}

RationReport report_ration(const FormulationProblem& problem) {
  RationReport r;
  report_problem(problem, r);
  Tableau tableau;
  std::optional<Formulation> formulation;
  try {
    formulation = formulate(problem, tableau);
  } catch (const ErrorCondition&) {
    // Any ErrorCondition from formulate is taken to mean this one case, and it leaves with the
    // no_ration status rather than the default.
    throw CommandFailure("the ration has no fresh weight: an ingredient in it has no dry matter",
                         exit_status::no_ration);
  }
  r.outcome = formulation->outcome;
  // Tested before the result is used, so figures from values beyond the solver's range are never
  // reported.
  if (formulation->out_of_range) refuse_out_of_range(*formulation->out_of_range);
  if (formulation->result) {
    report_result(*formulation->result, r);
    report_ranges(problem, tableau, r);
  }
  if (r.outcome == SolveOutcome::infeasible) report_infeasibility(problem, r);
  return r;
}

}  // namespace mixmate::cli
