// Blend's problem as a general linear program: one column per ingredient (its share of the
// ration dry matter, 0 or more, at its cost per kg of DM) and one row per problem row in
// problem order, "Tie" and "Excl" included, so that program row r - 1 is problem row r.
#pragma once

#include "formulation/formulation_problem.hpp"
#include "formulation/linear_program.hpp"

namespace mixmate::formulation {

LinearProgram program_of(const FormulationProblem& problem);

}  // namespace mixmate::formulation
