// Ration-like linear programs made hard on purpose, for the engine's stress driver: the random
// ration programs with twists a real ration file or the code around the engine brings (shares
// as fractions, rows and columns in units 1e-4 to 1e5 apart, equations, free and fixed
// columns, repeated rows, ranges of almost no width, a limit at the very edge of what the
// feeds reach), and neighbours of a program as a sweep or a branch makes them.
#pragma once

#include <random>
#include <string>

#include "formulation/linear_program.hpp"

namespace mixmate::testing {

struct StressProgram {
  formulation::LinearProgram lp;
  std::string recipe;      // the shape and the twists, for the report
  bool near_edge = false;  // a limit within rounding of what the feeds reach
};

// A ration program with a random shape and random twists; `integer`: with practical levels
// and at most K feeds (binary columns), and only the twists that keep those rows as they are.
StressProgram stress_program(std::mt19937& rng, bool integer);

// The same program with one limit, cost or bound moved (the sizes stay, so a basis of one
// fits the other).
StressProgram neighbour_program(std::mt19937& rng, const StressProgram& program);

// The program with each row widened by the certificate check's tolerance (relative to its
// bound and, a thousandth of that, to its entries): a point the check accepts on the program
// meets these rows, so where a limit lies within rounding of what the feeds reach, GLPK finds
// the engine's ration on them.
formulation::LinearProgram widened_by_the_check(formulation::LinearProgram lp);

}  // namespace mixmate::testing
