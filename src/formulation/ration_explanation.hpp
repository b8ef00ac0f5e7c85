// Why a ration model has no ration: the rows at fault with what each can reach while the
// others hold, the smallest relaxation of the limits, and the lines that say so.
#pragma once

#include "formulation/linear_program.hpp"
#include "formulation/ration_model.hpp"
#include "formulation/ration_result.hpp"

namespace mixmate::formulation {

// For an infeasible linear program of the model with its Farkas certificate.
void explain_no_ration(const RationModel& model, const LinearProgram& lp,
                       const LpSolution& solution, RationResult& result);

// For a model whose practical levels leave no ration.
void explain_no_integer_ration(const RationModel& model, RationResult& result);

}  // namespace mixmate::formulation
