// The screens that follow an optimal solve, from the answers to the post-solve menu.
#pragma once

namespace mixmate {
class Console;
}

namespace mixmate::blend {

struct BlendSession;

// Shows the result screens of the last optimal solve in order; returns when the post-solve
// menu is due. The session holds the result of that solve.
void show_result_screens(Console& con, BlendSession& session);

}  // namespace mixmate::blend
