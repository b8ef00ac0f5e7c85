// The hand-mix calculator: fresh weights for the chosen positions, the totals they give, and
// the calculator run from the selection menu (entry screen, results screen).
#pragma once

#include <array>

#include "console/console.hpp"
#include "larder/larder_session.hpp"

namespace mixmate::larder {

using FreshWeights = std::array<float, kChosenCapacity + 1>;  // [1..30]

struct HandMixTotals {
  float fresh = 0;                                     // T: total fresh weight
  float dry = 0;                                       // T1: total dry matter
  float cost = 0;                                      // T3: total cost
  std::array<float, kComponentCount + 1> component{};  // C(3) to C(11)
};

// The sums over positions 1 to N: T = W, T1 = W x DM / 1000, T3 = W x FW cost and
// C(c) = W x DM x value(c) / 1000, term by term in single precision.
HandMixTotals hand_mix_totals(const ChosenSet& chosen, const FreshWeights& weights);

// Selection menu option 6: rebuilds the chosen set from the marks and runs the calculator
// until Space on the results screen.
void run_hand_mix(Console& con, LarderSession& session);

}  // namespace mixmate::larder
