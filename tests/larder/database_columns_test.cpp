// Tests of inserting and deleting database columns: what moves, what becomes free, the
// marks that move with their ingredients and the refusal when slot 98 is in use.
#include "larder/database_columns.hpp"

#include <gtest/gtest.h>

namespace mixmate::larder {
namespace {

// The leading letter keeps these names apart from the bare slot numbers that free slots carry, so
// a slot named this way counts as in use.
std::string numbered_name(int k) { return std::string("I").append(std::to_string(k)); }

// Slots 1 to 97 named "I1".."I97" with FW cost k.
IngredientDatabase numbered_database() {
  IngredientDatabase db;
  // The loop stops at 97, which leaves slot 98 free. An insert needs that room, because it pushes
  // slot 97 into 98.
  for (int k = 1; k < kSlotCount; ++k) {
    db.set_name(k, numbered_name(k));
    // The value equals the slot number, so after a move it tells which slot a column came from.
    db.set_value(1, k, static_cast<float>(k));
  }
  return db;
}

// A mark on every third slot up to 97.
SlotMarks every_third_marked() {
  SlotMarks marks;
  for (int k = 1; k < kSlotCount; ++k) marks.set_marked(k, k % 3 == 0);
  return marks;
}

TEST(DatabaseColumnsTest, InsertMovesSlotsRightAndLeavesAFreeSlot) {
  // Slot 5 has neighbours on its left that must stay put. Slot 1 is the edge case, where the last
  // loop below has nothing to check.
  for (const int k : {5, 1}) {
    IngredientDatabase db = numbered_database();
    SlotMarks marks = every_third_marked();
    ASSERT_TRUE(insert_slot(db, marks, k)) << k;
    EXPECT_EQ(db.name(k), placeholder_name(k));
    EXPECT_TRUE(db.is_free(k));
    EXPECT_FALSE(marks.marked(k));
    for (int c = 1; c <= kComponentCount; ++c) EXPECT_EQ(db.value(c, k), 0.0F);
    for (int j = k + 1; j <= kSlotCount; ++j) {
      EXPECT_EQ(db.name(j), numbered_name(j - 1));
      EXPECT_EQ(db.value(1, j), static_cast<float>(j - 1));
      // With k = 5, slot 7 now holds ingredient 6, which was marked, so slot 7 must be marked.
      EXPECT_EQ(marks.marked(j), (j - 1) % 3 == 0) << "the mark moves with ingredient " << j - 1;
    }
    for (int j = 1; j < k; ++j) EXPECT_EQ(db.name(j), numbered_name(j));
  }
}

TEST(DatabaseColumnsTest, DeleteMovesSlotsLeftAndFreesSlot98WithoutBlank) {
  for (const int k : {5, 1}) {
    IngredientDatabase db = numbered_database();
    SlotMarks marks = every_third_marked();
    db.set_name(98, "LAST");
    marks.set_marked(98, true);
    db.set_value(4, 98, 7);
    delete_slot(db, marks, k);
    // The loop ends at 96 because slot 97 receives "LAST" from slot 98 rather than a numbered
    // ingredient.
    for (int j = k; j < kSlotCount - 1; ++j) {
      EXPECT_EQ(db.name(j), numbered_name(j + 1));
      EXPECT_EQ(marks.marked(j), (j + 1) % 3 == 0) << "the mark moves with ingredient " << j + 1;
    }
    EXPECT_EQ(db.name(97), "LAST");
    EXPECT_TRUE(marks.marked(97));
    EXPECT_EQ(db.value(4, 97), 7.0F);
    EXPECT_EQ(db.name(98), "98");
    EXPECT_FALSE(marks.marked(98));
    for (int c = 1; c <= kComponentCount; ++c) EXPECT_EQ(db.value(c, 98), 0.0F);
  }
}

TEST(DatabaseColumnsTest, InsertIsRefusedWhileSlot98HoldsAnIngredientOrAValue) {
  IngredientDatabase named = numbered_database();
  named.set_name(98, "LAST");
  IngredientDatabase valued = numbered_database();
  // The name of slot 98 is still its free one here, so the value alone has to make the insert
  // refuse.
  valued.set_value(9, 98, 1.5F);
  for (IngredientDatabase* db : {&named, &valued}) {
    const IngredientDatabase before = *db;
    SlotMarks marks;
    EXPECT_TRUE(last_slot_in_use(*db));
    EXPECT_FALSE(insert_slot(*db, marks, 5));
    for (int j = 1; j <= kSlotCount; ++j) {
      EXPECT_EQ(db->name(j), before.name(j));
      EXPECT_EQ(db->value(1, j), before.value(1, j));
    }
  }
  // Deleting slot 97 pulls the free slot 98 into its place, and the insert at 1 then has room
  // again.
  IngredientDatabase deleted = numbered_database();
  SlotMarks marks;
  delete_slot(deleted, marks, 97);
  EXPECT_FALSE(last_slot_in_use(deleted)) << "\"98\" left by a delete is free";
  EXPECT_TRUE(insert_slot(deleted, marks, 1));
}

}  // namespace
}  // namespace mixmate::larder
