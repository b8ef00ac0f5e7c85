// larder's frame: start-up with the title box and the MATRIX load, the ingredients menu,
// and the database menu over the database grid.
#pragma once

#include "console/console.hpp"
#include "larder/larder_session.hpp"

namespace mixmate::larder {

// The whole program: start-up, then the ingredients menu until it hands over to hub.
void run(Console& con);

// Title box, grid place at page 1, placeholders and the MATRIX load (without MATRIX larder
// runs without a database until the user begins an empty one).
void start_larder(Console& con, LarderSession& session);

// The ingredients menu and everything reached from it; ends only by the hand-over to hub,
// which asks first about unsaved database edits. The first showing keeps the title box of the
// start-up above it.
void run_ingredients_menu(Console& con, LarderSession& session);

// The database grid and the database menu, until option 5 of the menu.
void run_database(Console& con, LarderSession& session);

}  // namespace mixmate::larder
