// GLPK's own sensitivity analysis and feasibility answers, for the tests of the ranges and
// of the explanation of an infeasible problem.
#pragma once

#include <array>
#include <optional>
#include <vector>

#include "formulation/formulation_problem.hpp"
#include "formulation/tableau.hpp"

namespace mixmate::testing {

using namespace mixmate::formulation;

struct GlpkRanges {
  bool optimal = false;
  std::array<bool, kMaxIngredients + 1> basic{};
  // Basic column: its cost range (glp_analyze_coef); non-basic: the cost less its reduced cost.
  std::array<std::optional<double>, kMaxIngredients + 1> cost_low{};
  std::array<std::optional<double>, kMaxIngredients + 1> cost_high{};
  std::array<bool, kMaxRows + 1> active{};  // row at its bound (non-basic)
  // Active row: the range of its bound (glp_analyze_bound).
  std::array<std::optional<double>, kMaxRows + 1> bound_low{};
  std::array<std::optional<double>, kMaxRows + 1> bound_high{};
};

// GLPK's analysis after its own solve, or, given a final tableau, of the basis of that
// tableau (set in GLPK and warmed up).
GlpkRanges glpk_ranges(const FormulationProblem& p, const Tableau* basis = nullptr);

// GLPK's least cost with requirement r set to `value`; none when that is not optimal.
std::optional<double> glpk_cost_with(const FormulationProblem& p, int r, double value);

// Whether GLPK finds a mixture meeting "Tie", "Excl" and the given requirement rows, the
// rows in `moved` with the requirement given beside them.
bool glpk_rows_can_hold(const FormulationProblem& p, const std::vector<int>& rows,
                        const std::vector<std::pair<int, double>>& moved = {});

// GLPK's highest content of a ">=" row (lowest of a "<=" row) under the given rows.
std::optional<double> glpk_best_content(const FormulationProblem& p, const std::vector<int>& others,
                                        int row);

// GLPK's least sum of relative changes of the requirements (a change over the requirement's
// size, over 1 for a requirement of 0) that lets the problem be met: an elastic column per row.
std::optional<double> glpk_smallest_relaxation(const FormulationProblem& p);

}  // namespace mixmate::testing
