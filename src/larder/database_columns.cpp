// Insert and delete of database slots, moving names, values and marks together.
#include "larder/database_columns.hpp"

namespace mixmate::larder {

namespace {

IngredientSlot free_slot(std::string name) {
  IngredientSlot slot;
  slot.name = std::move(name);
  return slot;
}

}  // namespace

// Marks are not looked at: a free slot 98 that is marked does not stop an insertion, and its mark
// is replaced by that of slot 97.
bool last_slot_in_use(const IngredientDatabase& db) {
  if (!db.is_free(kSlotCount)) return true;
  for (int c = 1; c <= kComponentCount; ++c) {
    if (db.value(c, kSlotCount) != 0) return true;
  }
  return false;
}

bool insert_slot(IngredientDatabase& db, SlotMarks& marks, int k) {
  if (k < 1 || k > kSlotCount || last_slot_in_use(db)) return false;
  // Runs from the top down so that each slot is copied before it is overwritten: for k = 96, 97
  // goes to 98, then 96 to 97. Slot k still holds its old contents until it is freed below.
  for (int j = kSlotCount; j > k; --j) {
    db.slot[static_cast<size_t>(j)] = db.slot[static_cast<size_t>(j - 1)];
    marks.set_marked(j, marks.marked(j - 1));
  }
  db.slot[static_cast<size_t>(k)] = free_slot(placeholder_name(k));
  marks.set_marked(k, false);
  return true;
}

void delete_slot(IngredientDatabase& db, SlotMarks& marks, int k) {
  if (k < 1 || k > kSlotCount) return;
  // Runs upwards, the reverse of insertion, for the same reason. With k = 98 it does not run at
  // all and the slot is only emptied.
  for (int j = k; j < kSlotCount; ++j) {
    db.slot[static_cast<size_t>(j)] = db.slot[static_cast<size_t>(j + 1)];
    marks.set_marked(j, marks.marked(j + 1));
  }
  // After the move slot 98 still repeats slot 97, so it has to be reset along with its mark.
  db.slot[kSlotCount] = free_slot(std::to_string(kSlotCount));
  marks.set_marked(kSlotCount, false);
}

}  // namespace mixmate::larder
