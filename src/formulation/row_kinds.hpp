// What a problem row stands for, from its place in the row layout: the unit its values are
// read in and whether it restricts one ingredient.
#pragma once

#include "formulation/formulation_problem.hpp"

namespace mixmate::formulation {

// The ME row follows the "<=" rows; every other row is in g per kg of ration dry matter.
inline const char* row_unit(const FormulationProblem& p, int r) {
  return r == p.le_row_count + 1 ? "MJ/kg" : "g/kg";
}

// The decimals a row's value is shown with in explanations: two in MJ/kg, one in g/kg.
inline int shown_decimals(const FormulationProblem& p, int r) {
  return r == p.le_row_count + 1 ? 2 : 1;
}

// Rows 2..le hold the maximum restrictions, the rows after the eight nutrient rows the
// minimum ones.
inline bool is_restriction_row(const FormulationProblem& p, int r) {
  return (r >= 2 && r <= p.le_row_count) ||
         (r > p.le_row_count + kNutrientGroups && r <= p.le_row_count + p.ge_row_count);
}

// The rows a user sets: every row but "Tie" and "Excl".
inline int last_requirement_row(const FormulationProblem& p) {
  return p.le_row_count + p.ge_row_count;
}

}  // namespace mixmate::formulation
