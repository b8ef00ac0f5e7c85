// The figures of an optimal solve, made once from the problem and the final tableau: every
// number the answers, the sensitivity screens, the printed report and the command line show.
#pragma once

#include <string>
#include <vector>

#include "formulation/binding_rows.hpp"
#include "formulation/formulation_problem.hpp"

namespace mixmate::formulation {

struct Tableau;

inline constexpr double kListedShare = 0.0001;  // a tenth of a g/kg: smaller shares are not listed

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

// The content of one "<=" or ">=" problem row in a mixture, beside its requirement.
struct RowContent {
  int row = 0;
  std::string label;
  Relation relation = Relation::at_least;
  float content = 0;  // the row's unit per kg of the mixture's dry matter
  float requirement = 0;
};

// An ingredient the ration was chosen from, with its cost on both bases.
struct IngredientCost {
  std::string name;
  float dm_cost = 0;            // c/kg of its dry matter
  float fresh_weight_cost = 0;  // $/tonne of fresh weight
};

struct FormulationResult {
  std::vector<ResultEntry> entries;          // shares of at least kListedShare
  float fresh_per_dm = 0;                    // kg fresh feed per kg ration DM
  float minimum_dm_cost = 0;                 // c/kg ration DM
  float minimum_fresh_cost = 0;              // c/kg fresh weight
  float daily_cost = 0;                      // c per animal per day
  float dm_intake = 0;                       // kg DM per animal per day
  float total_fresh_intake = 0;              // kg fresh per animal per day
  std::vector<LabelledValue> constraining;   // shadow costs, ">=" rows then "<=" rows
  std::vector<LabelledValue> over_supplied;  // surpluses, in tableau row order
  std::vector<RowContent> row_contents;      // every "<=" and ">=" row in problem order
  std::vector<IngredientCost> ingredients;   // all of them, in problem order
};

// The result of an optimal tableau. An ingredient in the ration without dry matter, or a
// ration of nothing, raises ErrorCondition 11.
FormulationResult make_result(const FormulationProblem& problem, const Tableau& tableau);

}  // namespace mixmate::formulation
