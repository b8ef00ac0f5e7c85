// The printed formulation report of the last optimal solve.
#pragma once

namespace mixmate {
class Console;
}

namespace mixmate::blend {

struct BlendSession;

// Prints the whole report on the printer, then clears the screen.
void print_report(Console& con, BlendSession& session);

}  // namespace mixmate::blend
