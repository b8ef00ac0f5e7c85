// The figures of a concentrate split: sums over the entries left in the concentrate, their
// shares of it, its nutrient contents and the cost of the roughages fed apart.
#include "formulation/concentrate_split.hpp"

#include "formats/dry_matter.hpp"

namespace mixmate::formulation {

namespace {

// "HAY can be excluded from the concentrate", or "HAY and STRAW can be ...".
std::string exclusion_sentence(const FormulationResult& result, const ConcentrateSplit& split) {
  std::string sentence;
  for (int e = 1; e <= split.excluded_count; ++e) {
    if (e > 1) sentence += " and ";
    // Excluded entries are numbered from 1 while the vector starts at 0, so entry 1 reads
    // result.entries[0]; each number must lie in 1..entries.size(), as nothing here checks it.
    sentence += result.entries[static_cast<size_t>(split.excluded_entries[e] - 1)].name;
  }
  return sentence + " can be excluded from the concentrate";
}

// Adds onto the split's fields, so they must start at 0. The shares and proportions worked out
// later divide by the two sums built here.
void add_sums(const FormulationProblem& problem, const FormulationResult& result,
              ConcentrateSplit& split) {
  for (size_t k = 1; k <= result.entries.size(); ++k) {
    if (!is_concentrate_entry(split, static_cast<int>(k))) continue;
    const ResultEntry& entry = result.entries[k - 1];
    split.concentrate_dm_share += entry.dm_share;
    split.concentrate_fresh_per_dm +=
        formats::fresh_weight_of(entry.dm_share, problem.dry_matter[entry.ingredient]);
    split.concentrate_fresh_intake += entry.fresh_amount;
    // Cost per kg of dry matter times kg eaten: a share of 0.25 at 20 c with an intake of 10 kg
    // adds 50 c a day.
    split.concentrate_cost +=
        entry.dm_share * problem.dm_cost[entry.ingredient] * problem.dm_intake;
  }
  // Taken as the remainder, so that the two costs add up to the ration's daily cost, but for float
  // rounding.
  split.roughage_cost = result.daily_cost - split.concentrate_cost;
}

void add_entries(const FormulationProblem& problem, const FormulationResult& result,
                 ConcentrateSplit& split) {
  for (size_t k = 1; k <= result.entries.size(); ++k) {
    if (!is_concentrate_entry(split, static_cast<int>(k))) continue;
    const ResultEntry& entry = result.entries[k - 1];
    // A share of 0.2 in a concentrate share of 0.8 gives 250 g/kg dry. With a dry matter of 800
    // and 0.5 kg fresh concentrate per kg ration DM, the fresh figure is 200000 / 400 = 500 g/kg.
    split.entries.push_back(
        {static_cast<int>(k), entry.name, entry.dm_share * 1000 / split.concentrate_dm_share,
         entry.dm_share * 1000000 /
             (problem.dry_matter[entry.ingredient] * split.concentrate_fresh_per_dm)});
  }
}

void add_row_contents(const FormulationProblem& problem, const FormulationResult& result,
                      ConcentrateSplit& split) {
  for (const RowContent& whole : result.row_contents) {
    // The copy keeps the row's identity; its content describes the whole ration and is summed
    // afresh.
    RowContent row = whole;
    row.content = 0;
    for (size_t k = 1; k <= result.entries.size(); ++k) {
      if (!is_concentrate_entry(split, static_cast<int>(k))) continue;
      const ResultEntry& entry = result.entries[k - 1];
      // A mean weighted by share: 0.2 at 100 and 0.6 at 200 give 25 + 150 = 175. With every entry
      // excluded no division is reached and the content stays 0.
      row.content += entry.dm_share * problem.composition[row.row][entry.ingredient] /
                     split.concentrate_dm_share;
    }
    split.row_contents.push_back(row);
  }
}

}  // namespace

// Slot 0 of the array is unused, and slots past excluded_count are ignored whatever they hold.
bool is_concentrate_entry(const ConcentrateSplit& split, int k) {
  for (int e = 1; e <= split.excluded_count; ++e)
    if (split.excluded_entries[e] == k) return false;
  return true;
}

ConcentrateSplit split_concentrate(const FormulationProblem& problem,
                                   const FormulationResult& result,
                                   const ConcentrateSplit& choice) {
  // Only the exclusions are carried over from the choice, so figures already in it cannot be
  // counted twice.
  ConcentrateSplit split;
  split.excluded_count = choice.excluded_count;
  split.excluded_entries = choice.excluded_entries;
  split.confirmed = true;
  split.exclusion_sentence = exclusion_sentence(result, split);
  // Must come before the next two calls, which divide by its sums.
  add_sums(problem, result, split);
  add_entries(problem, result, split);
  add_row_contents(problem, result, split);
  return split;
}

}  // namespace mixmate::formulation
