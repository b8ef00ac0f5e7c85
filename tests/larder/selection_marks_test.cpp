// Build from marks: slot order, the limit of 30, emptied positions, and restrictions that
// follow their ingredients through a rebuild.
#include "larder/selection_marks.hpp"

#include <gtest/gtest.h>

namespace mixmate::larder {
namespace {

// Builds a chosen set from marked database slots, then checks its positions, restrictions and
// counts. database_with names a few slots and gives slot k a DM of 800 + k, so a value shows which
// slot it came from. build_from_marks then fills the set from position 1 upwards. What the set
// held before matters, because restrictions are carried over from it, so some tests fill it by
// hand or build twice.
IngredientDatabase database_with(std::initializer_list<std::pair<int, const char*>> named) {
  IngredientDatabase db;
  for (const auto& [k, name] : named) {
    db.set_name(k, name);
    db.set_value(component::dm, k, 800.0f + static_cast<float>(k));
  }
  return db;
}

// The marks are set as 40, 3, 7 to show that the order of marking has no effect on the positions.
TEST(SelectionMarksTest, BuildTakesMarkedSlotsInSlotOrder) {
  IngredientDatabase db = database_with({{3, "BARLEY"}, {7, "HAY"}, {40, "SILAGE"}});
  SlotMarks marks;
  marks.set_marked(40, true);
  marks.set_marked(3, true);
  marks.set_marked(7, true);
  ChosenSet chosen;
  ASSERT_EQ(build_from_marks(chosen, db, marks), BuildResult::done);
  ASSERT_EQ(chosen.ingredient_count, 3);
  EXPECT_EQ(chosen.at(1).name, "BARLEY");
  EXPECT_EQ(chosen.at(2).name, "HAY");
  EXPECT_EQ(chosen.at(3).name, "SILAGE");
  EXPECT_EQ(chosen.at(3).database_slot, 40);
  EXPECT_EQ(chosen.at(3).value[component::dm], 840.0f);
}

TEST(SelectionMarksTest, ThirtyMarksAreAcceptedAndThirtyOneRefusedLeavingTheSet) {
  IngredientDatabase db;
  SlotMarks marks;
  for (int k = 1; k <= 30; ++k) marks.set_marked(k, true);
  ChosenSet chosen;
  ASSERT_EQ(build_from_marks(chosen, db, marks), BuildResult::done);
  EXPECT_EQ(chosen.ingredient_count, 30);
  EXPECT_EQ(chosen.at(30).name, " 30");
  // Slot 98 is the 31st mark. The refusal has to come before the set is changed, or the earlier
  // thirty would be lost.
  marks.set_marked(98, true);
  EXPECT_EQ(build_from_marks(chosen, db, marks), BuildResult::too_many);
  EXPECT_EQ(chosen.ingredient_count, 30);
  EXPECT_EQ(chosen.at(30).name, " 30");
}

// Going from three ingredients to one must clear names and values at positions 2 and 3 as well as
// lower the count, or OLD would remain behind.
TEST(SelectionMarksTest, BuildEmptiesPositionsAfterTheLastMark) {
  ChosenSet chosen;
  chosen.ingredient_count = 3;
  for (int i = 1; i <= 3; ++i) {
    chosen.at(i).name = "OLD";
    chosen.at(i).value[component::cp] = 5;
  }
  IngredientDatabase db = database_with({{9, "OATS"}});
  SlotMarks marks;
  marks.set_marked(9, true);
  build_from_marks(chosen, db, marks);
  EXPECT_EQ(chosen.ingredient_count, 1);
  EXPECT_EQ(chosen.at(2).name, "");
  EXPECT_EQ(chosen.at(3).value[component::cp], 0.0f);
}

TEST(SelectionMarksTest, RestrictionsStayWithTheirIngredientsAcrossARebuild) {
  // A loaded set in another order than the database: HAY first with a maximum, OATS second
  // with a minimum, and WHEAT, which no slot holds, with a maximum.
  ChosenSet chosen;
  chosen.ingredient_count = 3;
  // Slot 0 ties these entries to no database slot, so the rebuild has to find their restrictions
  // by name. HAY moves from position 1 to 3 with its -200, and WHEAT drops out, which takes the
  // maxima from two to one.
  chosen.at(1) = {"HAY", {}, 0, -200};
  chosen.at(2) = {"OATS", {}, 0, 50};
  chosen.at(3) = {"WHEAT", {}, 0, -100};
  chosen.recount();
  IngredientDatabase db = database_with({{2, "OATS"}, {5, "BARLEY"}, {8, "HAY"}});
  SlotMarks marks;
  for (int k : {2, 5, 8}) marks.set_marked(k, true);
  build_from_marks(chosen, db, marks);
  EXPECT_EQ(chosen.at(1).name, "OATS");
  EXPECT_EQ(chosen.at(1).restriction, 50.0f);
  EXPECT_EQ(chosen.at(2).restriction, 0.0f);
  EXPECT_EQ(chosen.at(3).name, "HAY");
  EXPECT_EQ(chosen.at(3).restriction, -200.0f);
  EXPECT_EQ(chosen.max_restriction_count, 1);
  EXPECT_EQ(chosen.min_restriction_count, 1);
}

TEST(SelectionMarksTest, EqualNamesKeepTheRestrictionOfTheirOwnSlot) {
  IngredientDatabase db = database_with({{4, "HAY"}, {6, "HAY"}});
  SlotMarks marks;
  marks.set_marked(4, true);
  marks.set_marked(6, true);
  ChosenSet chosen;
  build_from_marks(chosen, db, marks);
  // The first build has recorded slots 4 and 6, so the second can tell the two HAY entries apart.
  // A match by name alone could give the 75 to position 1.
  chosen.at(2).restriction = 75;
  build_from_marks(chosen, db, marks);
  EXPECT_EQ(chosen.at(1).restriction, 0.0f);
  EXPECT_EQ(chosen.at(2).restriction, 75.0f);
}

// ingredient_count is not set here, yet position 30 is counted and later cleared: both calls go
// through the whole capacity, not just the positions in use.
TEST(SelectionMarksTest, RecountCountsMaximaAndMinimaOverAllPositions) {
  ChosenSet chosen;
  chosen.at(1).restriction = -10;
  chosen.at(2).restriction = 20;
  chosen.at(30).restriction = -5;
  chosen.recount();
  EXPECT_EQ(chosen.max_restriction_count, 2);
  EXPECT_EQ(chosen.min_restriction_count, 1);
  clear_restrictions(chosen);
  EXPECT_EQ(chosen.at(30).restriction, 0.0f);
  EXPECT_EQ(chosen.max_restriction_count, 0);
}

}  // namespace
}  // namespace mixmate::larder
