// The figures of a concentrate split: sums over the entries left in the concentrate, their
// shares of it, its nutrient contents and the cost of the roughages fed apart.
#include "formulation/concentrate_split.hpp"

#include "formulation/formulation_problem.hpp"
#include "formulation/sensitivity.hpp"
#include "formulation/solution.hpp"

namespace mixmate::formulation {

namespace {

const std::string& entry_name(const FormulationProblem& p, const Solution& s, int k) {
  return p.ingredient_name[s.solution_ingredient[k]];
}

}  // namespace

bool is_concentrate_entry(const ConcentrateSplit& split, int k) {
  for (int e = 1; e <= split.excluded_count; ++e)
    if (split.excluded_entries[e] == k) return false;
  return true;
}

std::string build_exclusion_sentence(const FormulationProblem& p, const Solution& s, const ConcentrateSplit& split) {
  std::string sentence;
  for (int e = 1; e <= split.excluded_count; ++e) {
    if (e > 1) sentence += " and ";
    sentence += entry_name(p, s, split.excluded_entries[e]);
  }
  return sentence + " can be excluded from the concentrate";
}

void compute_concentrate(const FormulationProblem& p, const Tableau& t, const Solution& s, ConcentrateSplit& split) {
  split.concentrate_dm_share = 0;
  split.concentrate_fresh_per_dm = 0;
  split.concentrate_fresh_intake = 0;
  split.concentrate_cost = 0;
  for (int k = 1; k <= s.solution_count; ++k) {
    if (!is_concentrate_entry(split, k)) continue;
    const int j = s.solution_ingredient[k];
    const float share = entry_share(t, s, k);
    split.concentrate_dm_share += share;
    split.concentrate_fresh_per_dm += share / p.dry_matter[j] * 1000;
    split.concentrate_fresh_intake += s.fresh_amount[k];
    split.concentrate_cost += share * p.dm_cost[j] * p.dm_intake;
  }
}

float concentrate_dry_share(const Tableau& t, const Solution& s, const ConcentrateSplit& split, int k) {
  return entry_share(t, s, k) * 1000 / split.concentrate_dm_share;
}

float concentrate_fresh_share(const FormulationProblem& p, const Tableau& t, const Solution& s,
                              const ConcentrateSplit& split, int k) {
  return entry_share(t, s, k) * 1000000 / (p.dry_matter[s.solution_ingredient[k]] * split.concentrate_fresh_per_dm);
}

float concentrate_row_content(const FormulationProblem& p, const Tableau& t, const Solution& s,
                              const ConcentrateSplit& split, int r) {
  float content = 0;
  for (int k = 1; k <= s.solution_count; ++k) {
    if (!is_concentrate_entry(split, k)) continue;
    const int j = s.solution_ingredient[k];
    content += entry_share(t, s, k) * p.composition[r][j] /
               split.concentrate_dm_share;
  }
  return content;
}

float roughage_cost(const FormulationProblem& p, const Solution& s, const ConcentrateSplit& split) {
  return s.minimum_dm_cost * p.dm_intake - split.concentrate_cost;
}

}  // namespace mixmate::formulation
