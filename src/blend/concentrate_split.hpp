// The concentrate and roughage split of the last optimal solve: the solution entries fed
// apart and the figures of the concentrate that is left.
#pragma once

#include <array>
#include <string>

namespace mixmate::blend {

inline constexpr int kMaxExcluded = 2;

struct ConcentrateSplit {
  int excluded_count = 0;                                // 0, 1 or 2
  std::array<int, kMaxExcluded + 1> excluded_entries{};  // 1..excluded_count, as typed
  bool confirmed = false;
  std::string exclusion_sentence;
  float concentrate_dm_share = 0;      // kg per kg ration DM
  float concentrate_fresh_per_dm = 0;  // kg fresh concentrate per kg ration DM
  float concentrate_fresh_intake = 0;  // kg fresh per animal per day
  float concentrate_cost = 0;          // c per animal per day
};

}  // namespace mixmate::blend
