// Proofs about a linear program of the general engine in exact rational arithmetic: every
// bound, cost and coefficient taken exactly as the double it is. An optimum is proved from
// its basis: the basis's equations solved exactly must give values within every bound, and
// the duals of the same basis must leave no variable out of it that could lower the cost.
// No solution at all is proved from Farkas multipliers.
#pragma once

#include <gmpxx.h>

#include <string>
#include <vector>

#include "formulation/linear_program.hpp"

namespace mixmate::cli {

struct ExactOptimum {
  std::string violation;     // empty when proved; else the first condition that fails, in words
  std::vector<mpq_class> x;  // each column's value at the basis
  std::vector<mpq_class> y;  // each row's dual (d cost / d its active bound), 0 off the basis
  std::vector<mpq_class> activity;  // each row's value at x
  mpq_class objective;
};

// The solution of `lp` at `basis`, proved optimal or not. The columns are named as feeds'
// shares and the rows by their labels in the words of a violation.
ExactOptimum prove_optimum(const formulation::LinearProgram& lp, const formulation::LpBasis& basis);

// Empty when the multipliers (one per row; the signs of LpSolution::farkas) prove that no
// solution meets the rows within the column bounds; else why not. A column the multipliers'
// sum does not cancel exactly needs the bound on that side (a ration's shares have both).
std::string prove_infeasible(const formulation::LinearProgram& lp,
                             const std::vector<double>& farkas);

}  // namespace mixmate::cli
