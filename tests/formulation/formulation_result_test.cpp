// The result of an optimal solve: the figures of the worked example, the result of random
// diet problems against GLPK's optimum and against its own identities, and the figures of
// a concentrate split.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <random>

#include "diet_problems.hpp"
#include "formulation/concentrate_split.hpp"
#include "formulation/formulate.hpp"
#include "glpk_reference.hpp"

namespace mixmate::formulation {
namespace {

using testing::Feed;
using testing::Needs;

FormulationResult result_of(const std::vector<Feed>& feeds, const Needs& needs) {
  FormulationResult result = formulate(testing::load_problem(feeds, needs));
  EXPECT_TRUE(result.has_ration());
  return result;
}

// 0.75 of a meal of 880 g/kg dry matter, held there by its minimum, and 0.25 of a silage
// of 250, at 10 kg of dry matter a day.
TEST(FormulationResultTest, FiguresOfTheWorkedExample) {
  const FormulationResult result =
      result_of({{"Meal", 750, 20, 880, 0, {}}, {"Silage", 0, 10, 250, 0, {}}}, Needs{});
  ASSERT_EQ(result.entries.size(), 2u);
  const ResultEntry& silage = result.entries[0];  // in the order of the tableau rows
  const ResultEntry& meal = result.entries[1];
  EXPECT_EQ(silage.name, "Silage");
  EXPECT_EQ(meal.ingredient, 1);
  EXPECT_FLOAT_EQ(meal.dm_share, .75f);
  EXPECT_FLOAT_EQ(meal.dm_proportion, 750);
  EXPECT_NEAR(result.fresh_per_dm, 1.8523f, 5e-5f);
  EXPECT_NEAR(meal.fresh_proportion, 460.1f, .05f);
  EXPECT_NEAR(silage.fresh_proportion, 539.9f, .05f);
  EXPECT_NEAR(meal.fresh_amount, 8.523f, 5e-4f);
  EXPECT_FLOAT_EQ(silage.fresh_amount, 10);
  EXPECT_NEAR(result.total_fresh_intake, 18.523f, 5e-4f);
  EXPECT_FLOAT_EQ(result.minimum_dm_cost, 17.5f);
  EXPECT_FLOAT_EQ(result.minimum_fresh_cost, 17.5f / result.fresh_per_dm);
  EXPECT_FLOAT_EQ(result.daily_cost, 175);
  EXPECT_FLOAT_EQ(result.dm_intake, 10);
  ASSERT_EQ(result.ingredients.size(), 2u);
  EXPECT_FLOAT_EQ(result.ingredients[0].fresh_weight_cost, 176);  // 20 c/kg DM at 880 g/kg
  EXPECT_FLOAT_EQ(result.ingredients[1].fresh_weight_cost, 25);
  // the meal's minimum binds at 17.5 - 10 c/kg over 1000 g/kg; nothing else has a price
  ASSERT_EQ(result.constraining.size(), 1u);
  EXPECT_EQ(result.constraining[0].label, "Meal");
  EXPECT_FLOAT_EQ(result.constraining[0].value, .01f);
  ASSERT_EQ(result.row_contents.size(), 10u);  // "Fat" to "Fibr" and the minimum row
  EXPECT_EQ(result.row_contents[9].label, "Meal");
  EXPECT_EQ(result.row_contents[9].relation, Relation::at_least);
  EXPECT_FLOAT_EQ(result.row_contents[9].content, 750);
}

std::optional<double> dm_cost(const std::optional<Price>& price) {
  if (!price) return std::nullopt;
  return price->dm_cost;
}

// Leaving the row ranges out leaves them empty and every other figure, the price ranges
// with their checks among them, as they are.
TEST(FormulationResultTest, RowRangesLeftOutChangeNothingElse) {
  const FormulationProblem problem = testing::load_problem(
      {{"Meal", 750, 20, 880, 0, {}}, {"Silage", 0, 10, 250, 0, {}}, {"Hay", 0, 0, 850, 0, {}}},
      Needs{});
  const FormulationResult full = formulate(problem);
  const FormulationResult lean = formulate(problem, {.row_ranges = false});
  ASSERT_TRUE(full.has_ration() && lean.has_ration());
  EXPECT_FALSE(full.row_ranges.empty());
  EXPECT_TRUE(lean.row_ranges.empty());
  EXPECT_EQ(lean.minimum_dm_cost, full.minimum_dm_cost);
  ASSERT_EQ(lean.price_ranges.size(), full.price_ranges.size());
  for (size_t k = 0; k < full.price_ranges.size(); ++k) {
    const IngredientRange &a = full.price_ranges[k], &b = lean.price_ranges[k];
    EXPECT_EQ(a.refused, b.refused) << k;
    EXPECT_EQ(a.never_enters, b.never_enters) << k;
    EXPECT_EQ(dm_cost(a.lowest), dm_cost(b.lowest)) << k;
    EXPECT_EQ(dm_cost(a.highest), dm_cost(b.highest)) << k;
  }
}

float listed_total(const FormulationResult& result, float ResultEntry::*figure) {
  float total = 0;
  for (const ResultEntry& entry : result.entries) total += entry.*figure;
  return total;
}

// The minimum cost against GLPK's optimum; the other figures against the identities they
// keep: the shares make the whole, the fresh shares too, the fresh intake is the dry
// matter intake on a fresh basis, and every row content meets its requirement (but for
// what the ingredients too small to be listed bring).
void expect_result_agrees(const FormulationProblem& problem, const FormulationResult& result,
                          int index) {
  const double cost = testing::glpk_solve(problem).cost;
  EXPECT_NEAR(result.minimum_dm_cost, cost, 1e-5 * std::max(1.0, cost)) << "problem " << index;
  EXPECT_EQ(result.daily_cost, result.minimum_dm_cost * problem.dm_intake) << "problem " << index;
  EXPECT_NEAR(listed_total(result, &ResultEntry::dm_share), 1, 1e-4 * problem.ingredient_count)
      << index;
  EXPECT_NEAR(listed_total(result, &ResultEntry::fresh_proportion), 1000, .05)
      << "problem " << index;
  EXPECT_NEAR(result.total_fresh_intake, problem.dm_intake * result.fresh_per_dm,
              1e-4 * result.total_fresh_intake)
      << "problem " << index;
  for (const RowContent& row : result.row_contents) {
    // an ingredient below a tenth of a g/kg is not listed, nor counted in the content
    float largest = 0;
    for (int j = 1; j <= problem.ingredient_count; ++j)
      largest = std::max(largest, std::fabs(problem.composition[row.row][j]));
    const float margin = 1e-4f * std::max(1.f, std::fabs(row.requirement)) + kListedShare * largest;
    const float sign = row.relation == Relation::at_most ? -1.f : 1.f;  // how far it is met
    EXPECT_GE(sign * (row.content - row.requirement), -margin)
        << "problem " << index << " " << row.label;
  }
}

TEST(FormulationResultTest, RandomDietProblemsAgreeWithGlpkAndWithThemselves) {
  std::mt19937 rng(24122026);
  int compared = 0;
  for (int k = 1; k <= 600; ++k) {
    const FormulationProblem problem = testing::random_diet_problem(rng);
    const FormulationResult result = formulate(problem);
    if (!result.has_ration()) continue;
    ++compared;
    expect_result_agrees(problem, result, k);
  }
  EXPECT_GT(compared, 150);
}

// 0.6 of a hay (850 g/kg dry matter, held there by its minimum) and 0.4 of a barley (860).
struct SplitFixture : ::testing::Test {
  FormulationProblem problem =
      testing::load_problem({{"Hay", 600, 30, 850, 20, {8, 90, 60, 20, 4, 2, 1, 300}},
                             {"Barley", 0, 20, 860, 20, {13, 110, 80, 30, 1, 4, 1, 50}}},
                            [] {
                              Needs needs;
                              needs.values = {100, 0, 0, 0, 0, 0, 0, 0, 0};
                              return needs;
                            }());
  FormulationResult result;
  int hay = 0;
  void SetUp() override {
    result = formulate(problem);
    ASSERT_TRUE(result.has_ration());
    hay = result.entries[0].name == "Hay" ? 1 : 2;
  }
  ConcentrateSplit excluding(std::initializer_list<int> entries) const {
    ConcentrateSplit choice;
    for (int k : entries) choice.excluded_entries[++choice.excluded_count] = k;
    return split_concentrate(problem, result, choice);
  }
};

TEST_F(SplitFixture, HayFedApartLeavesBarleyAlone) {
  const ConcentrateSplit split = excluding({hay});
  EXPECT_TRUE(split.confirmed);
  EXPECT_EQ(split.exclusion_sentence, "Hay can be excluded from the concentrate");
  ASSERT_EQ(split.entries.size(), 1u);
  EXPECT_EQ(split.entries[0].name, "Barley");
  EXPECT_EQ(split.entries[0].entry, 3 - hay);
  EXPECT_FLOAT_EQ(split.entries[0].dry_proportion, 1000);
  EXPECT_FLOAT_EQ(split.entries[0].fresh_proportion, 1000);
  EXPECT_FLOAT_EQ(split.concentrate_dm_share, .4f);
  EXPECT_NEAR(split.concentrate_fresh_intake, .4f / 860 * 10 * 1000, 1e-5f);
  EXPECT_FLOAT_EQ(split.concentrate_cost, .4f * 20 * 10);
  EXPECT_FLOAT_EQ(split.roughage_cost, 180);  // 26 c/kg x 10 kg less the concentrate
  ASSERT_EQ(split.row_contents.size(), result.row_contents.size());
  EXPECT_FLOAT_EQ(split.row_contents[1].content, 13);   // ME of the barley
  EXPECT_FLOAT_EQ(split.row_contents[2].content, 110);  // CP
  EXPECT_FLOAT_EQ(split.row_contents[9].content, 0);    // the hay's minimum row
}

TEST_F(SplitFixture, EverythingFedApartLeavesNothingToDivideBy) {
  const ConcentrateSplit split = excluding({1, 2});
  EXPECT_TRUE(split.entries.empty());
  EXPECT_EQ(split.concentrate_dm_share, 0);
  EXPECT_EQ(split.concentrate_fresh_per_dm, 0);
  EXPECT_EQ(split.concentrate_fresh_intake, 0);
  EXPECT_EQ(split.concentrate_cost, 0);
  EXPECT_EQ(split.roughage_cost, result.daily_cost);
  for (const RowContent& row : split.row_contents) EXPECT_EQ(row.content, 0) << row.label;
}

TEST_F(SplitFixture, SameEntryTwiceIsNamedTwiceAndExcludedOnce) {
  const ConcentrateSplit split = excluding({hay, hay});
  EXPECT_EQ(split.exclusion_sentence, "Hay and Hay can be excluded from the concentrate");
  EXPECT_FLOAT_EQ(split.concentrate_dm_share, .4f);
  EXPECT_EQ(split.entries.size(), 1u);
}

}  // namespace
}  // namespace mixmate::formulation
