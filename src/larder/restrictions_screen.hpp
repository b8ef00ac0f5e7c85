// The restrictions screen: the chosen positions, the restricted ones with their limits, and
// the dialogue that sets a maximum, a minimum or no restriction on one position.
#pragma once

#include "console/console.hpp"
#include "larder/larder_session.hpp"

namespace mixmate::larder {

// Shows the screen and asks for positions until 0 is typed; recounts before it returns.
void run_restrictions_screen(Console& con, ChosenSet& chosen);

}  // namespace mixmate::larder
