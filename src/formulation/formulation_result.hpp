// The figures of a solve, made once from the problem and the final tableau: every number the
// answers, the sensitivity screens, the printed report and the command line show, the price
// and row ranges of an optimum and the explanation of a problem no mixture meets.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formulation/binding_rows.hpp"
#include "formulation/formulation_problem.hpp"
#include "formulation/infeasibility.hpp"
#include "formulation/ranges.hpp"
#include "formulation/solution_check.hpp"
#include "formulation/solve_outcome.hpp"

namespace mixmate::formulation {

struct Tableau;

inline constexpr double kListedShare = 0.0001;  // a tenth of a g/kg: smaller shares are not listed
inline constexpr double kNoShare = 1e-9;  // the solver's round-off: a share at or below is none

// One ingredient of the ration. Entries stand in the order of the tableau rows in which
// their ingredients are basic; entry k of the screens is entries[k - 1].
struct ResultEntry {
  int ingredient = 0;  // its number in the problem
  std::string name;
  float dm_share = 0;          // fraction of the ration dry matter
  float dm_proportion = 0;     // g/kg of ration dry matter
  float fresh_proportion = 0;  // g/kg of fresh feed
  float fresh_amount = 0;      // kg fresh per animal per day
};

// One "<=" or ">=" problem row: its requirement and, with a ration, its content in the
// mixture and whether it binds (with its shadow cost) or is over-supplied.
struct RowContent {
  int row = 0;
  std::string label;
  Relation relation = Relation::at_least;
  float content = 0;  // the row's unit per kg of the mixture's dry matter
  float requirement = 0;
  bool binding = false;
  float shadow_cost = 0;  // as the constraining list gives it; 0 when not binding
  bool over_supplied = false;
};

// An ingredient the ration was chosen from, with its cost on both bases.
struct IngredientCost {
  std::string name;
  float dry_matter = 0;         // g/kg fresh weight
  float dm_cost = 0;            // c/kg of its dry matter
  float fresh_weight_cost = 0;  // $/tonne of fresh weight
  Price price;                  // the same price in double precision
};

// What proves a result, for a third party to check: an optimum's basis (its ingredients and
// the problem rows whose surplus or slack is in it, each 1-based), from which the shares
// and the duals follow exactly; an infeasible problem's Farkas multipliers, one per problem
// row (the signs of LpSolution::farkas).
struct Certificate {
  std::vector<int> basic_ingredients;
  std::vector<int> basic_rows;
  std::vector<double> farkas;
};

struct FormulationResult {
  SolveOutcome outcome = SolveOutcome::infeasible;
  Certificate certificate;
  // An optimum that does not hold against the problem: its values are beyond what the
  // solver can handle, and the largest is named in place of a ration.
  std::optional<LargestValue> out_of_range;

  // The ration, when has_ration().
  std::vector<ResultEntry> entries;  // shares of at least kListedShare
  // Shares above 0 but under kListedShare: part of every figure, too small to weigh, and
  // not listed on the screens or in the printout.
  std::vector<ResultEntry> unlisted;
  float fresh_per_dm = 0;                     // kg fresh feed per kg ration DM
  float minimum_dm_cost = 0;                  // c/kg ration DM
  float minimum_fresh_cost = 0;               // c/kg fresh weight
  float daily_cost = 0;                       // c per animal per day
  float dm_intake = 0;                        // kg DM per animal per day
  float total_fresh_intake = 0;               // kg fresh per animal per day
  std::vector<LabelledValue> constraining;    // shadow costs, ">=" rows then "<=" rows
  std::vector<LabelledValue> over_supplied;   // surpluses, in tableau row order
  std::vector<IngredientRange> price_ranges;  // every ingredient, in problem order
  std::vector<RowRange> row_ranges;           // the binding rows, in problem order

  // After every solve: row_contents[r - 1] is problem row r, for every "<=" and ">=" row
  // (contents and shadow costs 0 without a ration); every ingredient in problem order.
  std::vector<RowContent> row_contents;
  std::vector<IngredientCost> ingredients;

  // An infeasible outcome: why, and the lines that say it (none when it cannot be told).
  Infeasibility infeasibility;
  std::vector<std::string> explanation;

  bool has_ration() const { return outcome == SolveOutcome::optimal && !out_of_range; }
  // The entry of ingredient j (1..n), listed or not, or none when it is not in the ration.
  const ResultEntry* entry_of(int ingredient) const;
  bool listed(int ingredient) const;
};

// An optimal ration as a solver gives it: the shares (shares[j - 1] of ingredient j), the
// order in which the ration lists its ingredients, the least cost, the duals, the binding
// rows (problem rows, in problem order) and the lists of the sensitivity screens.
struct RationSolution {
  Shares shares;
  std::vector<int> order;  // ingredients
  double cost = 0;         // c/kg ration DM
  RationDuals duals;
  std::vector<int> binding;
  std::vector<LabelledValue> constraining;
  std::vector<LabelledValue> over_supplied;
  Certificate certificate;
};

RationSolution tableau_solution(const FormulationProblem& problem, const Tableau& tableau);

// What a result works out beyond the ration and its figures: the ranges of the binding rows
// can be left out by a caller that shows none of them (row_ranges then stays empty).
struct ResultParts {
  bool row_ranges = true;
};

// The result of an optimal ration. An ingredient in the ration without dry matter, or a
// ration of nothing, raises ErrorCondition 11.
FormulationResult make_result(const FormulationProblem& problem, const RationSolution& solution,
                              const ResultParts& parts = {});
FormulationResult make_result(const FormulationProblem& problem, const Tableau& tableau,
                              const ResultParts& parts = {});

// The figures every result holds whatever the outcome: the rows with their requirements and
// the ingredients with their costs.
void add_problem_figures(const FormulationProblem& problem, FormulationResult& result);

}  // namespace mixmate::formulation
