// GLPK on a LinearProgram, as the independent solver the engine is checked against: the
// simplex (status, objective, values, row duals, basis statuses) and the MIP optimum.
#pragma once

#include <glpk.h>

#include <vector>

#include "formulation/formulation_problem.hpp"
#include "formulation/linear_program.hpp"

namespace mixmate::testing {

// Blend's problem as a linear program: a column per ingredient, a row per problem row.
formulation::LinearProgram as_linear_program(const formulation::FormulationProblem& problem);

struct GlpkLpAnswer {
  formulation::LpStatus status = formulation::LpStatus::undecided;
  double objective = 0;
  std::vector<double> x, row_dual;
  bool duals_unique = false;  // no basic variable at a bound: the duals are the only ones
};

// The program as a GLPK problem (the caller deletes it).
glp_prob* glpk_program(const formulation::LinearProgram& lp);
// Quiet parameters of the dual simplex with a primal fallback, presolve off.
glp_smcp glpk_dual_parameters();

// The dual simplex's answer; `exact`: then made exact by GLPK's rational simplex from the
// same basis, which holds at any magnitude.
GlpkLpAnswer glpk_simplex_answer(const formulation::LinearProgram& lp, bool exact = false);

struct GlpkMipAnswer {
  formulation::MipStatus status = formulation::MipStatus::undecided;
  double objective = 0;
  std::vector<double> x;
};
GlpkMipAnswer glpk_intopt_answer(const formulation::LinearProgram& lp);

}  // namespace mixmate::testing
