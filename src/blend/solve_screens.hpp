// The solve as the user sees it: the working message, the solver, and the result screens or
// the box that reports why there is no solution.
#pragma once

namespace mixmate {
class Console;
}

namespace mixmate::blend {

struct BlendSession;

void show_working_message(Console& con);
// Solves the session's problem and shows the outcome; returns when the post-solve menu is
// due. An unbounded problem ends the program.
void solve_and_show(Console& con, BlendSession& session);

}  // namespace mixmate::blend
