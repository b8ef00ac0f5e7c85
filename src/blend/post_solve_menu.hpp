// The menu after a solve: print the results, solve another problem, return to the problem,
// or go back to the main menu.
#pragma once

namespace mixmate {
class Console;
}

namespace mixmate::blend {

struct BlendSession;

enum class NextStep { another_problem, return_to_problem };

// Draws the menu at rows 18 to 23 and waits for 1 to 4; choice 4 hands over to hub.
NextStep post_solve_menu(Console& con, BlendSession& session);

}  // namespace mixmate::blend
