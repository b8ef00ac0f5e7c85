// Tests of the database's fixed parts: placeholder names, the free-slot rule and labels.
#include "formats/ingredient_database.hpp"

#include <gtest/gtest.h>

namespace mixmate::formats {
namespace {

TEST(IngredientDatabaseTest, StartsWithEveryPlaceholderAndNoValues) {
  const IngredientDatabase db;
  EXPECT_EQ(db.name(1), " 1");
  EXPECT_EQ(db.name(98), " 98");
  // Slots and components are both counted from 1, and value() takes the component first, then the
  // slot.
  for (int k = 1; k <= kSlotCount; ++k) {
    EXPECT_TRUE(db.is_free(k)) << k;
    for (int c = 1; c <= kComponentCount; ++c) EXPECT_EQ(db.value(c, k), 0.0F);
  }
}

TEST(IngredientDatabaseTest, SlotIsFreeWhenItsNameReadsAsANonZeroNumber) {
  struct Case {
    const char* name;
    bool free;
  };
  // Only the start of the name is read as a number, so 7HAY is free as 7. 0x10 stops after its 0
  // and is in use, as are 00 and an empty name. A sign must touch its digit: -3 is free, "- 3" is
  // not. INF and NAN count as names, though strtod would take them as numbers.
  const Case cases[] = {{" 5", true},   {"98", true},   {"  12", true}, {"7HAY", true},
                        {".5", true},   {"HAY", false}, {"", false},    {"0", false},
                        {" 0", false},  {"INF", false}, {"NAN", false}, {"0x10", false},
                        {"- 3", false}, {"-3", true},   {"00", false},  {"E5", false}};
  IngredientDatabase db;
  for (const Case& c : cases) {
    db.set_name(1, c.name);
    EXPECT_EQ(db.is_free(1), c.free) << '"' << c.name << '"';
  }
}

TEST(IngredientDatabaseTest, ComponentLabelsInTheirFixedOrder) {
  EXPECT_EQ(component_label(1), "FW cost");
  EXPECT_EQ(component_label(2), "DM");
  EXPECT_EQ(component_label(8), "Phos");
  EXPECT_EQ(component_label(11), "Fat");
  EXPECT_EQ(placeholder_name(45), " 45");
}

}  // namespace
}  // namespace mixmate::formats
