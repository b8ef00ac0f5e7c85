// The independent solver the simplex is checked against: GLPK's simplex on the same
// problem, giving the outcome, the minimum cost and the row duals.
#pragma once

#include <array>

#include <glpk.h>

#include "formulation/formulation_problem.hpp"
#include "formulation/tableau.hpp"

namespace mixmate::testing {

using namespace mixmate::formulation;

struct Reference {
  SolveOutcome outcome = SolveOutcome::infeasible;
  double cost = 0;
  std::array<double, kMaxRows + 1> dual{};  // per problem row
};

Reference glpk_solve(const FormulationProblem& problem);

// The problem as a GLPK problem (minimised cost, one column per ingredient, one row per
// problem row); the caller deletes it.
glp_prob* glpk_problem(const FormulationProblem& problem);

}  // namespace mixmate::testing
