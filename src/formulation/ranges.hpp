// What an optimal result tells beyond the mix: the price range of every ingredient over which
// the ration keeps its make-up (for an ingredient left out, the break-even price below which
// it comes in) and the range of every binding row over which its shadow cost holds. They are
// the true ranges of the ration, whatever basis the solve ended with, each end checked by
// re-solving beside it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formulation/formulation_problem.hpp"
#include "formulation/linear_program.hpp"

namespace mixmate::formulation {

struct Tableau;
class WarmResolver;

// One price in both units the user reads: c/kg of dry matter as blend holds costs, and
// $ per tonne of fresh weight as the database does (dm_cost x dry_matter / 100).
struct Price {
  double dm_cost = 0;     // c/kg DM
  double fresh_cost = 0;  // $/tonne fresh weight
};

Price price_of(const FormulationProblem& p, int j, double dm_cost);

// The ration stays a least-cost one while the price of an ingredient in it stays within
// [lowest, highest]; an absent end is unbounded. An ingredient out of the ration has highest
// absent and lowest its break-even price, the highest price at which it enters some
// least-cost ration; it has none when it can enter no ration at any price (never_enters).
// A range that could not be made sure of has neither end and says why in `refused`.
struct IngredientRange {
  int ingredient = 0;
  bool in_ration = false;  // a share above 0
  double share = 0;        // fraction of the ration dry matter
  Price price;
  std::optional<Price> lowest;
  std::optional<Price> highest;
  bool never_enters = false;
  std::string refused;
};

// An ingredient left out that would come in only at a price of 0 or below.
inline bool enters_at_no_positive_price(const IngredientRange& r) {
  return !r.in_ration && r.refused.empty() && !r.never_enters && r.lowest && r.lowest->dm_cost <= 0;
}

// A price range of an ingredient in the ration with a low end above 0; without one, any
// lower price keeps the ration.
inline bool has_positive_low_end(const IngredientRange& r) {
  return r.lowest && r.lowest->dm_cost > 0;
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
  std::string refused;                    // not empty: the range could not be made sure of, and why
};

// The shares of ingredients 1..n of an optimal ration, as shares[j - 1].
using Shares = std::vector<double>;

// Every ingredient 1..n, in ingredient order, for the optimal ration `shares`. The re-solves
// that find and check the ends start from `start`, the optimum's basis of program_of(p)
// (empty: from that of a first solve).
std::vector<IngredientRange> price_ranges(const FormulationProblem& p, const Shares& shares,
                                          const LpBasis& start = {});
// The same with the re-solves of `solver`, over program_of(p): one set-up for all the ranges.
std::vector<IngredientRange> price_ranges(const FormulationProblem& p, const Shares& shares,
                                          WarmResolver& solver);

// The optimal duals of the ration: row_dual[r - 1] the shadow cost of problem row r (c/kg
// DM per unit increase of its value), reduced_cost[j - 1] that of ingredient j.
struct RationDuals {
  std::vector<double> row_dual;
  std::vector<double> reduced_cost;
};

// The range of each binding problem row given, in the order given; solved as price_ranges.
std::vector<RowRange> row_ranges(const FormulationProblem& p, const Shares& shares,
                                 const RationDuals& duals, const std::vector<int>& binding,
                                 const LpBasis& start = {});
std::vector<RowRange> row_ranges(const FormulationProblem& p, const Shares& shares,
                                 const RationDuals& duals, const std::vector<int>& binding,
                                 WarmResolver& solver);

// The shares of an optimal tableau, the duals of its basis, and its binding rows: every "<="
// and ">=" row whose surplus or slack is out of the basis, in problem row order ("Tie" and
// "Excl" are not set by the user and not listed).
Shares tableau_shares(const FormulationProblem& p, const Tableau& t);
RationDuals tableau_duals(const FormulationProblem& p, const Tableau& t);
std::vector<int> tableau_binding_rows(const FormulationProblem& p, const Tableau& t);
// Whether problem row r's surplus or slack ("<=", ">=") or its artificial ("=") is basic.
bool row_column_is_basic(const FormulationProblem& p, const Tableau& t, int r);

}  // namespace mixmate::formulation
