// Blend's rows and ingredients as a linear program.
#include "formulation/problem_program.hpp"

namespace mixmate::formulation {

LinearProgram program_of(const FormulationProblem& p) {
  LinearProgram lp;
  for (int j = 1; j <= p.ingredient_count; ++j)
    lp.add_column(p.dm_cost[j], 0, kNoBound, p.ingredient_name[j]);
  for (int r = 1; r <= p.row_count; ++r) {
    std::vector<std::pair<int, double>> entries;
    for (int j = 1; j <= p.ingredient_count; ++j)
      if (p.composition[r][j] != 0) entries.emplace_back(j - 1, p.composition[r][j]);
    const double value = p.requirement[r];
    switch (row_relation(p, r)) {
      case Relation::at_most:
        lp.add_row(-kNoBound, value, entries, p.row_label[r]);
        break;
      case Relation::at_least:
        lp.add_row(value, kNoBound, entries, p.row_label[r]);
        break;
      case Relation::equal:
        lp.add_row(value, value, entries, p.row_label[r]);
        break;
    }
  }
  return lp;
}

}  // namespace mixmate::formulation
