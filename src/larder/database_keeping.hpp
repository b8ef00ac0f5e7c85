// Keeping the database the user works on: the question before leaving larder with edits that
// MATRIX does not hold, and the empty database offered when there is no MATRIX.
#pragma once

#include "console/console.hpp"
#include "larder/larder_session.hpp"

namespace mixmate::larder {

// True when the database in memory holds what MATRIX would not (names or values).
bool has_unsaved_edits(const LarderSession& session);

// Records that MATRIX now holds the database in memory.
void mark_stored(LarderSession& session);

// Before the hand-over to hub: with unsaved edits, asks whether to save them. Y saves as the
// database menu's replace does, N leaves them unsaved, Escape stays. True when larder may
// leave (nothing unsaved, N, or a save that succeeded).
bool may_leave_larder(Console& con, LarderSession& session);

// Without a database: offers to start an empty one (every slot free, saved only when asked).
// True when the user agreed and the session now has it.
bool begin_empty_database(Console& con, LarderSession& session);

}  // namespace mixmate::larder
