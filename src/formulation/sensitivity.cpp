// The sensitivity figures of an optimal tableau: shadow costs of the binding rows, surpluses
// of the rows that do not bind, and the row contents of the ration found.
#include "formulation/sensitivity.hpp"

#include <cmath>

#include "formulation/formulation_problem.hpp"
#include "formulation/solution.hpp"
#include "formulation/tableau.hpp"

namespace mixmate::formulation {

namespace {

// Label of surplus or slack column c: the slack labels run in the order of those columns.
const std::string& column_label(const FormulationProblem& p, const Tableau& t, int c) {
  return p.slack_label[c - t.n - 1];
}

// Problem row of surplus or slack column c: the k-th surplus column belongs to the k-th
// ">=" row, the slack column of tableau row i to problem row i.
int column_row(const Tableau& t, int c) {
  if (c < t.first_slack_column()) return t.le + c - t.first_surplus_column() + 1;
  return c - t.first_slack_column() + 1;
}

LabelledValue labelled(const FormulationProblem& p, const Tableau& t, int c, double value) {
  return {column_row(t, c), column_label(p, t, c), static_cast<float>(value)};
}

}  // namespace

std::vector<LabelledValue> constraining_components(const FormulationProblem& p, const Tableau& t) {
  std::vector<LabelledValue> list;
  for (int c = t.first_surplus_column(); c <= t.last_non_artificial_column(); ++c) {
    const double cost = t.at(t.cost_row(), c);
    if (cost != 0) list.push_back(labelled(p, t, c, std::fabs(cost)));
  }
  return list;
}

std::vector<LabelledValue> over_supplied_components(const FormulationProblem& p, const Tableau& t) {
  std::vector<LabelledValue> list;
  for (int i = 1; i <= t.m; ++i) {
    const int c = t.basis[i];
    if (t.is_surplus_or_slack_column(c))
      list.push_back(labelled(p, t, c, t.at(i, t.rhs_column)));
  }
  return list;
}

float entry_share(const Tableau& t, const Solution& s, int k) {
  return static_cast<float>(t.at(s.solution_row[k], t.rhs_column));
}

float row_content(const FormulationProblem& p, const Tableau& t, const Solution& s, int r) {
  float content = 0;
  for (int k = 1; k <= s.solution_count; ++k) {
    const int j = s.solution_ingredient[k];
    content += entry_share(t, s, k) * p.composition[r][j];
  }
  return content;
}

}  // namespace mixmate::formulation
