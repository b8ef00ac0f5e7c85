// The solve as the user sees it: the working message, the solver, and the result screens or
// the box that reports why there is no solution.
#pragma once

#include "blend/uses_formulation.hpp"

namespace mixmate {
class Console;
}

namespace mixmate::formulation {
enum class SolveOutcome;
}

namespace mixmate::blend {

struct BlendSession;

void show_working_message(Console& con);
// The box of an outcome without a solution: the post-solve menu goes below it, except after
// an unbounded problem, which ends the program with the box on the screen.
void show_failed_outcome(Console& con, SolveOutcome outcome);
// Solves the session's problem and shows the outcome; returns when the post-solve menu is
// due. An unbounded problem ends the program.
void solve_and_show(Console& con, BlendSession& session);

}  // namespace mixmate::blend
