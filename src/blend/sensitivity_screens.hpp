// The two sensitivity screens of an optimal solve.
#pragma once

#include "blend/uses_formulation.hpp"

namespace mixmate {
class Console;
}

namespace mixmate::blend {

struct BlendSession;

// Screen 1: the constraining components, then the over-supplied ones. Screen 2: the
// approximate composition of the complete diet. Neither pauses nor clears at its end.
void show_constraining_components(Console& con, const BlendSession& session);
void show_diet_composition(Console& con, const BlendSession& session);

}  // namespace mixmate::blend
