// The solve as the user sees it: the working message, the solver, and the result screens or
// the box that reports why there is no solution.
#pragma once

#include "blend/uses_formulation.hpp"

namespace mixmate {
class Console;
}

namespace mixmate::formulation {
enum class SolveOutcome;
struct LargestValue;
}  // namespace mixmate::formulation

namespace mixmate::blend {

struct BlendSession;

void show_working_message(Console& con);
// The box of an outcome without a solution, for the post-solve menu to go below it.
void show_failed_outcome(Console& con, SolveOutcome outcome);
// The box of an optimum that does not meet the problem's rows, naming the largest value.
void show_out_of_range(Console& con, const LargestValue& largest);
// Solves the session's problem and shows the outcome; returns when the post-solve menu is
// due. After an unbounded problem it ends the program with the box on the screen.
void solve_and_show(Console& con, BlendSession& session);

}  // namespace mixmate::blend
