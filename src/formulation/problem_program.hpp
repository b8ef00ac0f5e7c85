// Blend's problem as a general linear program: one column per ingredient (its share of the
// ration dry matter, 0 or more, at its cost per kg of DM) and one row per problem row in
// problem order, "Tie" and "Excl" included, so that program row r - 1 is problem row r.
#pragma once

#include "formulation/formulation_problem.hpp"
#include "formulation/linear_program.hpp"

namespace mixmate::formulation {

LinearProgram program_of(const FormulationProblem& problem);

// The basis of that program with the given ingredients and the problem rows whose surplus,
// slack or artificial is basic (each 1-based), every other row at its requirement and every
// other ingredient at 0. Empty when they are not as many as the rows.
LpBasis program_basis(const FormulationProblem& problem, const std::vector<int>& basic_ingredients,
                      const std::vector<int>& basic_rows);

}  // namespace mixmate::formulation
