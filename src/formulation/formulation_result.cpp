// Making the result of an optimal tableau: the listed entries with their dry and fresh
// shares and daily amounts, the costs, the sensitivity lists, the ranges and the row
// contents.
#include "formulation/formulation_result.hpp"

#include "core/error_condition.hpp"
#include "formats/dry_matter.hpp"
#include "formulation/problem_program.hpp"
#include "formulation/row_kinds.hpp"
#include "formulation/tableau.hpp"
#include "formulation/warm_resolve.hpp"

namespace mixmate::formulation {

namespace {

// The ingredients in the ration, in the ration's order, with fresh_per_dm: those of a listed
// share as entries, the smaller ones apart.
void list_entries(const FormulationProblem& problem, const RationSolution& solution,
                  FormulationResult& result) {
  // The order may name an ingredient that is basic at a share of zero, so membership in the ration
  // is decided here by the share. Ingredient numbers start at 1 and shares at 0, hence the j - 1.
  for (int j : solution.order) {
    const double exact = solution.shares[static_cast<size_t>(j - 1)];
    // Written as a negated comparison so that a NaN share is skipped too.
    if (!(exact > kNoShare)) continue;
    // The list is chosen by the double, not by this float: 0.0001 narrowed to float falls just
    // below kListedShare and would land among the unlisted.
    const float share = static_cast<float>(exact);
    // Tested only for ingredients with a share, so one without dry matter that stays out of the
    // ration does not stop the result.
    if (!(problem.dry_matter[j] > 0))
      throw ErrorCondition(error::division_by_zero, problem.ingredient_name[j]);
    result.fresh_per_dm += formats::fresh_weight_of(share, problem.dry_matter[j]);
    (exact < kListedShare ? result.unlisted : result.entries)
        .push_back({j, problem.ingredient_name[j], share, share * 1000, 0, 0});
  }
  // An empty ration ends here, before add_fresh_figures divides by this sum.
  if (!(result.fresh_per_dm > 0))
    throw ErrorCondition(error::division_by_zero, "no ingredient in the ration");
}

// Needs fresh_per_dm and minimum_dm_cost already set. Unlisted entries count too, so the totals
// cover the whole ration.
void add_fresh_figures(const FormulationProblem& problem, FormulationResult& result) {
  for (std::vector<ResultEntry>* list : {&result.entries, &result.unlisted}) {
    for (ResultEntry& entry : *list) {
      const float dry_matter = problem.dry_matter[entry.ingredient];
      // A share of 0.5 at 500 g/kg dry matter is 1 kg fresh; with fresh_per_dm at 1.5 that gives
      // 0.5 / (500 * 1.5) * 1000000, about 667 g/kg.
      entry.fresh_proportion = entry.dm_share / (dry_matter * result.fresh_per_dm) * 1000000;
      // The same share at an intake of 10 kg DM gives 0.5 / 500 * 10 * 1000 = 10 kg fresh a day.
      entry.fresh_amount = entry.dm_share / dry_matter * problem.dm_intake * 1000;
      result.total_fresh_intake = entry.fresh_amount + result.total_fresh_intake;
    }
  }
  result.minimum_fresh_cost = result.minimum_dm_cost / result.fresh_per_dm;
  result.daily_cost = result.minimum_dm_cost * problem.dm_intake;
}

// Adds onto the zero contents that add_problem_figures lays down; a second call without that reset
// would double them.
void add_row_contents(const FormulationProblem& problem, FormulationResult& result) {
  for (RowContent& row : result.row_contents)
    for (const std::vector<ResultEntry>* list : {&result.entries, &result.unlisted})
      for (const ResultEntry& entry : *list)
        row.content += entry.dm_share * problem.composition[row.row][entry.ingredient];
  for (const LabelledValue& binding : result.constraining) {
    // Relies on row_contents holding problem row r at index r - 1.
    RowContent& row = result.row_contents[static_cast<size_t>(binding.row - 1)];
    row.binding = true;
    row.shadow_cost = binding.value;
  }
  for (const LabelledValue& surplus : result.over_supplied)
    result.row_contents[static_cast<size_t>(surplus.row - 1)].over_supplied = true;
}

}  // namespace

RationSolution tableau_solution(const FormulationProblem& problem, const Tableau& tableau) {
  RationSolution s;
  s.shares = tableau_shares(problem, tableau);
  // Ingredient j has tableau column j + 1, hence the - 1. Walking the tableau rows gives the order
  // in which the entries are later listed.
  for (int i = 1; i <= tableau.m; ++i)
    if (tableau.is_ingredient_column(tableau.basis[i])) s.order.push_back(tableau.basis[i] - 1);
  // The cost row holds the cost with its sign reversed.
  s.cost = -tableau.at(tableau.cost_row(), tableau.rhs_column);
  s.duals = tableau_duals(problem, tableau);
  s.binding = tableau_binding_rows(problem, tableau);
  s.constraining = constraining_components(problem, tableau);
  s.over_supplied = over_supplied_components(problem, tableau);
  for (int i = 1; i <= tableau.m; ++i) {
    const int c = tableau.basis[i];
    if (tableau.is_ingredient_column(c)) s.certificate.basic_ingredients.push_back(c - 1);
  }
  // a row's surplus, slack or artificial in the basis (the all-zero "Excl" keeps its own)
  for (int r = 1; r <= problem.row_count; ++r)
    if (row_column_is_basic(problem, tableau, r)) s.certificate.basic_rows.push_back(r);
  return s;
}

FormulationResult make_result(const FormulationProblem& problem, const RationSolution& solution,
                              const ResultParts& parts) {
  FormulationResult result;
  list_entries(problem, solution, result);
  result.minimum_dm_cost = static_cast<float>(solution.cost);
  result.dm_intake = problem.dm_intake;
  // Must follow list_entries and the cost above, which supply its divisor and its prices.
  add_fresh_figures(problem, result);
  result.constraining = solution.constraining;
  result.over_supplied = solution.over_supplied;
  // Rebuilds row_contents, so it has to come before add_row_contents, which also reads the two
  // lists copied just above.
  add_problem_figures(problem, result);
  add_row_contents(problem, result);
  // Starts the solver from the basis of this optimum, so the ranges are worked out from the ration
  // being reported.
  const LpBasis basis = program_basis(problem, solution.certificate.basic_ingredients,
                                      solution.certificate.basic_rows);
  WarmResolver solver(program_of(problem), basis);  // one set-up for every range
  result.price_ranges = price_ranges(problem, solution.shares, solver);
  if (parts.row_ranges)
    result.row_ranges =
        row_ranges(problem, solution.shares, solution.duals, solution.binding, solver);
  result.outcome = SolveOutcome::optimal;
  result.certificate = solution.certificate;
  return result;
}

FormulationResult make_result(const FormulationProblem& problem, const Tableau& tableau,
                              const ResultParts& parts) {
  return make_result(problem, tableau_solution(problem, tableau), parts);
}

void add_problem_figures(const FormulationProblem& problem, FormulationResult& result) {
  result.dm_intake = problem.dm_intake;
  // Clearing first lets a repeated call replace the rows instead of appending to them.
  result.row_contents.clear();
  // Stops before the equality rows; pushing from row 1 upwards is what makes index r - 1 valid.
  for (int r = 1; r <= last_requirement_row(problem); ++r)
    result.row_contents.push_back(
        {r, problem.row_label[r], row_relation(problem, r), 0, problem.requirement[r]});
  result.ingredients.clear();
  for (int j = 1; j <= problem.ingredient_count; ++j) {
    const double fresh = formats::typed_fresh_price(problem.dm_cost[j], problem.dry_matter[j]);
    // The fresh price is kept twice: narrowed to float for the figures, and in full double
    // precision in the price.
    result.ingredients.push_back({problem.ingredient_name[j],
                                  problem.dry_matter[j],
                                  problem.dm_cost[j],
                                  static_cast<float>(fresh),
                                  {problem.dm_cost[j], fresh}});
  }
}

// The pointer leads into this result's own vectors, so it lasts only while the result lives and
// its lists are unchanged.
const ResultEntry* FormulationResult::entry_of(int ingredient) const {
  for (const std::vector<ResultEntry>* list : {&entries, &unlisted})
    for (const ResultEntry& entry : *list)
      if (entry.ingredient == ingredient) return &entry;
  return nullptr;
}

// False for an ingredient with a share under kListedShare, although entry_of still finds it.
bool FormulationResult::listed(int ingredient) const {
  for (const ResultEntry& entry : entries)
    if (entry.ingredient == ingredient) return true;
  return false;
}

}  // namespace mixmate::formulation
