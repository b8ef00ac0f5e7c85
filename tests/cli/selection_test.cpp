// Selections by name: restrictions stay with their ingredients and are checked; a refresh
// takes the database's current figures and keeps restrictions, or refuses what a selection would.
#include "cli/selection.hpp"

#include <gtest/gtest.h>

#include "cli/failure.hpp"
#include "formats/chosen_set_file.hpp"

namespace mixmate::cli {
namespace {

// Selects feeds by name from small databases built in memory and checks the order, the
// restrictions and the refusals of the resulting set. The refresh tests first pass a selection
// through its file bytes, then refresh it from a database with changed figures or names. A refusal
// is a CommandFailure, and a refused refresh must leave the set with the same bytes as before.
// Several expected values rest on small_database, which puts MAIZE, HAY and UREA in slots 1 to 3
// at costs of 100, 200 and 300.
formats::IngredientDatabase small_database() {
  formats::IngredientDatabase db;
  const char* names[] = {"MAIZE", "HAY", "UREA"};
  for (int k = 1; k <= 3; ++k) {
    db.set_name(k, names[k - 1]);
    db.set_value(formats::component::fw_cost, k, 100.0f * static_cast<float>(k));
    db.set_value(formats::component::dm, k, 900);
    db.set_value(formats::component::me, k, 10);
  }
  return db;
}

TEST(SelectionTest, SelectsInSlotOrderWithRestrictions) {
  // UREA is named first but sits in slot 3, so it comes after MAIZE from slot 1.
  const auto chosen = select_ingredients(small_database(), {"UREA", "MAIZE"},
                                         {{"UREA", 10, false}, {"MAIZE", 200, true}});
  ASSERT_EQ(chosen.ingredient_count, 2);
  EXPECT_EQ(chosen.at(1).name, "MAIZE");
  EXPECT_FLOAT_EQ(chosen.at(1).restriction, 200);
  // The sign tells the two kinds apart: a maximum is stored as given, a minimum negated, so UREA's
  // minimum of 10 becomes -10.
  EXPECT_FLOAT_EQ(chosen.at(2).restriction, -10);
  EXPECT_EQ(chosen.max_restriction_count, 1);
  EXPECT_EQ(chosen.min_restriction_count, 1);
}

TEST(SelectionTest, NamesMatchWithoutRegardToCaseAndKeepTheDatabaseSpelling) {
  const auto chosen =
      select_ingredients(small_database(), {"urea", "Maize"}, {{"uReA", 10, false}});
  ASSERT_EQ(chosen.ingredient_count, 2);
  EXPECT_EQ(chosen.at(1).name, "MAIZE");
  EXPECT_FLOAT_EQ(chosen.at(2).restriction, -10);
}

TEST(SelectionTest, RefusesUnknownNamesAndStrayOrBadRestrictions) {
  const auto db = small_database();
  // In turn: a feed that is not among the selected, a maximum of 0, a minimum of 1200, and two
  // restrictions on one feed.
  const std::vector<std::vector<Restriction>> bad{{{"HAY", 10, true}},
                                                  {{"UREA", 0, true}},
                                                  {{"UREA", 1200, false}},
                                                  {{"UREA", 5, true}, {"UREA", 9, false}}};
  EXPECT_THROW(select_ingredients(db, {"OATS"}, {}), CommandFailure);
  for (const auto& restrictions : bad)
    EXPECT_THROW(select_ingredients(db, {"UREA", "MAIZE"}, restrictions), CommandFailure);
}

// The limits larder saves a selection within: 30 ingredients, and as many restrictions as
// the problem has rows and tableau columns for.
TEST(SelectionTest, RefusesSelectionsBeyondTheProblemLimits) {
  formats::IngredientDatabase db;
  std::vector<std::string> names;
  // One feed more than can be selected, so that both sides of the limit of 30 can be tried.
  for (int k = 1; k <= 31; ++k) {
    names.push_back(std::string("F").append(std::to_string(k)));
    db.set_name(k, names.back());
    db.set_value(formats::component::dm, k, 900);
  }
  const auto restricted = [&](int count, int minima) {
    std::vector<Restriction> list;
    for (int i = 0; i < count; ++i) list.push_back({names[static_cast<size_t>(i)], 10, i < minima});
    return list;
  };
  const auto taken = [&](int n) {
    return std::vector<std::string>(names.begin(), names.begin() + n);
  };
  // The most ingredients allowed depends on both other counts: with 9 restrictions, 20 ingredients
  // pass when the third figure is 0, but 19 is the most when it is 9.
  const struct {
    int ingredients, restrictions, minima;
    const char* refusal;  // empty: accepted
  } cases[] = {
      {30, 0, 0, ""},
      {31, 0, 0, "at most 30 ingredients can be selected"},
      {20, 9, 0, ""},
      {20, 10, 0, "too many restrictions: at most 9 restricted ingredients"},
      {24, 7, 6, ""},
      {25, 7, 6, "too many ingredients: at most 24 ingredients with 7 restrictions"},
      {19, 9, 9, ""},
      {20, 9, 9, "too many ingredients: at most 19 ingredients with 9 restrictions"},
  };
  for (const auto& c : cases) {
    // Stays empty when the selection is accepted, so one comparison covers both outcomes and the
    // exact wording of a refusal.
    std::string refusal;
    try {
      select_ingredients(db, taken(c.ingredients), restricted(c.restrictions, c.minima));
    } catch (const CommandFailure& e) {
      refusal = e.what();
    }
    EXPECT_EQ(refusal, c.refusal) << c.ingredients << " with " << c.restrictions;
  }
}

TEST(SelectionTest, RefreshTakesNewFiguresAndKeepsRestrictions) {
  auto db = small_database();
  formats::ChosenSet chosen = formats::read_chosen_set(formats::chosen_set_bytes(
      select_ingredients(db, {"MAIZE", "HAY", "UREA"}, {{"HAY", 300, true}})));
  db.set_value(formats::component::fw_cost, 2, 250);
  const RefreshResult result = refresh_selection(chosen, db);
  // Only HAY's cost was altered. The other feeds went through the file bytes as well, and that
  // alone must not list them as changed.
  EXPECT_EQ(result.changed, std::vector<std::string>{"HAY"});
  EXPECT_FLOAT_EQ(chosen.at(2).value[formats::component::fw_cost], 250);
  EXPECT_FLOAT_EQ(chosen.at(2).restriction, 300);
  EXPECT_NEAR(chosen.at(3).value[formats::component::fw_cost], 300, 1e-3);
}

TEST(SelectionTest, RefreshRefusesWhatSelectRefusesAndLeavesTheSetAsItWas) {
  const auto base = small_database();
  const formats::ChosenSet original = formats::read_chosen_set(
      formats::chosen_set_bytes(select_ingredients(base, {"MAIZE", "HAY", "UREA"}, {})));
  auto renamed = base;
  renamed.set_name(3, "BIURET");
  renamed.set_value(formats::component::fw_cost, 1, 999);  // a change before the fault
  auto dried_out = base;
  dried_out.set_value(formats::component::dm, 2, 0);
  const struct {
    formats::IngredientDatabase db;
    const char* refusal;
  } cases[] = {{renamed, "the database has no ingredient called UREA"},
               {dried_out, "HAY has a DM of 0"}};
  for (const auto& c : cases) {
    // Each case starts from a new copy, so what one refresh does cannot reach the next.
    formats::ChosenSet chosen = original;
    try {
      refresh_selection(chosen, c.db);
      ADD_FAILURE() << "accepted: " << c.refusal;
    } catch (const CommandFailure& e) {
      EXPECT_STREQ(e.what(), c.refusal);
    }
    // In the first case MAIZE's new cost comes in slot 1, before the missing UREA in slot 3. A
    // refresh that wrote each feed as it went would leave the 999 behind and fail here.
    EXPECT_EQ(formats::chosen_set_bytes(chosen), formats::chosen_set_bytes(original)) << c.refusal;
  }
}

}  // namespace
}  // namespace mixmate::cli
