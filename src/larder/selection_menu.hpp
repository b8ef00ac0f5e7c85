// The menu for selection of ingredients: choose, display, save, load, restrictions and the
// hand-mix, each returning to this menu; option 7 goes back to the ingredients menu.
#pragma once

#include "console/console.hpp"
#include "larder/larder_session.hpp"

namespace mixmate::larder {

// Shows the menu (the grid page back to 1 each time) and runs the chosen options until 7.
void run_selection_menu(Console& con, LarderSession& session);

}  // namespace mixmate::larder
