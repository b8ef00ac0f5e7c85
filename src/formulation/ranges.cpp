// Price and row ranges of an optimal ration over blend's problem as a linear program: the
// true ranges of the program, in the user's units.
#include "formulation/ranges.hpp"

#include "formats/dry_matter.hpp"
#include "formulation/problem_program.hpp"
#include "formulation/row_kinds.hpp"
#include "formulation/tableau.hpp"
#include "formulation/true_ranges.hpp"

namespace mixmate::formulation {

namespace {

// An absent cost stays absent instead of becoming a price, because an absent end means the range
// is unbounded on that side.
std::optional<Price> price_or_none(const FormulationProblem& p, int j,
                                   const std::optional<double>& dm_cost) {
  if (!dm_cost) return std::nullopt;
  return price_of(p, j, *dm_cost);
}

// Ingredient j counts from 1 here, while the program's columns and the shares count from 0, hence
// j - 1. A refused range returns before its ends are set, so absent ends mean "unbounded" only
// once `refused` is known to be empty.
IngredientRange range_of(const FormulationProblem& p, WarmResolver& solver, const Shares& x,
                         int j) {
  IngredientRange r;
  r.ingredient = j;
  r.price = price_of(p, j, p.dm_cost[j]);
  r.share = x[static_cast<size_t>(j - 1)];
  const CostRange range = cost_range(solver, x, j - 1);
  // Decided by the place cost_range reports for the column, not by comparing the share with 0.
  r.in_ration = range.place != ColumnPlace::at_lower;
  r.refused = range.refused;
  if (!r.refused.empty()) return r;
  r.never_enters = range.never_enters;
  r.lowest = price_or_none(p, j, range.lowest);
  r.highest = price_or_none(p, j, range.highest);
  return r;
}

// Problem row r counts from 1, the program's rows and duals from 0. On refusal the value and
// shadow cost are already filled in, but no ends or costs.
RowRange range_of_row(const FormulationProblem& p, WarmResolver& solver, const Shares& x,
                      const LpDuals& duals, int r) {
  RowRange range;
  range.row = r;
  range.label = p.row_label[r];
  range.relation = row_relation(p, r);
  range.value = p.requirement[r];
  range.shadow_cost = duals.row_dual[static_cast<size_t>(r - 1)];
  const BoundRange bounds = bound_range(solver, x, duals, r - 1);
  range.refused = bounds.refused;
  if (!range.refused.empty()) return range;
  // The ration's own cost is the point from which the costs at both ends are extrapolated.
  double cost = 0;
  for (int j = 1; j <= p.ingredient_count; ++j)
    cost += p.dm_cost[j] * x[static_cast<size_t>(j - 1)];
  range.lowest = bounds.lowest;
  range.highest = bounds.highest;
  // Inside the range the cost is a straight line in the row's value: with cost 25, shadow cost
  // 0.2, value 15 and lowest 12, the cost there is 25 + 0.2 x (12 - 15) = 24.4.
  if (range.lowest) range.cost_at_lowest = cost + range.shadow_cost * (*range.lowest - range.value);
  if (range.highest)
    range.cost_at_highest = cost + range.shadow_cost * (*range.highest - range.value);
  return range;
}

// Tableau rows count from 1, which leaves 0 free to mean that column c is not basic.
int basic_row_of(const Tableau& t, int c) {
  for (int i = 1; i <= t.m; ++i)
    if (t.basis[i] == c) return i;
  return 0;
}

// Surplus column of a ">=" row, slack column of a "<=" row (tableau row r is problem row r).
int row_column(const FormulationProblem& p, const Tableau& t, int r) {
  // The ">=" rows follow the "<=" rows in the problem: with 3 "<=" rows, row 5 is the second ">="
  // row and gets the first surplus column + 1.
  if (row_relation(p, r) == Relation::at_least)
    return t.first_surplus_column() + r - p.le_row_count - 1;
  return t.identity_column(r);
}

}  // namespace

Price price_of(const FormulationProblem& p, int j, double dm_cost) {
  return {dm_cost, formats::fresh_price_from_dm_cost<double>(dm_cost, p.dry_matter[j])};
}

std::vector<IngredientRange> price_ranges(const FormulationProblem& p, const Shares& shares,
                                          const LpBasis& start) {
  WarmResolver solver(program_of(p), start);
  return price_ranges(p, shares, solver);
}

std::vector<IngredientRange> price_ranges(const FormulationProblem& p, const Shares& shares,
                                          WarmResolver& solver) {
  std::vector<IngredientRange> list;
  for (int j = 1; j <= p.ingredient_count; ++j) list.push_back(range_of(p, solver, shares, j));
  return list;
}

std::vector<RowRange> row_ranges(const FormulationProblem& p, const Shares& shares,
                                 const RationDuals& duals, const std::vector<int>& binding,
                                 const LpBasis& start) {
  // With no binding rows there is nothing to re-solve, so the solver is not set up.
  if (binding.empty()) return {};
  WarmResolver solver(program_of(p), start);
  return row_ranges(p, shares, duals, binding, solver);
}

std::vector<RowRange> row_ranges(const FormulationProblem& p, const Shares& shares,
                                 const RationDuals& duals, const std::vector<int>& binding,
                                 WarmResolver& solver) {
  const LpDuals lp_duals{duals.row_dual, duals.reduced_cost};
  std::vector<RowRange> list;
  for (int r : binding) list.push_back(range_of_row(p, solver, shares, lp_duals, r));
  return list;
}

Shares tableau_shares(const FormulationProblem& p, const Tableau& t) {
  // Ingredients out of the basis keep the 0 set here. Ingredient j stands in tableau column j + 1,
  // so basic column 4 is ingredient 3 and fills shares[2].
  Shares shares(static_cast<size_t>(p.ingredient_count), 0.0);
  for (int i = 1; i <= t.m; ++i)
    if (t.is_ingredient_column(t.basis[i]))
      shares[static_cast<size_t>(t.basis[i] - 2)] = t.at(i, t.rhs_column);
  return shares;
}

RationDuals tableau_duals(const FormulationProblem& p, const Tableau& t) {
  RationDuals duals;
  // Rows after the last requirement row keep a dual of 0.
  duals.row_dual.assign(static_cast<size_t>(p.row_count), 0.0);
  for (int r = 1; r <= last_requirement_row(p); ++r) {
    // Raising the value by one unit: the slack column is B^-1 e_r, the surplus column
    // -B^-1 e_r, so the cost moves by -sign x its cost-row entry.
    const double sign = row_relation(p, r) == Relation::at_least ? -1 : 1;
    // A cost-row entry of 0.3 gives +0.3 for a ">=" row and -0.3 for a "<=" row.
    duals.row_dual[static_cast<size_t>(r - 1)] = -sign * t.at(t.cost_row(), row_column(p, t, r));
  }
  for (int j = 1; j <= p.ingredient_count; ++j)
    duals.reduced_cost.push_back(t.at(t.cost_row(), j + 1));
  return duals;
}

bool row_column_is_basic(const FormulationProblem& p, const Tableau& t, int r) {
  if (row_relation(p, r) != Relation::equal) return basic_row_of(t, row_column(p, t, r)) != 0;
  // the "=" rows stand after the "<=" rows in the tableau, before the ">=" rows
  const int i = p.le_row_count + (r - p.le_row_count - p.ge_row_count);
  // With 3 "<=" and 2 ">=" rows, problem row 6 is the first "=" row, so i = 3 + (6 - 5) = 4.
  return basic_row_of(t, t.identity_column(i)) != 0;
}

// Binding is read from the basis, not from the amounts: a row whose slack is basic at 0 is met
// exactly yet not listed.
std::vector<int> tableau_binding_rows(const FormulationProblem& p, const Tableau& t) {
  std::vector<int> list;
  for (int r = 1; r <= last_requirement_row(p); ++r)
    if (basic_row_of(t, row_column(p, t, r)) == 0) list.push_back(r);
  return list;
}

}  // namespace mixmate::formulation
