// What an optimal result tells beyond the mix, read from the final tableau: the price range
// of every ingredient over which the ration keeps its make-up (for an ingredient left out,
// the break-even price at which it would come in) and the range of every binding row over
// which its shadow cost holds.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formulation/formulation_problem.hpp"

namespace mixmate::formulation {

struct Tableau;

// One price in both units the user reads: c/kg of dry matter as blend holds costs, and
// $ per tonne of fresh weight as the database does (dm_cost x dry_matter / 100).
struct Price {
  double dm_cost = 0;     // c/kg DM
  double fresh_cost = 0;  // $/tonne fresh weight
};

Price price_of(const FormulationProblem& p, int j, double dm_cost);

// The ration keeps its make-up (the final basis stays optimal) while the ingredient's price
// stays within [lowest, highest]; an absent end is unbounded. An ingredient not in the basis
// has highest absent and lowest its break-even price: its price less its reduced cost.
// An ingredient in the basis at share 0 (a degenerate basis) gets the range of that basis.
struct IngredientRange {
  int ingredient = 0;
  bool in_ration = false;  // in the basis of the final tableau
  double share = 0;        // fraction of the ration dry matter
  Price price;
  std::optional<Price> lowest;
  std::optional<Price> highest;
};

// An ingredient left out that would come in only at a price of 0 or below.
inline bool enters_at_no_positive_price(const IngredientRange& r) {
  return !r.in_ration && r.lowest && r.lowest->dm_cost <= 0;
}

// A binding row: its surplus or slack is out of the basis, so the row holds exactly. Over
// [lowest, highest] of its value the final basis stays feasible and each unit of value moves
// the least cost by shadow_cost; the least cost at each finite end beside it.
struct RowRange {
  int row = 0;  // problem row
  std::string label;
  Relation relation = Relation::at_least;
  double value = 0;        // the requirement or limit, in the row's unit
  double shadow_cost = 0;  // c/kg DM per unit increase of the value (negative: it lowers the cost)
  std::optional<double> lowest;
  std::optional<double> highest;
  std::optional<double> cost_at_lowest;   // c/kg ration DM
  std::optional<double> cost_at_highest;  // c/kg ration DM
};

// Every ingredient 1..n, in ingredient order. The tableau is that of an optimal solve.
std::vector<IngredientRange> price_ranges(const FormulationProblem& p, const Tableau& t);

// Every binding "<=" and ">=" row, in problem row order ("Tie" and "Excl" are not set by
// the user and not listed). The tableau is that of an optimal solve.
std::vector<RowRange> row_ranges(const FormulationProblem& p, const Tableau& t);

}  // namespace mixmate::formulation
