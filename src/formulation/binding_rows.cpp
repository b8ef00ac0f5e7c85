// The binding rows of an optimal tableau with their shadow costs, and the surpluses of the
// rows that do not bind.
#include "formulation/binding_rows.hpp"

#include <cmath>

#include "formulation/formulation_problem.hpp"
#include "formulation/tableau.hpp"

namespace mixmate::formulation {

namespace {

// Problem row of surplus or slack column c: the k-th surplus column belongs to the k-th
// ">=" row, the slack column of tableau row i to problem row i.
int column_row(const Tableau& tableau, int c) {
  if (c < tableau.first_slack_column()) return tableau.le + c - tableau.first_surplus_column() + 1;
  return c - tableau.first_slack_column() + 1;
}

// The slack labels run in the order of the surplus and slack columns.
LabelledValue labelled(const FormulationProblem& problem, const Tableau& tableau, int c,
                       double value) {
  return {column_row(tableau, c), problem.slack_label[c - tableau.n - 1],
          static_cast<float>(value)};
}

}  // namespace

std::vector<LabelledValue> constraining_components(const FormulationProblem& problem,
                                                   const Tableau& tableau) {
  std::vector<LabelledValue> list;
  for (int c = tableau.first_surplus_column(); c <= tableau.last_non_artificial_column(); ++c) {
    const double cost = tableau.at(tableau.cost_row(), c);
    if (cost != 0) list.push_back(labelled(problem, tableau, c, std::fabs(cost)));
  }
  return list;
}

std::vector<LabelledValue> over_supplied_components(const FormulationProblem& problem,
                                                    const Tableau& tableau) {
  std::vector<LabelledValue> list;
  for (int i = 1; i <= tableau.m; ++i) {
    const int c = tableau.basis[i];
    if (tableau.is_surplus_or_slack_column(c))
      list.push_back(labelled(problem, tableau, c, tableau.at(i, tableau.rhs_column)));
  }
  return list;
}

}  // namespace mixmate::formulation
