// The ranges of a ration small enough to work out by hand: hay (8 MJ/kg, 8 c/kg DM), maize
// (13.5 MJ/kg, 15 c/kg DM) and straw (6 MJ/kg, 6 c/kg DM) for 10.5 MJ/kg. Hay and maize make
// the ration; each MJ costs (15 - 8) / (13.5 - 8) = 1.2727 c, so straw is worth
// 8 - 2 x 1.2727 = 5.4545 c/kg DM beside hay, below its price.
#include "formulation/ranges.hpp"

#include <gtest/gtest.h>

#include "diet_problems.hpp"
#include "formulation/simplex.hpp"

namespace mixmate::formulation {
namespace {

std::vector<IngredientRange> prices_of(const FormulationProblem& p, const Tableau& t) {
  return price_ranges(p, tableau_shares(p, t));
}
std::vector<RowRange> rows_of(const FormulationProblem& p, const Tableau& t) {
  return row_ranges(p, tableau_shares(p, t), tableau_duals(p, t), tableau_binding_rows(p, t));
}

FormulationProblem hay_maize_straw() {
  testing::Needs needs;
  needs.values = {60, 10.5f, 0, 0, 0, 0, 0, 0, 0};
  return testing::load_problem({{"Hay", 0, 8, 880, 20, {8, 90, 70, 20, 4, 2, 1.5f, 320}},
                                {"Maize", 0, 15, 880, 40, {13.5f, 95, 50, 45, .3f, 3, 1.2f, 25}},
                                {"Straw", 0, 6, 900, 10, {6, 30, 20, 5, 3, 1, 1, 400}}},
                               needs);
}

TEST(RangesTest, WorkedExampleOfBreakEvenAndPriceRanges) {
  const FormulationProblem p = hay_maize_straw();
  Tableau t;
  ASSERT_EQ(solve(p, t), SolveOutcome::optimal);
  const std::vector<IngredientRange> prices = prices_of(p, t);
  ASSERT_EQ(prices.size(), 3u);
  // Straw would come in at 60/11 c/kg DM, 49.09 $/tonne fresh at 900 g/kg DM.
  EXPECT_FALSE(prices[2].in_ration);
  EXPECT_NEAR(prices[2].lowest->dm_cost, 60.0 / 11, 1e-9);
  EXPECT_NEAR(prices[2].lowest->fresh_cost, 60.0 / 11 * 9, 1e-9);
  EXPECT_FALSE(prices[2].highest.has_value());
  EXPECT_FALSE(enters_at_no_positive_price(prices[2]));
  // Hay keeps its share up to 8.4 c/kg DM (straw replaces it above); maize from 13.5 (below
  // it straw and maize give the energy more cheaply).
  EXPECT_TRUE(prices[0].in_ration);
  EXPECT_NEAR(prices[0].share, 3 / 5.5, 1e-9);
  EXPECT_FALSE(prices[0].lowest.has_value());
  EXPECT_NEAR(prices[0].highest->dm_cost, 8.4, 1e-9);
  EXPECT_NEAR(prices[0].highest->fresh_cost, 73.92, 1e-9);
  EXPECT_NEAR(prices[1].lowest->dm_cost, 13.5, 1e-9);
  EXPECT_FALSE(prices[1].highest.has_value());
  // ME binds from hay's 8 to maize's 13.5 MJ/kg, the least cost 8 and 15 c/kg DM at the ends.
  const std::vector<RowRange> rows = rows_of(p, t);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].label, "ME");
  EXPECT_NEAR(rows[0].shadow_cost, 7 / 5.5, 1e-9);
  EXPECT_NEAR(*rows[0].lowest, 8, 1e-9);
  EXPECT_NEAR(*rows[0].highest, 13.5, 1e-9);
  EXPECT_NEAR(*rows[0].cost_at_lowest, 8, 1e-9);
  EXPECT_NEAR(*rows[0].cost_at_highest, 15, 1e-9);
}

TEST(RangesTest, AFeedWorthNothingAtTheMarginComesInAtNoPositivePrice) {
  FormulationProblem p = hay_maize_straw();
  p.composition[p.le_row_count + 1][3] = 0;  // straw without energy: worth 8 - 8 x 1.2727 < 0
  Tableau t;
  ASSERT_EQ(solve(p, t), SolveOutcome::optimal);
  const IngredientRange straw = prices_of(p, t)[2];
  EXPECT_NEAR(straw.lowest->dm_cost, 8 - 8 * 7 / 5.5, 1e-9);
  EXPECT_TRUE(enters_at_no_positive_price(straw));
}

// Only all PM09 meets the UDP minimum, so the ration never changes: the final basis gives
// SI01 a break-even of 25.73 $/t and PM09 a range from 47.88 to 547.19 $/t, but SI01 never
// enters at any price and PM09 keeps its share at any price.
TEST(RangesTest, AnOnlyPossibleRationKeepsItsShareAtAnyPrice) {
  testing::Needs needs;
  needs.values = {50,        8.858599f, 73.91394f, 73.91394f, 196.8f,
                  2.235366f, 1.700532f, .5611143f, 103};
  needs.dm_intake = 8.766484f;
  const FormulationProblem p =
      testing::load_problem({{"SI01",
                              0,
                              8.864848f,
                              318.9f,
                              31.37f,
                              {9.165f, 90.97f, 72.32f, 18.66f, 3.483f, 2.249f, 1.999f, 225.6f}},
                             {"ST06",
                              0,
                              5.229481f,
                              895.5f,
                              8.379f,
                              {5.52f, 28.3f, 22.37f, 5.938f, 2.327f, .5862f, .9955f, 456.4f}},
                             {"PM09",
                              0,
                              47.83179f,
                              915.5f,
                              35.75f,
                              {11.45f, 451.6f, 254.8f, 196.8f, 2.856f, 7.021f, 4.53f, 116.2f}}},
                            needs);
  Tableau t;
  ASSERT_EQ(solve(p, t), SolveOutcome::optimal);
  const std::vector<IngredientRange> prices = prices_of(p, t);
  for (int j : {0, 1}) {
    EXPECT_FALSE(prices[j].in_ration) << j;
    EXPECT_TRUE(prices[j].never_enters) << j;
    EXPECT_FALSE(prices[j].lowest.has_value()) << j;
  }
  EXPECT_TRUE(prices[2].in_ration);
  EXPECT_TRUE(prices[2].refused.empty());
  EXPECT_FALSE(prices[2].lowest.has_value());
  EXPECT_FALSE(prices[2].highest.has_value());
}

}  // namespace
}  // namespace mixmate::formulation
