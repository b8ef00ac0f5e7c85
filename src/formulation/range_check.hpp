// Checking the ends of a range by re-solving the program just inside and just outside each
// of them: inside, the solution is still a least-cost one (or the least cost is still on
// the line of the shadow cost); outside, it is not.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formulation/linear_program.hpp"
#include "formulation/warm_resolve.hpp"

namespace mixmate::formulation {

double row_activity(const LinearProgram& lp, const std::vector<double>& x, int r);
double objective_of(const LinearProgram& lp, const std::vector<double>& x);

// Empty when each end of the cost range of column c of the optimum x passes; else why not.
// Each re-solve is a warm one of `solver`'s program, from its basis (the optimum's).
std::string check_cost_range(WarmResolver& solver, const std::vector<double>& x, int c,
                             const std::optional<double>& lowest,
                             const std::optional<double>& highest);

// Empty when each end of the range of row r's active bound passes, the least cost moving by
// `slope` per unit inside; else why not.
std::string check_bound_range(WarmResolver& solver, const std::vector<double>& x, int r,
                              double slope, const std::optional<double>& lowest,
                              const std::optional<double>& highest);

}  // namespace mixmate::formulation
