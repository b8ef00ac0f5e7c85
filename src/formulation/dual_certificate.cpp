// Row prices of the final basis from the problem's own numbers, by Gaussian elimination
// with partial pivoting on the transposed basis matrix (at most 20 by 20), and the checks
// that make them a proof that the shares are a least-cost mixture.
#include "formulation/dual_certificate.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "formulation/tableau.hpp"

namespace mixmate::formulation {

namespace {

using Vector = std::array<double, kMaxRows + 2>;  // 1..m, and the right-hand side at m+1
using System = std::array<Vector, kMaxRows + 1>;

// The problem row that tableau row i holds: "<=" rows first, then "=", then ">=".
int problem_row(const Tableau& tableau, int i) {
  if (i <= tableau.le) return i;
  if (i <= tableau.le + tableau.eq) return i + tableau.ge;
  return i - tableau.eq;
}

// One equation of B'y = c_B: the column of the variable basic in tableau row i, over the
// problem rows, and its cost.
Vector basis_equation(const FormulationProblem& problem, const Tableau& tableau, int i) {
  Vector equation{};
  const int c = tableau.basis[i];
  if (tableau.is_ingredient_column(c)) {
    for (int r = 1; r <= tableau.m; ++r)
      equation[static_cast<size_t>(r)] = problem.composition[r][c - 1];
    equation[static_cast<size_t>(tableau.m + 1)] = problem.dm_cost[c - 1];
  } else if (c < tableau.first_slack_column()) {
    equation[static_cast<size_t>(tableau.le + c - tableau.first_surplus_column() + 1)] = -1;
  } else {
    equation[static_cast<size_t>(problem_row(tableau, c - tableau.n - tableau.ge - 1))] = 1;
  }
  return equation;
}

// Solves the m equations in place; nothing when the basis matrix is singular.
std::optional<Vector> solve_system(System& system, int m) {
  for (int k = 1; k <= m; ++k) {
    int pivot = k;
    for (int i = k + 1; i <= m; ++i)
      if (std::fabs(system[i][k]) > std::fabs(system[pivot][k])) pivot = i;
    if (system[pivot][k] == 0) return std::nullopt;
    std::swap(system[k], system[pivot]);
    for (int i = 1; i <= m; ++i) {
      if (i == k || system[i][k] == 0) continue;
      const double factor = system[i][k] / system[k][k];
      for (int j = k; j <= m + 1; ++j) system[i][j] -= factor * system[k][j];
    }
  }
  Vector prices{};
  for (int r = 1; r <= m; ++r) prices[r] = system[r][m + 1] / system[r][r];
  return prices;
}

// 0 or more, but for a rounding of `tolerance` relative to `scale`.
bool not_negative(double difference, double scale, double tolerance) {
  return difference >= -tolerance * scale;
}

// Rounding is measured against the largest cost as well (here and in the gap), so that a
// feed that costs nothing, whose reduced cost is rounding about 0, is no wrong optimum.
bool reduced_costs_hold(const FormulationProblem& problem, const Vector& prices, double cost_scale,
                        double tolerance) {
  for (int j = 1; j <= problem.ingredient_count; ++j) {
    double priced = 0;
    double magnitude = cost_scale;
    for (int r = 1; r <= problem.row_count; ++r) {
      priced += problem.composition[r][j] * prices[r];
      magnitude = std::max(magnitude, std::fabs(problem.composition[r][j] * prices[r]));
    }
    if (!not_negative(problem.dm_cost[j] - priced, magnitude, tolerance)) return false;
  }
  return true;
}

// The largest coefficient of row r: a price times it is in the units of the costs.
double row_scale(const FormulationProblem& problem, int r) {
  double scale = 0;
  for (int j = 1; j <= problem.ingredient_count; ++j)
    scale = std::max(scale, std::fabs(static_cast<double>(problem.composition[r][j])));
  return scale;
}

// A ">=" row can only raise the cost and a "<=" row only lower it; "=" rows go either way.
bool price_signs_hold(const FormulationProblem& problem, const Vector& prices, double cost_scale,
                      double tolerance) {
  for (int r = 1; r <= problem.row_count; ++r) {
    const double priced = prices[r] * row_scale(problem, r);
    const Relation relation = row_relation(problem, r);
    if (relation == Relation::at_least && !not_negative(priced, cost_scale, tolerance))
      return false;
    if (relation == Relation::at_most && !not_negative(-priced, cost_scale, tolerance))
      return false;
  }
  return true;
}

bool no_duality_gap(const FormulationProblem& problem, const Vector& prices,
                    const IngredientShares& shares, double cost_scale, double tolerance) {
  double primal = 0;
  double dual = 0;
  double magnitude = cost_scale;
  for (int j = 1; j <= problem.ingredient_count; ++j) {
    primal += problem.dm_cost[j] * shares[static_cast<size_t>(j)];
    magnitude = std::max(magnitude, std::fabs(problem.dm_cost[j] * shares[static_cast<size_t>(j)]));
  }
  for (int r = 1; r <= problem.row_count; ++r) {
    dual += problem.requirement[r] * prices[r];
    magnitude = std::max(magnitude, std::fabs(problem.requirement[r] * prices[r]));
  }
  return std::fabs(primal - dual) <= tolerance * magnitude;
}

}  // namespace

bool basis_proves_optimal(const FormulationProblem& problem, const Tableau& tableau,
                          const IngredientShares& shares, double tolerance) {
  System system{};
  for (int i = 1; i <= tableau.m; ++i)
    system[static_cast<size_t>(i)] = basis_equation(problem, tableau, i);
  const std::optional<Vector> prices = solve_system(system, tableau.m);
  if (!prices) return false;
  double cost_scale = 0;
  for (int j = 1; j <= problem.ingredient_count; ++j)
    cost_scale = std::max(cost_scale, std::fabs(static_cast<double>(problem.dm_cost[j])));
  return reduced_costs_hold(problem, *prices, cost_scale, tolerance) &&
         price_signs_hold(problem, *prices, cost_scale, tolerance) &&
         no_duality_gap(problem, *prices, shares, cost_scale, tolerance);
}

}  // namespace mixmate::formulation
