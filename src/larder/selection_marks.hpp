// larder's rules over the selection marks and the chosen set: marking the slots of a loaded
// set, building the set from the marks, clearing its restrictions.
#pragma once

#include "larder/larder_session.hpp"

namespace mixmate::larder {

// Marks, for each position 1 to N, the first slot whose name equals the position's name;
// other marks stay as they are.
void mark_named_slots(SlotMarks& marks, const IngredientDatabase& database,
                      const ChosenSet& chosen);

// Fills positions 1 to N with copies of the marked slots in slot order and empties the
// positions after N. More than 30 marks: too_many, and the set is left as it was.
// A restriction stays with its ingredient (same name, the same slot preferred among equal
// names); a restriction whose ingredient is no longer chosen is dropped; counts recounted.
enum class BuildResult { done, too_many };
BuildResult build_from_marks(ChosenSet& chosen, const IngredientDatabase& database,
                             const SlotMarks& marks);

// Sets every restriction and both counts to 0.
void clear_restrictions(ChosenSet& chosen);

}  // namespace mixmate::larder
