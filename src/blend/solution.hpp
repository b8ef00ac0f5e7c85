// The solution list of an optimal solve: the ingredients in the ration with their tableau
// rows, and the fresh-weight figures the answers compute for the later reports.
#pragma once

#include <array>

#include "blend/tableau.hpp"

namespace mixmate::blend {

// Every constraint row can hold an ingredient, so the list has room for all of them.
inline constexpr int kMaxSolutionEntries = kTableauRows;

struct Solution {
  int solution_count = 0;                                        // K
  std::array<int, kMaxSolutionEntries + 1> solution_ingredient{};  // 1..K: ingredient number
  std::array<int, kMaxSolutionEntries + 1> solution_row{};         // 1..K: tableau row
  float fresh_per_dm = 0;        // kg fresh feed per kg ration DM
  std::array<float, kMaxSolutionEntries + 1> fresh_amount{};     // kg fresh/animal/day
  float total_fresh_intake = 0;  // kg fresh/animal/day
  float minimum_dm_cost = 0;     // c/kg ration DM
};

}  // namespace mixmate::blend
