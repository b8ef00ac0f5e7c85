// The database grid editor in its two forms: the ingredient database (98 columns, 7 a page)
// and the chosen ingredients (30 columns, 6 a page). Returns when "\" is typed.
#pragma once

#include <string_view>

#include "console/console.hpp"
#include "larder/larder_session.hpp"

namespace mixmate::larder {

enum class GridForm { database, chosen };

void run_grid_editor(Console& con, LarderSession& session, GridForm form);
// The same, with a notice shown on row 22 of the first frame (a refused column command).
void run_grid_editor(Console& con, LarderSession& session, GridForm form, std::string_view notice);

}  // namespace mixmate::larder
