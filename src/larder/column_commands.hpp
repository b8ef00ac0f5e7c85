// The database menu's column commands on the active ingredient of the grid: insert a free
// column to its left, and delete its column after a question.
#pragma once

#include <string>

#include "console/console.hpp"
#include "larder/larder_session.hpp"

namespace mixmate::larder {

inline constexpr std::string_view kLastSlotInUse = "SLOT 98 IS IN USE - DELETE A COLUMN FIRST";

// The active ingredient of the database grid (page and cursor column).
int active_slot(const LarderSession& session);

// Inserts at the active ingredient; when slot 98 is in use nothing moves, a beep sounds and
// the notice for the reopened grid is returned (empty when the insertion was made).
std::string insert_column(Console& con, LarderSession& session);

// Asks, then deletes the active ingredient's column on yes.
void delete_column(Console& con, LarderSession& session);

}  // namespace mixmate::larder
