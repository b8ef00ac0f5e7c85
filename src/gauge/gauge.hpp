// The requirement calculator from its first question to the hand-over back to the menu.
#pragma once

#include "console/console.hpp"

namespace mixmate::gauge {

// Asks for a description until its requirements can be computed, asks the diet limits,
// shows the report, stores the file, offers the printout and hands over to hub.
[[noreturn]] void run(Console& con);

}  // namespace mixmate::gauge
