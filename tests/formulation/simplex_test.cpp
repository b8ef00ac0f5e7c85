// The simplex on small hand-made problems: choice rules and their ties, the clean-up of
// eliminated entries, infeasible problems, the "Excl" row, repeat solves, marginal costs.
#include "formulation/simplex.hpp"

#include <gtest/gtest.h>

#include <random>

#include "diet_problems.hpp"
#include "formulation/simplex_steps.hpp"
#include "solver_readout.hpp"

namespace mixmate::formulation {
namespace {

using testing::Feed;
using testing::Needs;
using testing::share;

TEST(SimplexTest, AllZeroProblemTakesTheCheapestIngredientHighestNumberedOnATie) {
  std::vector<Feed> feeds(4);
  const float costs[] = {5, 3, 7, 3};
  for (size_t i = 0; i < feeds.size(); ++i) {
    feeds[i].name = std::string("Z").append(std::to_string(i + 1));
    feeds[i].dm_cost = costs[i];
  }
  const FormulationProblem p = testing::load_problem(feeds, Needs{});
  Tableau t;
  ASSERT_EQ(solve(p, t), SolveOutcome::optimal);
  EXPECT_DOUBLE_EQ(share(t, 4), 1);
  EXPECT_DOUBLE_EQ(share(t, 2), 0);
  EXPECT_DOUBLE_EQ(testing::minimum_cost(t), 3);
}

// A hand-made tableau of m "<=" rows and n ingredient columns, all held (slots in the order
// given), the slacks in the basis.
Tableau hand_made(int m, int n, std::initializer_list<int> held) {
  Tableau t{};
  t.m = m;
  t.n = n;
  t.le = m;
  t.rhs_column = n + m + 2;
  for (int c : held) hold_column(t, c);
  for (int i = 1; i <= m; ++i) t.basis[i] = t.identity_column(i);
  return t;
}

void set(Tableau& t, int i, int c, double v) {
  t.slot[i][c == t.rhs_column ? 0 : t.slot_of[c]] = v;
}

TEST(SimplexTest, RatioTiesGoToTheHighestNumberedRowAmongTheConstraintRows) {
  Tableau t = hand_made(3, 1, {2});
  const double column[] = {1, 2, 1};
  const double rhs[] = {2, 4, 3};
  for (int i = 1; i <= 3; ++i) {
    set(t, i, 2, column[i - 1]);
    set(t, i, t.rhs_column, rhs[i - 1]);
  }
  set(t, 4, 2, 100);  // the cost row, with a smaller ratio: never a leaving row
  EXPECT_EQ(ratio_test(t, 2), 2);
  set(t, 3, 2, 1.5);  // ratio 2 as well, lower in the tableau
  EXPECT_EQ(ratio_test(t, 2), 3);
  set(t, 1, 2, 1e-39);  // ratio 2E39, above the ceiling
  set(t, 2, 2, 0);
  set(t, 3, 2, -1);
  EXPECT_EQ(ratio_test(t, 2), 0);
}

TEST(SimplexTest, EnteringTiesGoToTheHighestNumberedColumnWhereverItIsHeld) {
  Tableau t = hand_made(1, 5, {5, 2, 6, 3, 4});  // slots out of column order
  const double row[] = {0, 0, -2, -3, 1, -3, -3};
  for (int j = 2; j <= 6; ++j) set(t, 2, j, row[j]);
  set(t, 2, t.rhs_column, -50);  // the right-hand side is not a column
  double minimum = 0;
  EXPECT_EQ(choose_entering(t, 2, minimum), 6);
  EXPECT_EQ(minimum, -3);
  set(t, 2, 6, 0);
  EXPECT_EQ(choose_entering(t, 2, minimum), 5);
  for (int j = 2; j <= 6; ++j) set(t, 2, j, 0);
  EXPECT_EQ(choose_entering(t, 2, minimum), 0);
  EXPECT_EQ(minimum, 0);
}

TEST(SimplexTest, EliminatedEntriesWithinOneBillionthBecomeZero) {
  Tableau t = hand_made(2, 4, {2, 3, 4, 5});
  set(t, 1, 2, 1);  // pivot
  set(t, 1, 3, 1e-9);
  set(t, 2, 2, 1);      // factor
  set(t, 2, 3, 2e-9);   // becomes exactly 1E-9
  set(t, 2, 4, 2e-9);   // stays
  set(t, 2, 5, -1e-9);  // becomes 0
  set(t, 2, t.rhs_column, 3);
  pivot(t, 1, 2, 2);
  EXPECT_EQ(t.at(2, 3), 0);
  EXPECT_EQ(t.at(2, 4), 2e-9);
  EXPECT_EQ(t.at(2, 5), 0);
  EXPECT_EQ(t.at(1, 3), 1e-9);  // the divided leaving row is not cleaned
  EXPECT_EQ(t.at(2, 2), 0);
  EXPECT_EQ(t.at(1, 2), 1);
  EXPECT_EQ(t.basis[1], 2);
  EXPECT_EQ(t.at(1, 6), 1);  // the slack that left: divided, then eliminated
  EXPECT_EQ(t.at(2, 6), -1);
}

TEST(SimplexTest, EnergyAboveEveryFeedIsInfeasible) {
  Needs needs = testing::ration_needs();
  needs.values[1] = 14;  // ME above 13.5, the richest feed
  Tableau t;
  EXPECT_EQ(solve(testing::load_problem(testing::ration_feeds(), needs), t),
            SolveOutcome::infeasible);
}

TEST(SimplexTest, MaximumBelowAMinimumOfTheSameIngredientIsInfeasible) {
  std::vector<Feed> feeds = testing::ration_feeds();
  feeds[1].restriction = -100;  // maize at most 100 g/kg
  feeds[2].restriction = 200;
  FormulationProblem p = testing::load_problem(feeds, testing::ration_needs());
  // turn the minimum row onto maize: at least 200 g/kg
  const int min_row = p.le_row_count + 9;
  p.composition[min_row][3] = 0;
  p.composition[min_row][2] = 1000;
  Tableau t;
  EXPECT_EQ(solve(p, t), SolveOutcome::infeasible);
}

TEST(SimplexTest, TheExclRowKeepsItsArtificialAndNeverMakesAProblemInfeasible) {
  const FormulationProblem p =
      testing::load_problem(testing::ration_feeds(), testing::ration_needs());
  Tableau t;
  ASSERT_EQ(solve(p, t), SolveOutcome::optimal);
  const int excl_row = t.le + t.eq;
  EXPECT_TRUE(t.is_artificial_column(t.basis[excl_row]));
  EXPECT_EQ(t.at(excl_row, t.rhs_column), 0);
  double total = 0;
  for (int j = 1; j <= 4; ++j) total += share(t, j);
  EXPECT_NEAR(total, 1, 1e-12);
}

TEST(SimplexTest, ASolveGivesTheSameTableauOnATableauThatHeldALargerProblem) {
  const FormulationProblem p =
      testing::load_problem(testing::ration_feeds(), testing::ration_needs());
  std::mt19937 rng(5);
  FormulationProblem larger = testing::random_diet_problem(rng);
  while (larger.row_count <= p.row_count) larger = testing::random_diet_problem(rng);
  Tableau first;
  Tableau second;
  ASSERT_EQ(solve(p, first), SolveOutcome::optimal);
  solve(larger, second);
  ASSERT_EQ(solve(p, second), SolveOutcome::optimal);
  EXPECT_EQ(first.basis, second.basis);
  for (int i = 1; i <= first.cost_row(); ++i)
    for (int j = 2; j <= first.rhs_column; ++j)
      EXPECT_EQ(first.at(i, j), second.at(i, j)) << i << ", " << j;
}

TEST(SimplexTest, ShadowCostsOfBindingRowsAreTheMarginalCosts) {
  const FormulationProblem p =
      testing::load_problem(testing::ration_feeds(), testing::ration_needs());
  Tableau t;
  ASSERT_EQ(solve(p, t), SolveOutcome::optimal);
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
  const FormulationProblem p =
      testing::load_problem(testing::ration_feeds(), testing::ration_needs());
  Tableau t;
  EXPECT_EQ(solve(p, t, 2), SolveOutcome::iteration_limit);
  EXPECT_EQ(t.iterations, 2);
  EXPECT_EQ(solve(p, t), SolveOutcome::optimal);
  EXPECT_GT(t.iterations, 2);
}

}  // namespace
}  // namespace mixmate::formulation
