// The independent solver the simplex is checked against: GLPK's simplex on the same
// problem, giving the outcome, the minimum cost, the row duals and the shares.
#pragma once

#include <glpk.h>

#include <array>

#include "formulation/formulation_problem.hpp"
#include "formulation/tableau.hpp"

namespace mixmate::testing {

using namespace mixmate::formulation;

struct Reference {
  SolveOutcome outcome = SolveOutcome::infeasible;
  double cost = 0;
  std::array<double, kMaxRows + 1> dual{};          // per problem row
  std::array<double, kMaxIngredients + 1> share{};  // per ingredient, fraction of the DM
};

Reference glpk_solve(const FormulationProblem& problem);

// The problem as a GLPK problem (the caller deletes it) and the solver's parameters without
// messages or presolve, for solving it again and again from the last basis.
glp_prob* glpk_problem(const FormulationProblem& problem);
glp_smcp glpk_quiet_parameters();

}  // namespace mixmate::testing
