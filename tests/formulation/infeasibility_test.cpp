// The explanation of an infeasible problem: the two cases a user meets most (an ME above
// every feed's, two minimum shares adding up to more than the whole) by hand, and random
// infeasible problems against GLPK (the set cannot hold, it can without any one of its rows,
// the reachable values, and the smallest relaxation is met and is GLPK's least).
#include "formulation/infeasibility.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "diet_problems.hpp"
#include "formulation/row_kinds.hpp"
#include "formulation/simplex.hpp"
#include "glpk_sensitivity.hpp"

namespace mixmate::formulation {
namespace {

double tolerance(double value) { return 1e-6 * std::max(1.0, std::fabs(value)); }

std::vector<int> rows_of(const Infeasibility& why) {
  std::vector<int> rows;
  for (const ConflictRow& c : why.conflict) rows.push_back(c.row);
  return rows;
}

TEST(InfeasibilityTest, AnMeAboveEveryFeedsIsTheWholeReason) {
  testing::Needs needs = testing::ration_needs();
  needs.values[1] = 14.4f;  // the richest feed, maize, gives 13.5 MJ/kg
  const FormulationProblem p = testing::load_problem(testing::ration_feeds(), needs);
  const Infeasibility why = explain_infeasibility(p);
  ASSERT_TRUE(why.explained);
  ASSERT_EQ(why.conflict.size(), 1u);
  EXPECT_EQ(why.conflict[0].label, "ME");
  EXPECT_FALSE(why.conflict[0].restriction);
  EXPECT_NEAR(*why.conflict[0].reachable, 13.5, 1e-6);
  // Lowering ME alone to the most the feeds give while every other row holds changes less
  // than lowering it to 13.5 and the rows maize alone does not meet.
  ASSERT_TRUE(why.relaxed);
  ASSERT_EQ(why.relaxation.size(), 1u);
  EXPECT_EQ(why.relaxation[0].label, "ME");
  const int me = why.relaxation[0].row;
  std::vector<int> others;
  for (int r = 1; r <= p.le_row_count + p.ge_row_count; ++r)
    if (r != me) others.push_back(r);
  // rounded down to the two decimals shown, so that typing it in gives a ration
  const double most = *testing::glpk_best_content(p, others, me);
  EXPECT_LE(why.relaxation[0].relaxed, most);
  EXPECT_GT(why.relaxation[0].relaxed, most - .01);
  EXPECT_NEAR(why.relaxation[0].relaxed * 100, std::round(why.relaxation[0].relaxed * 100), 1e-6);
}

TEST(InfeasibilityTest, TwoMinimumsBeyondTheWholeRationConflictWithEachOther) {
  std::vector<testing::Feed> feeds = testing::ration_feeds();
  feeds[1].restriction = 900;  // maize
  feeds[0].restriction = 150;  // hay
  testing::Needs needs = testing::ration_needs();
  needs.values = {60, 0, 0, 0, 0, 0, 0, 0, 0};
  const FormulationProblem p = testing::load_problem(feeds, needs);
  const Infeasibility why = explain_infeasibility(p);
  ASSERT_TRUE(why.explained);
  ASSERT_EQ(why.conflict.size(), 2u);
  EXPECT_EQ(why.conflict[0].label, "Hay");
  EXPECT_EQ(why.conflict[1].label, "Maiz");
  EXPECT_TRUE(why.conflict[0].restriction && why.conflict[1].restriction);
  EXPECT_NEAR(*why.conflict[0].reachable, 100, 1e-6);  // hay beside 900 g/kg of maize
  EXPECT_NEAR(*why.conflict[1].reachable, 850, 1e-6);
  // Taking 50 g/kg off maize changes its minimum by a smaller part than off hay.
  ASSERT_EQ(why.relaxation.size(), 1u);
  EXPECT_EQ(why.relaxation[0].label, "Maiz");
  EXPECT_NEAR(why.relaxation[0].relaxed, 850, 1e-2);
}

// A limit edited below 0 (the grid takes any value): the small problems turn its row around
// so that their right-hand sides stay at 0 or above, which the simplex needs to see that no
// mixture has a fat content below 0.
TEST(InfeasibilityTest, ALimitBelowZeroIsBeyondEveryMixture) {
  testing::Needs needs = testing::ration_needs();
  needs.values = {-5, 0, 0, 0, 0, 0, 0, 0, 0};
  const FormulationProblem p = testing::load_problem(testing::ration_feeds(), needs);
  const Infeasibility why = explain_infeasibility(p);
  ASSERT_EQ(why.conflict.size(), 1u);
  EXPECT_EQ(why.conflict[0].label, "Fat");
  EXPECT_NEAR(*why.conflict[0].reachable, 0, 1e-9);  // lime has no fat
  ASSERT_EQ(why.relaxation.size(), 1u);
  EXPECT_NEAR(why.relaxation[0].relaxed, 0, 1e-4);
}

TEST(InfeasibilityTest, AProblemThatCanBeMetHasNothingToExplain) {
  const FormulationProblem p =
      testing::load_problem(testing::ration_feeds(), testing::ration_needs());
  const Infeasibility why = explain_infeasibility(p);
  EXPECT_FALSE(why.explained);
  EXPECT_TRUE(why.conflict.empty());
}

void expect_irreducible(const FormulationProblem& p, const std::vector<int>& set) {
  EXPECT_FALSE(testing::glpk_rows_can_hold(p, set));
  for (int r : set) {
    std::vector<int> rest;
    for (int other : set)
      if (other != r) rest.push_back(other);
    EXPECT_TRUE(testing::glpk_rows_can_hold(p, rest)) << "without row " << r;
  }
}

void expect_reachable(const FormulationProblem& p, const Infeasibility& why) {
  const std::vector<int> set = rows_of(why);
  for (const ConflictRow& c : why.conflict) {
    std::vector<int> others;
    for (int r : set)
      if (r != c.row) others.push_back(r);
    const std::optional<double> glpk = testing::glpk_best_content(p, others, c.row);
    ASSERT_TRUE(glpk && c.reachable) << "row " << c.row;
    EXPECT_NEAR(*c.reachable, *glpk, tolerance(*glpk)) << "row " << c.row;
    const double beyond = c.relation == Relation::at_least ? c.requirement - *c.reachable
                                                           : *c.reachable - c.requirement;
    EXPECT_GT(beyond, 0) << "row " << c.row;
  }
}

void expect_smallest_relaxation(const FormulationProblem& p, const Infeasibility& why) {
  ASSERT_TRUE(why.relaxed);
  std::vector<std::pair<int, double>> moved;
  std::vector<int> all;
  double total = 0;
  double rounding = 0;  // what rounding the figures toward feasibility may add
  for (const Relaxation& r : why.relaxation) {
    // typed in as the file holds it, the shown figure gives a ration
    moved.push_back({r.row, static_cast<float>(r.relaxed)});
    const double size = r.requirement != 0 ? std::fabs(r.requirement) : 1.0;
    total += std::fabs(r.relaxed - r.requirement) / size;
    const double unit = std::pow(10.0, -shown_decimals(p, r.row));
    rounding += 6 * unit / size;
    EXPECT_NEAR(r.relaxed / unit, std::round(r.relaxed / unit), 1e-6) << "row " << r.row;
    EXPECT_TRUE(r.relation == Relation::at_least ? r.relaxed < r.requirement
                                                 : r.relaxed > r.requirement)
        << "row " << r.row;
  }
  for (int r = 1; r <= p.le_row_count + p.ge_row_count; ++r) all.push_back(r);
  EXPECT_TRUE(testing::glpk_rows_can_hold(p, all, moved));
  const std::optional<double> least = testing::glpk_smallest_relaxation(p);
  ASSERT_TRUE(least.has_value());
  EXPECT_GE(total, *least - 2e-5 - 1e-6 * *least);
  EXPECT_LE(total, *least + rounding + 2e-5);
}

TEST(InfeasibilityTest, RandomInfeasibleProblemsAgreeWithGlpk) {
  std::mt19937 rng(2612);
  int checked = 0;
  for (int k = 1; k <= 3000 && checked < 300; ++k) {
    const FormulationProblem p = testing::random_diet_problem(rng);
    Tableau t;
    if (solve(p, t) != SolveOutcome::infeasible) continue;
    SCOPED_TRACE("problem " + std::to_string(k));
    const Infeasibility why = explain_infeasibility(p);
    ASSERT_TRUE(why.explained);
    expect_irreducible(p, rows_of(why));
    expect_reachable(p, why);
    expect_smallest_relaxation(p, why);
    ++checked;
  }
  EXPECT_EQ(checked, 300);
}

}  // namespace
}  // namespace mixmate::formulation
