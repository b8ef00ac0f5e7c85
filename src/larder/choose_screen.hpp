// The CHOOSE INGREDIENTS screen: marks toggled on the list of the 98 slots, then the chosen
// set built from them and the restrictions screen; and the too-many screen it can lead to.
#pragma once

#include "console/console.hpp"
#include "larder/larder_session.hpp"

namespace mixmate::larder {

// Clears the restrictions, lets the user mark slots until "\", builds the chosen set (the
// too-many screen and the list again while more than 30 are marked), then edits restrictions.
void run_choose_screen(Console& con, LarderSession& session);

// "TOO MANY INGREDIENTS", without a bell, waiting for any key.
void show_too_many_screen(Console& con);

}  // namespace mixmate::larder
