// The formulation program: loading, the problem grid, the solve with its results and the
// post-solve menu, guarded after loading by the fatal-error handler.
#pragma once

namespace mixmate {
class Console;
}

namespace mixmate::blend {

struct BlendSession;

// The whole program; ends by handing over to hub, or to the operating system.
void run(Console& con);

// From model construction to the post-solve menu, as often as the user returns to the
// problem; returns when another problem is asked for.
void work_on_problem(Console& con, BlendSession& session);

// Writes the two lines asking for a report of the error at the cursor, then lets the
// error go on to end the program with its number and description.
[[noreturn]] void report_fatal_error(Console& con);

}  // namespace mixmate::blend
