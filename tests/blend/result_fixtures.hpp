// Solved sessions for the tests of the result screens, the split and the printed report:
// a problem loaded from its files, solved and its result made, as after a solve.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blend/answers.hpp"
#include "blend/blend_session.hpp"
#include "blend/uses_formulation.hpp"
#include "formulation/fixtures.hpp"
#include "formulation/formulate.hpp"

namespace mixmate::blend::testing {

using namespace mixmate::testing;

inline BlendSession solved_session(const std::vector<Feed>& feeds, const Needs& needs) {
  BlendSession s;
  s.problem = load_problem(feeds, needs);
  s.problem.ingredient_file_name = "HERD.NGR";
  s.problem.requirement_file_name = "STEER.REQ";
  s.result = formulate(s.problem);
  EXPECT_EQ(s.result.outcome, SolveOutcome::optimal);
  EXPECT_TRUE(s.result.has_ration());
  return s;
}

// Nutrients in the order ME, CP, RDP, UDP, Ca, Phos, Mg, Fibre.
inline Feed feed(std::string name, float restriction, float dm_cost, float dry_matter, float fat,
                 std::array<float, 8> nutrients) {
  return {std::move(name), restriction, dm_cost, dry_matter, fat, nutrients};
}

// Requirements: fat maximum, then ME .. fibre minimum.
inline Needs needs(std::array<float, 9> values, float dm_intake = 10) {
  Needs n;
  n.values = values;
  n.dm_intake = dm_intake;
  return n;
}

// 0.6 of a hay (850 g/kg dry matter, held there by its minimum) and 0.4 of a barley (860).
inline BlendSession hay_and_barley() {
  return solved_session({feed("Hay", 600, 30, 850, 20, {8, 90, 60, 20, 4, 2, 1, 300}),
                         feed("Barley", 0, 20, 860, 20, {13, 110, 80, 30, 1, 4, 1, 50})},
                        needs({100, 0, 0, 0, 0, 0, 0, 0, 0}));
}

// Three feeds of which the cheapest is too fat and too poor in energy for the ration alone:
// the fat limit, the ME requirement and the tie bind; shadow costs 1 (ME) and .26 (Fat).
inline BlendSession cheap_rich_lean() {
  return solved_session({feed("Cheap", 0, 5, 900, 50, {8, 100, 70, 20, 5, 3, 2, 200}),
                         feed("Rich", 0, 10, 900, 50, {13, 100, 70, 20, 5, 3, 2, 200}),
                         feed("Lean", 0, 20, 900, 0, {10, 100, 70, 20, 5, 3, 2, 200})},
                        needs({40, 10, 90, 60, 10, 4, 2, 1, 150}));
}

// The result entry that holds the named ingredient.
inline int entry_of(const BlendSession& s, const std::string& name) {
  for (size_t k = 1; k <= s.result.entries.size(); ++k)
    if (s.result.entries[k - 1].name == name) return static_cast<int>(k);
  return 0;
}

}  // namespace mixmate::blend::testing
