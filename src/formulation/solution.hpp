// The solution list of an optimal solve: the ingredients in the ration with their tableau
// rows, and the fresh-weight figures the answers compute for the later reports.
#pragma once

#include <array>

#include "formulation/formulation_problem.hpp"
#include "formulation/tableau.hpp"

namespace mixmate::formulation {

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

inline constexpr double kListedShare = 0.0001;  // a tenth of a g/kg: smaller shares are not listed

// Lists the ingredients basic at a share of at least kListedShare, in tableau row order,
// with fresh_per_dm, the minimum cost and the fresh amounts per animal and day.
// A fresh weight that cannot be computed raises ErrorCondition 11.
void collect_solution(const FormulationProblem& problem, const Tableau& tableau, Solution& solution);

}  // namespace mixmate::formulation
