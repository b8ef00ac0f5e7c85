// Blend's rows and ingredients as a linear program.
#include "formulation/problem_program.hpp"

namespace mixmate::formulation {

LinearProgram program_of(const FormulationProblem& p) {
  LinearProgram lp;
  // Columns are added in ingredient order, so ingredient j becomes column j - 1, with no upper
  // bound; a maximum share is a row instead.
  for (int j = 1; j <= p.ingredient_count; ++j)
    lp.add_column(p.dm_cost[j], 0, kNoBound, p.ingredient_name[j]);
  for (int r = 1; r <= p.row_count; ++r) {
    std::vector<std::pair<int, double>> entries;
    // Zero coefficients are left out, so a restriction row holds a single entry.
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

LpBasis program_basis(const FormulationProblem& p, const std::vector<int>& basic_ingredients,
                      const std::vector<int>& basic_rows) {
  // A basis needs exactly one basic variable per row: with 12 rows, 5 ingredients call for 7 basic
  // rows. Any other total gives the empty basis.
  if (static_cast<int>(basic_ingredients.size() + basic_rows.size()) != p.row_count) return {};
  LpBasis b;
  b.column_status.assign(static_cast<size_t>(p.ingredient_count), BasisStatus::at_lower);
  b.row_status.resize(static_cast<size_t>(p.row_count));
  // Each row first rests at the bound it has, the upper for at-most rows and the lower for
  // at-least rows. An equality has both bounds at one value, so the lower serves. The loops below
  // then overwrite the basic ones.
  for (int r = 1; r <= p.row_count; ++r)
    b.row_status[static_cast<size_t>(r - 1)] =
        row_relation(p, r) == Relation::at_most ? BasisStatus::at_upper : BasisStatus::at_lower;
  for (int j : basic_ingredients) {
    if (j < 1 || j > p.ingredient_count) return {};
    b.column_status[static_cast<size_t>(j - 1)] = BasisStatus::basic;
  }
  for (int r : basic_rows) {
    if (r < 1 || r > p.row_count) return {};
    b.row_status[static_cast<size_t>(r - 1)] = BasisStatus::basic;
  }
  return b;
}

}  // namespace mixmate::formulation
