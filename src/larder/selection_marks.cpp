// The rebuild of the chosen set from the selection marks that keeps each restriction with
// the ingredient it was set on.
#include "larder/selection_marks.hpp"

#include <optional>
#include <vector>

namespace mixmate::larder {

namespace {

struct HeldRestriction {
  std::string name;
  int database_slot;
  float restriction;
  bool taken = false;
};

std::vector<HeldRestriction> held_restrictions(const ChosenSet& chosen) {
  std::vector<HeldRestriction> held;
  for (int i = 1; i <= kChosenCapacity; ++i) {
    const ChosenIngredient& p = chosen.at(i);
    if (p.restriction != 0) held.push_back({p.name, p.database_slot, p.restriction});
  }
  return held;
}

// Gives each position 1 to N the held restriction of its ingredient: first those held for
// the same name and the same slot, then those held for the same name alone, in order.
void restore_restrictions(ChosenSet& chosen, std::vector<HeldRestriction>& held) {
  for (const bool same_slot : {true, false}) {
    for (int i = 1; i <= chosen.ingredient_count; ++i) {
      ChosenIngredient& p = chosen.at(i);
      if (p.restriction != 0) continue;
      for (HeldRestriction& h : held) {
        if (h.taken || h.name != p.name || (same_slot && h.database_slot != p.database_slot))
          continue;
        h.taken = true;
        p.restriction = h.restriction;
        break;
      }
    }
  }
}

}  // namespace

void mark_named_slots(SlotMarks& marks, const IngredientDatabase& database,
                      const ChosenSet& chosen) {
  for (int i = 1; i <= chosen.ingredient_count; ++i) {
    for (int k = 1; k <= kSlotCount; ++k) {
      if (database.name(k) != chosen.at(i).name) continue;
      marks.set_marked(k, true);
      break;
    }
  }
}

BuildResult build_from_marks(ChosenSet& chosen, const IngredientDatabase& database,
                             const SlotMarks& marks) {
  std::optional<ChosenSet> built = formats::chosen_from_marks(database, marks);
  if (!built) return BuildResult::too_many;
  std::vector<HeldRestriction> held = held_restrictions(chosen);
  chosen = std::move(*built);
  restore_restrictions(chosen, held);
  chosen.recount();
  return BuildResult::done;
}

void clear_restrictions(ChosenSet& chosen) {
  for (int i = 1; i <= kChosenCapacity; ++i) chosen.at(i).restriction = 0;
  chosen.max_restriction_count = 0;
  chosen.min_restriction_count = 0;
}

}  // namespace mixmate::larder
