// Price and row ranges from the final tableau. Ranging a price moves the reduced costs of
// the columns out of the basis; ranging a row's value moves the right-hand sides.
#include "formulation/ranges.hpp"

#include <algorithm>
#include <limits>

#include "formats/dry_matter.hpp"
#include "formulation/row_kinds.hpp"
#include "formulation/tableau.hpp"

namespace mixmate::formulation {

namespace {

constexpr double kUnbounded = std::numeric_limits<double>::infinity();

std::optional<double> finite(double value) {
  if (value == kUnbounded || value == -kUnbounded) return std::nullopt;
  return value;
}

int basic_row_of(const Tableau& t, int c) {
  for (int i = 1; i <= t.m; ++i)
    if (t.basis[i] == c) return i;
  return 0;
}

// The widest [down, up] change of the price of the column basic in row i that keeps every
// reduced cost of the columns out of the basis at 0 or above: a column k whose entry in row i
// is a changes its reduced cost d to d - change x a.
void cost_change_limits(const Tableau& t, int i, double& down, double& up) {
  down = -kUnbounded;
  up = kUnbounded;
  for (int k = 2; k <= t.last_non_artificial_column(); ++k) {
    const double a = t.at(i, k);
    if (a == 0 || basic_row_of(t, k) != 0) continue;
    const double limit = t.at(t.cost_row(), k) / a;
    if (a > 0) up = std::min(up, limit);
    if (a < 0) down = std::max(down, limit);
  }
}

IngredientRange range_of(const FormulationProblem& p, const Tableau& t, int j) {
  IngredientRange r{j, false, 0, price_of(p, j, p.dm_cost[j]), std::nullopt, std::nullopt};
  const int i = basic_row_of(t, j + 1);
  if (i == 0) {
    r.lowest = price_of(p, j, p.dm_cost[j] - t.at(t.cost_row(), j + 1));
    return r;
  }
  r.in_ration = true;
  r.share = t.at(i, t.rhs_column);
  double down = 0;
  double up = 0;
  cost_change_limits(t, i, down, up);
  if (finite(down)) r.lowest = price_of(p, j, p.dm_cost[j] + down);
  if (finite(up)) r.highest = price_of(p, j, p.dm_cost[j] + up);
  return r;
}

// Surplus column of a ">=" row, slack column of a "<=" row (tableau row r is problem row r).
int row_column(const FormulationProblem& p, const Tableau& t, int r) {
  if (row_relation(p, r) == Relation::at_least)
    return t.first_surplus_column() + r - p.le_row_count - 1;
  return t.identity_column(r);
}

RowRange range_of_row(const FormulationProblem& p, const Tableau& t, int r, int c) {
  // Raising the value by one unit moves the basic values by `sign` x column c: the slack
  // column is B^-1 e_r, the surplus column -B^-1 e_r.
  const double sign = row_relation(p, r) == Relation::at_least ? -1 : 1;
  double down = -kUnbounded;
  double up = kUnbounded;
  for (int i = 1; i <= t.m; ++i) {
    const double move = sign * t.at(i, c);
    if (move == 0) continue;
    const double limit = -t.at(i, t.rhs_column) / move;
    if (move > 0) down = std::max(down, limit);
    if (move < 0) up = std::min(up, limit);
  }
  RowRange range;
  range.row = r;
  range.label = p.row_label[r];
  range.relation = row_relation(p, r);
  range.value = p.requirement[r];
  range.shadow_cost = -sign * t.at(t.cost_row(), c);
  const double cost = -t.at(t.cost_row(), t.rhs_column);
  range.lowest = finite(range.value + down);
  range.highest = finite(range.value + up);
  if (range.lowest) range.cost_at_lowest = cost + range.shadow_cost * down;
  if (range.highest) range.cost_at_highest = cost + range.shadow_cost * up;
  return range;
}

}  // namespace

Price price_of(const FormulationProblem& p, int j, double dm_cost) {
  return {dm_cost, formats::fresh_price_from_dm_cost<double>(dm_cost, p.dry_matter[j])};
}

std::vector<IngredientRange> price_ranges(const FormulationProblem& p, const Tableau& t) {
  std::vector<IngredientRange> list;
  for (int j = 1; j <= p.ingredient_count; ++j) list.push_back(range_of(p, t, j));
  return list;
}

std::vector<RowRange> row_ranges(const FormulationProblem& p, const Tableau& t) {
  std::vector<RowRange> list;
  for (int r = 1; r <= last_requirement_row(p); ++r) {
    const int c = row_column(p, t, r);
    if (basic_row_of(t, c) == 0) list.push_back(range_of_row(p, t, r, c));
  }
  return list;
}

}  // namespace mixmate::formulation
