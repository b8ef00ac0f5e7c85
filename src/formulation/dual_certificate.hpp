// The optimality of an optimal tableau's basis proved in double precision from the problem
// itself: the row prices of that basis, their signs, the reduced costs and the duality gap.
#pragma once

#include <array>

#include "formulation/formulation_problem.hpp"

namespace mixmate::formulation {

struct Tableau;

using IngredientShares = std::array<double, kMaxIngredients + 1>;  // 1..n

// True when the prices y of the tableau's basis (B'y = c of the basic variables, solved
// afresh from the problem's rows and costs) leave no ingredient with a negative reduced
// cost, price every ">=" row at 0 or more and every "<=" row at 0 or less, and give b'y
// equal to the cost of `shares`, each within `tolerance` relative to the terms compared.
bool basis_proves_optimal(const FormulationProblem& problem, const Tableau& tableau,
                          const IngredientShares& shares, double tolerance);

}  // namespace mixmate::formulation
