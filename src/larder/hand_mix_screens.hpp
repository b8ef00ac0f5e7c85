// The two screens of the hand-mix calculator (weights entered, composition and costs shown),
// run in turn by the calculator's start in hand_mix.cpp.
#pragma once

#include "console/console.hpp"
#include "larder/hand_mix.hpp"

namespace mixmate::larder {

// The entry screen: weights typed for the positions until "E" asks for the calculation.
void run_hand_mix_entry(Console& con, const ChosenSet& chosen, FreshWeights& weights);

// The results screen; true when the user asks to modify the mixture ("R"), false for Space.
bool show_hand_mix_results(Console& con, const HandMixTotals& totals);

}  // namespace mixmate::larder
