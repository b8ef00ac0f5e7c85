// The chosen set's own rules: copies of database slots, the restriction counts, and the set
// made from the selection marks.
#include "formats/chosen_set.hpp"

#include <algorithm>

namespace mixmate::formats {

ChosenIngredient chosen_copy(const IngredientDatabase& database, int k) {
  ChosenIngredient p;
  p.name = database.name(k);
  p.database_slot = k;
  p.value = database.slot[static_cast<size_t>(k)].value;
  return p;
}

void ChosenSet::recount() {
  max_restriction_count = 0;
  min_restriction_count = 0;
  for (int i = 1; i <= kChosenCapacity; ++i) {
    if (at(i).restriction < 0) ++max_restriction_count;
    if (at(i).restriction > 0) ++min_restriction_count;
  }
}

int SlotMarks::count() const { return static_cast<int>(std::ranges::count(flag, true)); }

std::optional<ChosenSet> chosen_from_marks(const IngredientDatabase& database,
                                           const SlotMarks& marks) {
  if (marks.count() > kChosenCapacity) return std::nullopt;
  ChosenSet chosen;
  for (int k = 1; k <= kSlotCount; ++k)
    if (marks.marked(k)) chosen.at(++chosen.ingredient_count) = chosen_copy(database, k);
  return chosen;
}

}  // namespace mixmate::formats
