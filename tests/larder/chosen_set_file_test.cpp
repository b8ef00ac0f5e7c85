// The chosen set in its .NGR file: the bytes for worked sets, the round trip with the FW
// cost, a refused file, the limits of a problem and the marks a load sets.
#include "formats/chosen_set_file.hpp"

#include <gtest/gtest.h>

#include "larder/selection_marks.hpp"

namespace mixmate::larder {
namespace {

using formats::chosen_set_bytes;
using formats::FileRefused;
using formats::read_chosen_set;

// Makes one position of a set, with a negative restriction for a maximum and a positive one for a
// minimum. The nutrients are left to the caller, who must also set ingredient_count and call
// recount().
ChosenIngredient ingredient(std::string name, float fw_cost, float dm, float restriction = 0) {
  ChosenIngredient p;
  p.name = std::move(name);
  p.value[component::fw_cost] = fw_cost;
  p.value[component::dm] = dm;
  p.restriction = restriction;
  return p;
}

// The two-ingredient example: FW cost 120.5 and DM 860; FW cost 119, DM 880, at most 200.
ChosenSet two_ingredients() {
  ChosenSet chosen;
  chosen.ingredient_count = 2;
  chosen.at(1) = ingredient("BARLEY", 120.5f, 860);
  chosen.at(2) = ingredient("HAY", 119, 880, -200);
  for (int c = component::me; c <= component::fat; ++c) {
    chosen.at(1).value[static_cast<size_t>(c)] = static_cast<float>(c);
    chosen.at(2).value[static_cast<size_t>(c)] = static_cast<float>(c * 10) + 0.5f;
  }
  chosen.recount();
  return chosen;
}

TEST(ChosenFileTest, TwoIngredientsGiveHeaderRecordsFatAndEightGroups) {
  // The header holds the ingredient count, then maxima, then minima. A record's cost is per dry
  // matter: 120.5 / 860 * 100 = 14.01163. Fat, the last component, is written ahead of the other
  // eight, and each group lists BARLEY before HAY.
  const std::string expected =
      "2,1,0\r\n"
      "\"BARLEY\",0,14.01163,860\r\n"
      "\"HAY\",-200,13.52273,880\r\n"
      "11\r\n110.5\r\n"  // Fat
      "3\r\n30.5\r\n4\r\n40.5\r\n5\r\n50.5\r\n6\r\n60.5\r\n"
      "7\r\n70.5\r\n8\r\n80.5\r\n9\r\n90.5\r\n10\r\n100.5\r\n"
      "\x1a";
  EXPECT_EQ(chosen_set_bytes(two_ingredients()), expected);
}

TEST(ChosenFileTest, NothingChosenWritesTheSingleRecordOfThreeZeros) {
  EXPECT_EQ(chosen_set_bytes(ChosenSet{}), "0,0,0\r\n\x1a");
}

TEST(ChosenFileTest, FreeSlotNameKeepsItsLeadingBlankInsideTheQuotes) {
  ChosenSet chosen;
  chosen.ingredient_count = 1;
  chosen.at(1) = ingredient(" 45", 0, 500, 50);
  chosen.recount();
  const std::string bytes = chosen_set_bytes(chosen);
  const std::string start = "1,0,1\r\n\" 45\",50,0,500\r\n";
  EXPECT_EQ(bytes.substr(0, start.size()), start);
  EXPECT_EQ(read_chosen_set(bytes).at(1).name, " 45");
}

TEST(ChosenFileTest, ReadBackGivesEveryValueAndTheFreshWeightCost) {
  const ChosenSet original = two_ingredients();
  const ChosenSet read = read_chosen_set(chosen_set_bytes(original));
  ASSERT_EQ(read.ingredient_count, 2);
  EXPECT_EQ(read.max_restriction_count, 1);
  EXPECT_EQ(read.min_restriction_count, 0);
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(read.at(i).name, original.at(i).name);
    EXPECT_EQ(read.at(i).restriction, original.at(i).restriction);
    EXPECT_EQ(read.at(i).database_slot, 0);
    // The cost was written with seven digits and is multiplied back by the DM, so it returns only
    // nearly equal; the other values must match exactly.
    EXPECT_NEAR(read.at(i).value[component::fw_cost], original.at(i).value[component::fw_cost],
                1e-3);
    for (int c = component::dm; c <= component::fat; ++c)
      EXPECT_EQ(read.at(i).value[static_cast<size_t>(c)],
                original.at(i).value[static_cast<size_t>(c)])
          << c;
  }
  EXPECT_EQ(read.at(3).name, "");
}

TEST(ChosenFileTest, HeaderCountsAreTakenAsTheyStand) {
  formats::ChosenFile file;
  file.max_restriction_count = 3;
  file.min_restriction_count = 2;
  // The file states 3 and 2 although it has no ingredients; the reader keeps these counts and
  // doesn't work them out from the positions.
  const ChosenSet read = read_chosen_set(formats::chosen_file_bytes(file));
  EXPECT_EQ(read.max_restriction_count, 3);
  EXPECT_EQ(read.min_restriction_count, 2);
}

TEST(ChosenFileTest, DamagedFileIsRefused) {
  const std::string full = chosen_set_bytes(two_ingredients());
  // Cutting ten bytes takes off the end mark, HAY's last value 100.5 and the line end on each side
  // of it. The end mark is put back, so the refusal is for the missing value.
  EXPECT_THROW(read_chosen_set(full.substr(0, full.size() - 10) + "\x1a"), FileRefused);
}

TEST(ChosenFileTest, SetBlendCannotLoadNamesTheLimit) {
  ChosenSet chosen;
  chosen.ingredient_count = 30;
  const struct {
    int maxima, minima;
    const char* fault;
  } cases[] = {
      {10, 0, "at most 9 restricted ingredients"},
      {5, 5, "at most 9 restricted ingredients"},
      {9, 0, "at most 28 ingredients with 9 restrictions"},
      {0, 8, "at most 21 ingredients with 8 restrictions"},
      {7, 0, ""},
  };
  // The total is capped at 9 whatever the kind, so 5 and 5 fail like 10 and 0. The ingredient
  // limit depends on the kind as well: nine maxima still allow 28, but eight minima only 21.
  for (const auto& c : cases) {
    chosen.max_restriction_count = c.maxima;
    chosen.min_restriction_count = c.minima;
    EXPECT_EQ(problem_limit_fault(chosen).value_or(""), c.fault) << c.maxima << "/" << c.minima;
  }
}

TEST(ChosenFileTest, PositionWithoutDryMatterIsFound) {
  ChosenSet chosen = two_ingredients();
  EXPECT_EQ(position_without_dry_matter(chosen), 0);
  chosen.at(2).value[component::dm] = 0;
  EXPECT_EQ(position_without_dry_matter(chosen), 2);
  // Position 2 still has a DM of 0 but now lies beyond the count, so it is not reported; 0 means
  // that none was found.
  chosen.ingredient_count = 1;
  EXPECT_EQ(position_without_dry_matter(chosen), 0);
}

TEST(ChosenFileTest, LoadMarksTheFirstSlotOfEachNameInAdditionToEarlierMarks) {
  IngredientDatabase db;
  db.set_name(2, "HAY");
  db.set_name(5, "BARLEY");
  db.set_name(9, "HAY");
  db.set_name(12, "OATS");
  SlotMarks marks;
  marks.set_marked(12, true);
  ChosenSet chosen = two_ingredients();
  chosen.ingredient_count = 3;
  chosen.at(3).name = "WHEAT";
  // HAY stands in slots 2 and 9 and only the first is marked. WHEAT has no slot and is passed
  // over, and the earlier mark on slot 12 stays although OATS is not in the set.
  mark_named_slots(marks, db, chosen);
  for (int k = 1; k <= kSlotCount; ++k)
    EXPECT_EQ(marks.marked(k), k == 2 || k == 5 || k == 12) << k;
}

}  // namespace
}  // namespace mixmate::larder
