// The solution list of an optimal tableau: the listed ingredients, fresh weight per kg of
// ration dry matter, the minimum cost and each ingredient's fresh amount per day.
#include "formulation/solution.hpp"
#include "core/error_condition.hpp"

namespace mixmate::formulation {

void collect_solution(const FormulationProblem& p, const Tableau& t, Solution& s) {
  s = Solution{};
  for (int i = 1; i <= t.m; ++i) {
    const int c = t.basis[i];
    if (!t.is_ingredient_column(c) || t.at(i, t.rhs_column) < kListedShare) continue;
    const float x = static_cast<float>(t.at(i, t.rhs_column));
    if (!(p.dry_matter[c - 1] > 0)) throw ErrorCondition(error::division_by_zero, p.ingredient_name[c - 1]);
    s.fresh_per_dm += x / p.dry_matter[c - 1] * 1000;
    ++s.solution_count;
    s.solution_ingredient[s.solution_count] = c - 1;
    s.solution_row[s.solution_count] = i;
  }
  if (!(s.fresh_per_dm > 0)) throw ErrorCondition(error::division_by_zero, "no ingredient in the ration");
  s.minimum_dm_cost = static_cast<float>(-t.at(t.cost_row(), t.rhs_column));
  for (int k = 1; k <= s.solution_count; ++k) {
    const float x = static_cast<float>(t.at(s.solution_row[k], t.rhs_column));
    s.fresh_amount[k] = x / p.dry_matter[s.solution_ingredient[k]] * p.dm_intake * 1000;
    s.total_fresh_intake = s.fresh_amount[k] + s.total_fresh_intake;
  }
}

}  // namespace mixmate::formulation
