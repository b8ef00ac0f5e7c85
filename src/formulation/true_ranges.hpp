// The ranges of an optimal solution of a linear program that do not depend on the basis the
// simplex ended with, so that a degenerate optimum gives the same ranges as any other:
// - a column's cost range: the costs over which the solution stays a least-cost one; for a
//   column at its lower bound the lowest of them is its break-even cost, below which the
//   column enters every least-cost solution, and none when it can never enter;
// - a row's bound range: the values of its active bound over which the least cost moves by
//   its dual (its shadow cost) per unit.
// Each finite end is found by an auxiliary program over a face of the optimum (the duals
// that keep complementary slackness with the solution, or the solutions that keep it with
// the duals) and then checked by re-solving just inside and just outside it; a range whose
// ends do not pass is refused with the reason.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "formulation/linear_program.hpp"
#include "formulation/warm_resolve.hpp"

namespace mixmate::formulation {

enum class ColumnPlace { at_lower, between, at_upper };

struct CostRange {
  ColumnPlace place = ColumnPlace::between;
  std::optional<double> lowest;  // none: no lower end (or, at_lower, it never enters)
  std::optional<double> highest;
  bool never_enters = false;  // at_lower: no solution of the rows has it above its bound
  std::string refused;        // not empty: the range could not be made sure of, and why
};

struct BoundRange {
  std::optional<double> lowest;  // none: no limit
  std::optional<double> highest;
  std::string refused;
};

// Where column c of solution x stands against its bounds.
ColumnPlace column_place(const LinearProgram& lp, const std::vector<double>& x, int c);

// The cost range of column c for the optimal solution x of lp. Its solves start from `start`
// (the optimum's basis; empty: that of a first solve); the resolver's form shares one set-up
// among the ranges of one program.
CostRange cost_range(const LinearProgram& lp, const std::vector<double>& x, int c,
                     const LpBasis& start = {});
CostRange cost_range(WarmResolver& solver, const std::vector<double>& x, int c);

// Optimal duals of a solution, in the signs of LpSolution: row_dual[r] is d cost / d (the
// active bound of row r), reduced_cost[c] = cost[c] - sum_r row_dual[r] * at(r, c).
struct LpDuals {
  std::vector<double> row_dual;
  std::vector<double> reduced_cost;
};

// The range of the active bound of row r (at its lower or upper bound in x, or an equation)
// over which the least cost moves by row_dual[r] per unit. Solves as for cost_range.
BoundRange bound_range(const LinearProgram& lp, const std::vector<double>& x, const LpDuals& duals,
                       int r, const LpBasis& start = {});
BoundRange bound_range(WarmResolver& solver, const std::vector<double>& x, const LpDuals& duals,
                       int r);

}  // namespace mixmate::formulation
