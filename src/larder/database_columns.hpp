// Inserting and deleting database columns. Whole slots move, so a selection mark stays with
// its ingredient.
#pragma once

#include "larder/larder_session.hpp"

namespace mixmate::larder {

// True when slot 98 holds anything an insertion would push out: a name that is not a
// placeholder, or a value.
bool last_slot_in_use(const IngredientDatabase& db);

// Moves slots k..97 to k+1..98 and leaves slot k free (" k", no values, unmarked). Refused
// (false, nothing moves) when slot 98 is in use.
bool insert_slot(IngredientDatabase& db, SlotMarks& marks, int k);

// Moves slots k+1..98 to k..97; slot 98 becomes "98" with no values and no mark.
void delete_slot(IngredientDatabase& db, SlotMarks& marks, int k);

}  // namespace mixmate::larder
