// The list of restricted positions on the restrictions screen, from row 13: one line each
// while they fit above the instruction rows, four narrower columns when there are more.
#pragma once

#include "console/console.hpp"
#include "larder/larder_session.hpp"

namespace mixmate::larder {

void draw_restricted_list(Console& con, const ChosenSet& chosen);

}  // namespace mixmate::larder
