// The simplex method step by step on the full dense tableau, written plainly from the method
// (double entries, clean-up within 1E-9, artificials at zero pivoted out after phase 1, the
// iteration guard): the model the packed solver must follow number for number.
#pragma once

#include <array>

#include "formulation/formulation_problem.hpp"
#include "formulation/tableau.hpp"

namespace mixmate::testing {

using namespace mixmate::formulation;

struct DenseResult {
  SolveOutcome outcome = SolveOutcome::optimal;
  int iterations = 0;
  int m = 0;
  int rhs_column = 0;
  int first_artificial_column = 0;
  std::array<int, kTableauRows + 1> basis{};
  std::array<std::array<double, kTableauColumns + 1>, kTableauRows + 1> entry{};  // T(i, j)
};

DenseResult dense_solve(const FormulationProblem& problem, int iteration_limit = 500);

}  // namespace mixmate::testing
