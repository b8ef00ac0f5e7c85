// The simplex on small hand-made problems: choice rules and their ties, the clean-up of
// eliminated entries, infeasible problems, the "Excl" row, repeat solves, marginal costs.
#include <gtest/gtest.h>

#include "blend/simplex.hpp"
#include "diet_problems.hpp"
#include "solver_readout.hpp"

namespace mixmate::blend {
namespace {

using testing::Feed;
using testing::Needs;
using testing::share;

// With no needs to meet, cost alone decides, so the whole ration goes to one feed. Feeds 2 and 4
// tie at 3 and the later one must win; a rule that kept the first minimum would pick Z2.
TEST(SimplexTest, AllZeroProblemTakesTheCheapestIngredientHighestNumberedOnATie) {
  std::vector<Feed> feeds(4);
  const float costs[] = {5, 3, 7, 3};
  for (size_t i = 0; i < feeds.size(); ++i) {
    feeds[i].name = "Z" + std::to_string(i + 1);
    feeds[i].dm_cost = costs[i];
  }
  const FormulationProblem p = testing::load_problem(feeds, Needs{});
  Tableau t;
  ASSERT_EQ(solve(p, t), SolveOutcome::optimal);
  EXPECT_DOUBLE_EQ(share(t, 4), 1);
  EXPECT_DOUBLE_EQ(share(t, 2), 0);
  EXPECT_DOUBLE_EQ(testing::minimum_cost(t), 3);
}

TEST(SimplexTest, RatioTiesGoToTheHighestNumberedRow) {
  Tableau t;
  t.m = 3;
  t.rhs_column = 5;
  const double column[] = {1, 2, 1};
  const double rhs[] = {2, 4, 3};
  for (int i = 1; i <= 3; ++i) {
    t.at(i, 2) = column[i - 1];
    t.at(i, 5) = rhs[i - 1];
  }
  // The ratios of right-hand side to column are 2/1, 4/2 and 3/1, so rows 1 and 2 tie at 2 and the
  // higher number, row 2, is chosen.
  EXPECT_EQ(ratio_test(t, 2), 2);
  t.at(3, 2) = 1.5;  // ratio 2 as well, lower in the tableau
  EXPECT_EQ(ratio_test(t, 2), 3);
  // Without a positive entry no row limits the entering column. The answer 0 cannot be mistaken
  // for a row, since rows count from 1.
  t.at(1, 2) = t.at(2, 2) = t.at(3, 2) = 0;
  EXPECT_EQ(ratio_test(t, 2), 0);
}

TEST(SimplexTest, EnteringTiesGoToTheHighestNumberedColumn) {
  Tableau t;
  t.m = 1;
  const double row[] = {0, 0, -2, -3, 1, -3};
  for (int j = 2; j <= 5; ++j) t.at(2, j) = row[j];
  double minimum = 0;
  EXPECT_EQ(choose_entering(t, 2, 2, 5, minimum), 5);
  EXPECT_DOUBLE_EQ(minimum, -3);
  // With nothing below zero a column still comes back, again the last of the tie, so only the
  // minimum of 0 tells that no entry is negative.
  for (int j = 2; j <= 5; ++j) t.at(2, j) = 0;
  EXPECT_EQ(choose_entering(t, 2, 2, 5, minimum), 5);
  EXPECT_DOUBLE_EQ(minimum, 0);
}

TEST(SimplexTest, EliminatedEntriesWithinOneBillionthBecomeZero) {
  Tableau t;
  t.m = 2;
  t.rhs_column = 6;
  t.at(1, 2) = 1;      // pivot
  t.at(1, 3) = 1e-9;
  t.at(2, 2) = 1;      // factor
  t.at(2, 3) = 2e-9;   // becomes exactly 1E-9
  t.at(2, 4) = 2e-9;   // stays
  t.at(2, 5) = -1e-9;  // becomes 0
  t.at(2, 6) = 3;
  // Row 2 loses row 1 times the factor 1. Column 3 gives 2e-9 - 1e-9 = 1e-9, exactly on the limit,
  // and must become 0; column 4 has nothing to lose. The checks compare exactly, as a tolerance
  // would hide the difference.
  pivot(t, 1, 2, 2);
  EXPECT_EQ(t.at(2, 3), 0);
  EXPECT_EQ(t.at(2, 4), 2e-9);
  EXPECT_EQ(t.at(2, 5), 0);
  EXPECT_EQ(t.at(1, 3), 1e-9);  // the divided leaving row is not cleaned
  EXPECT_EQ(t.at(2, 2), 0);
  EXPECT_EQ(t.at(1, 2), 1);
  EXPECT_EQ(t.basis[1], 2);
}

TEST(SimplexTest, EnergyAboveEveryFeedIsInfeasible) {
  Needs needs = testing::ration_needs();
  needs.values[1] = 14;  // ME above 13.5, the richest feed
  Tableau t;
  EXPECT_EQ(solve(testing::load_problem(testing::ration_feeds(), needs), t), SolveOutcome::infeasible);
}

TEST(SimplexTest, MaximumBelowAMinimumOfTheSameIngredientIsInfeasible) {
  std::vector<Feed> feeds = testing::ration_feeds();
  feeds[1].restriction = -100;  // maize at most 100 g/kg
  feeds[2].restriction = 200;
  FormulationProblem p = testing::load_problem(feeds, testing::ration_needs());
  // turn the minimum row onto maize: at least 200 g/kg
  const int min_row = p.le_row_count + 9;
  // Ingredient columns count from 1, so feeds[2] is column 3 and maize, feeds[1], is column 2. The
  // coefficient 1000 against 200 asks for a share of at least 0.2, while the maximum allows 0.1.
  p.composition[min_row][3] = 0;
  p.composition[min_row][2] = 1000;
  Tableau t;
  EXPECT_EQ(solve(p, t), SolveOutcome::infeasible);
}

TEST(SimplexTest, TheExclRowKeepsItsArtificialAndNeverMakesAProblemInfeasible) {
  const FormulationProblem p = testing::load_problem(testing::ration_feeds(), testing::ration_needs());
  Tableau t;
  ASSERT_EQ(solve(p, t), SolveOutcome::optimal);
  const int excl_row = t.le + t.eq;
  // An artificial variable left in the basis makes a problem infeasible only when its value is
  // above zero; here it stays basic at exactly 0.
  EXPECT_TRUE(t.is_artificial_column(t.basis[excl_row]));
  EXPECT_EQ(t.at(excl_row, t.rhs_column), 0);
  double total = 0;
  for (int j = 1; j <= 4; ++j) total += share(t, j);
  EXPECT_NEAR(total, 1, 1e-12);
}

TEST(SimplexTest, TwoSolvesOfOneProblemGiveTheSameTableau) {
  const FormulationProblem p = testing::load_problem(testing::ration_feeds(), testing::ration_needs());
  Tableau first;
  Tableau second;
  ASSERT_EQ(solve(p, first), SolveOutcome::optimal);
  ASSERT_EQ(solve(p, second), SolveOutcome::optimal);
  EXPECT_EQ(first.entry, second.entry);
  EXPECT_EQ(first.basis, second.basis);
}

TEST(SimplexTest, ShadowCostsOfBindingRowsAreTheMarginalCosts) {
  const FormulationProblem p = testing::load_problem(testing::ration_feeds(), testing::ration_needs());
  Tableau t;
  ASSERT_EQ(solve(p, t), SolveOutcome::optimal);
  // At a degenerate optimum the shadow costs need not be unique and may hold in one direction
  // only, so the comparison with a raised requirement would prove nothing.
  ASSERT_FALSE(testing::primal_degenerate(t));
  int binding = 0;
  for (int r = 1; r <= p.le_row_count + p.ge_row_count; ++r) {
    const double shadow = testing::marginal_cost(t, r);
    EXPECT_GE(shadow, 0) << p.row_label[r];
    if (shadow == 0) continue;
    ++binding;
    FormulationProblem raised = p;
    const float step = p.requirement[r] * 1e-3f;
    raised.requirement[r] += step;
    // The step is measured after rounding to float: a requirement of 100 raised by 0.1 is stored
    // as about 100.0999985, and dividing by the nominal step would add that error to the slope.
    const double delta = static_cast<double>(raised.requirement[r]) - p.requirement[r];
    Tableau u;
    ASSERT_EQ(solve(raised, u), SolveOutcome::optimal);
    const double change = testing::minimum_cost(u) - testing::minimum_cost(t);
    // ">=" rows: cost rises by the shadow cost; "<=" rows: it falls by it
    const double expected = r <= p.le_row_count ? -shadow : shadow;
    EXPECT_NEAR(change / delta, expected, 1e-3 * std::max(1.0, shadow)) << p.row_label[r];
  }
  EXPECT_GE(binding, 2);
}

TEST(SimplexTest, StopsAfterTheIterationLimit) {
  const FormulationProblem p = testing::load_problem(testing::ration_feeds(), testing::ration_needs());
  Tableau t;
  EXPECT_EQ(solve(p, t, 2), SolveOutcome::iteration_limit);
  EXPECT_EQ(t.iterations, 2);
  // The same tableau, left half worked by the stopped solve, is used again: solve must not depend
  // on being given a fresh one.
  EXPECT_EQ(solve(p, t), SolveOutcome::optimal);
  EXPECT_GT(t.iterations, 2);
}

}  // namespace
}  // namespace mixmate::blend
