// What explains an optimal result: the binding rows with their shadow costs and the rows
// with a surplus.
#pragma once

#include <string>
#include <vector>

namespace mixmate::formulation {

struct FormulationProblem;
struct Tableau;

struct LabelledValue {
  int row = 0;  // the problem row the value belongs to
  std::string label;
  float value = 0;
};

// Surplus and slack columns with a non-zero cost-row entry, in column order (every ">=" row,
// then every "<=" row), each with the absolute value of that entry.
std::vector<LabelledValue> constraining_components(const FormulationProblem& problem,
                                                   const Tableau& tableau);

// Constraint rows, in tableau order, whose basis is a surplus or slack column, each with
// its right-hand side.
std::vector<LabelledValue> over_supplied_components(const FormulationProblem& problem,
                                                    const Tableau& tableau);

}  // namespace mixmate::formulation
