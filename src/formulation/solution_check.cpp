// The solution of an optimal tableau checked against the problem's rows and costs in
// double precision, and the problem's value of largest magnitude for the message when it
// fails.
#include "formulation/solution_check.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include "formulation/dual_certificate.hpp"
#include "formulation/tableau.hpp"

namespace mixmate::formulation {

namespace {

using Shares = IngredientShares;

// Share of every ingredient: the right-hand side of the row it is basic in, else 0.
Shares shares_of(const Tableau& tableau) {
  Shares shares{};
  for (int i = 1; i <= tableau.m; ++i)
    if (tableau.is_ingredient_column(tableau.basis[i]))
      shares[static_cast<size_t>(tableau.basis[i] - 1)] = tableau.at(i, tableau.rhs_column);
  return shares;
}

bool row_met(const FormulationProblem& problem, const Shares& shares, int r, double tolerance) {
  double sum = 0;
  double magnitude = 0;
  for (int j = 1; j <= problem.ingredient_count; ++j) {
    const double term =
        static_cast<double>(problem.composition[r][j]) * shares[static_cast<size_t>(j)];
    sum += term;
    magnitude += std::fabs(term);
  }
  const double requirement = problem.requirement[r];
  const double slack = tolerance * std::max(std::fabs(requirement), magnitude);
  switch (row_relation(problem, r)) {
    case Relation::at_most:
      return sum <= requirement + slack;
    case Relation::at_least:
      return sum >= requirement - slack;
    case Relation::equal:
      return std::fabs(sum - requirement) <= slack;
  }
  return false;
}

bool shares_whole(const FormulationProblem& problem, const Shares& shares, double tolerance) {
  double total = 0;
  for (int j = 1; j <= problem.ingredient_count; ++j) {
    if (shares[static_cast<size_t>(j)] < -tolerance) return false;
    total += shares[static_cast<size_t>(j)];
  }
  return std::fabs(total - 1) <= tolerance;
}

// The minimum cost the tableau holds against the cost of its shares.
bool cost_matches(const FormulationProblem& problem, const Tableau& tableau, const Shares& shares,
                  double tolerance) {
  const double held = -tableau.at(tableau.cost_row(), tableau.rhs_column);
  double cost = 0;
  double magnitude = std::fabs(held);
  for (int j = 1; j <= problem.ingredient_count; ++j) {
    const double term = problem.dm_cost[j] * shares[static_cast<size_t>(j)];
    cost += term;
    magnitude = std::max(magnitude, std::fabs(term));
  }
  return std::fabs(held - cost) <= tolerance * magnitude;
}

// `place()` names the value; it is called only for a new largest one.
template <typename Place>
void consider(LargestValue& largest, float value, Place place) {
  if (std::fabs(value) > std::fabs(largest.value)) largest = {value, place()};
}

}  // namespace

bool solution_holds(const FormulationProblem& problem, const Tableau& tableau, double tolerance) {
  const Shares shares = shares_of(tableau);
  if (!shares_whole(problem, shares, tolerance)) return false;
  for (int r = 1; r <= problem.row_count; ++r)
    if (!row_met(problem, shares, r, tolerance)) return false;
  return cost_matches(problem, tableau, shares, tolerance) &&
         basis_proves_optimal(problem, tableau, shares, tolerance);
}

LargestValue largest_value(const FormulationProblem& problem) {
  LargestValue largest;
  for (int j = 1; j <= problem.ingredient_count; ++j)
    consider(largest, problem.dm_cost[j],
             [&] { return "DM cost of " + problem.ingredient_name[j]; });
  for (int r = 1; r <= problem.row_count; ++r) {
    for (int j = 1; j <= problem.ingredient_count; ++j)
      consider(largest, problem.composition[r][j],
               [&] { return problem.row_label[r] + " of " + problem.ingredient_name[j]; });
    consider(largest, problem.requirement[r],
             [&] { return "requirement of " + problem.row_label[r]; });
  }
  return largest;
}

}  // namespace mixmate::formulation
