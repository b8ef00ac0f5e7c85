// The concentrate and roughage split of an optimal result: the entries chosen to be fed
// apart and the figures of the concentrate that is left.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "formulation/formulation_result.hpp"

namespace mixmate::formulation {

inline constexpr int kMaxExcluded = 2;
// One key names an entry, so only entries 1 to 9 can be excluded.
inline constexpr int kHighestExcludable = 9;

// A result entry left in the concentrate, with its shares of it.
struct ConcentrateEntry {
  int entry = 0;  // 1-based number of the result entry
  std::string name;
  float dry_proportion = 0;    // g/kg of concentrate dry matter
  float fresh_proportion = 0;  // g/kg of fresh concentrate
};

struct ConcentrateSplit {
  int excluded_count = 0;                                // 0, 1 or 2
  std::array<int, kMaxExcluded + 1> excluded_entries{};  // 1..excluded_count, as typed
  bool confirmed = false;
  std::string exclusion_sentence;
  float concentrate_dm_share = 0;      // kg per kg ration DM
  float concentrate_fresh_per_dm = 0;  // kg fresh concentrate per kg ration DM
  float concentrate_fresh_intake = 0;  // kg fresh per animal per day
  float concentrate_cost = 0;          // c per animal per day
  float roughage_cost = 0;             // c per animal per day: the whole less the concentrate
  std::vector<ConcentrateEntry> entries;
  // Every "<=" and ">=" row per kg of concentrate dry matter; 0 with nothing left in it.
  std::vector<RowContent> row_contents;
};

// An entry that is not excluded goes into the concentrate.
bool is_concentrate_entry(const ConcentrateSplit& split, int k);

// The confirmed split of `choice` (its excluded entries): the sentence naming them and the
// figures of the concentrate. With every entry excluded those figures are all 0.
ConcentrateSplit split_concentrate(const FormulationProblem& problem,
                                   const FormulationResult& result, const ConcentrateSplit& choice);

}  // namespace mixmate::formulation
