// The check of an optimal solve against the problem: silent on sound solves of realistic and
// degenerate problems, and refusing the wrong optima that values far out of scale give,
// with the largest value and where it stands.
#include "formulation/solution_check.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "diet_problems.hpp"
#include "formulation/formulate.hpp"
#include "formulation/problem_program.hpp"
#include "formulation/simplex.hpp"
#include "glpk_lp.hpp"
#include "glpk_reference.hpp"
#include "solver_readout.hpp"

namespace mixmate::formulation {
namespace {

// Every optimal solve of the set passes the check; returns how many were optimal.
template <typename Make>
int optimal_solves_pass(Make make, std::mt19937& rng, int problems) {
  int optimal = 0;
  for (int k = 1; k <= problems; ++k) {
    const FormulationProblem problem = make(rng);
    Tableau tableau;
    if (solve(problem, tableau) != SolveOutcome::optimal) continue;
    ++optimal;
    EXPECT_TRUE(solution_holds(problem, tableau)) << "problem " << k;
  }
  return optimal;
}

TEST(SolutionCheckTest, SilentOnRealisticAndDegenerateProblems) {
  std::mt19937 rng(20261224);
  EXPECT_GT(optimal_solves_pass(testing::random_diet_problem, rng, 1500), 400);
  EXPECT_GT(optimal_solves_pass(testing::degenerate_diet_problem, rng, 3000), 300);
}

// A feed that costs nothing (grown on the farm, or the start of a price map): its reduced
// cost is rounding about 0, which is no proof of a wrong optimum.
TEST(SolutionCheckTest, SilentWhenAFeedCostsNothing) {
  std::mt19937 rng(20261225);
  const auto free_feed = [](auto make) {
    return [make](std::mt19937& r) {
      FormulationProblem problem = make(r);
      problem.dm_cost[std::uniform_int_distribution<int>(1, problem.ingredient_count)(r)] = 0;
      return problem;
    };
  };
  EXPECT_GT(optimal_solves_pass(free_feed(testing::random_diet_problem), rng, 600), 150);
  EXPECT_GT(optimal_solves_pass(free_feed(testing::degenerate_diet_problem), rng, 1500), 150);
}

// The four-feed ration (Hay, Maize, Soya, Lime), or its first two feeds on energy alone.
FormulationProblem ration() {
  return testing::load_problem(testing::ration_feeds(), testing::ration_needs());
}
FormulationProblem hay_and_maize() {
  std::vector<testing::Feed> feeds = testing::ration_feeds();
  feeds.resize(2);
  testing::Needs needs;
  needs.values = {60, 10.5f, 0, 0, 0, 0, 0, 0, 0};
  return testing::load_problem(feeds, needs);
}

double share_total(const Tableau& tableau, int ingredients) {
  double total = 0;
  for (int j = 1; j <= ingredients; ++j) total += testing::share(tableau, j);
  return total;
}

struct OutOfScale {
  const char* name;
  FormulationProblem (*problem)();
  int row;
  int ingredient;
  float value;
  const char* place;
};

// Each case ends "optimal" in blend's simplex with figures that are wrong. The first two fail
// on the shares, the third on the cost held against what its shares cost, the fourth on the
// row prices that would prove a least cost. The scaled engine solves each again, to GLPK's
// exact least cost.
TEST(SolutionCheckTest, WrongOptimaOfValuesOutOfScaleAreSolvedAgainByTheScaledEngine) {
  const OutOfScale cases[] = {
      // 13.53 c/kg against GLPK's 13.51, the shares adding up to 1001.9 g/kg
      {"99999999 as the CP of Soya", ration, 3, 3, 99999999.f, "CP of Soya"},
      // shares adding up to 1185.2 g/kg
      {"1E9 as the fibre of Maize", hay_and_maize, 9, 2, 1e9f, "Fibr of Maize"},
      // shares that meet every row and cost 18.28 c/kg, shown as 12.96
      {"1E9 as the fibre of Hay", ration, 9, 1, 1e9f, "Fibr of Hay"},
      // all maize at 15 c/kg, which meets every row; a mixture with hay costs 11.18
      {"1E9 as the calcium of Hay", hay_and_maize, 6, 1, 1e9f, "Ca of Hay"},
  };
  for (const OutOfScale& c : cases) {
    FormulationProblem problem = c.problem();
    problem.composition[c.row][c.ingredient] = c.value;
    Tableau tableau;
    ASSERT_EQ(solve(problem, tableau), SolveOutcome::optimal) << c.name;
    EXPECT_FALSE(solution_holds(problem, tableau)) << c.name;
    EXPECT_EQ(largest_value(problem).place, c.place) << c.name;
    const FormulationResult result = formulate(problem);
    ASSERT_TRUE(result.has_ration()) << c.name;
    const testing::GlpkLpAnswer exact = testing::glpk_simplex_answer(program_of(problem), true);
    ASSERT_EQ(exact.status, LpStatus::optimal) << c.name;
    EXPECT_FLOAT_EQ(result.minimum_dm_cost, static_cast<float>(exact.objective)) << c.name;
  }
}

// 1E30 as the protein of soya is beyond both solvers: the values are refused.
TEST(SolutionCheckTest, ValuesBeyondBothSolversAreRefusedWithTheLargest) {
  FormulationProblem problem = ration();
  problem.composition[3][3] = 1e30f;
  const FormulationResult result = formulate(problem);
  EXPECT_FALSE(result.has_ration());
  ASSERT_TRUE(result.out_of_range.has_value());
  EXPECT_EQ(result.out_of_range->value, 1e30f);
  EXPECT_EQ(result.out_of_range->place, "CP of Soya");
}

TEST(SolutionCheckTest, TheFiguresRefusedAreWrong) {
  FormulationProblem soya = ration();
  soya.composition[3][3] = 99999999.f;
  Tableau tableau;
  ASSERT_EQ(solve(soya, tableau), SolveOutcome::optimal);
  EXPECT_GT(testing::minimum_cost(tableau), testing::glpk_solve(soya).cost + .01);
  FormulationProblem maize = hay_and_maize();
  maize.composition[9][2] = 1e9f;
  ASSERT_EQ(solve(maize, tableau), SolveOutcome::optimal);
  EXPECT_GT(share_total(tableau, maize.ingredient_count), 1.1);
}

TEST(SolutionCheckTest, LargestValueNamesWhereItStands) {
  struct Case {
    const char* name;
    void (*edit)(FormulationProblem&);
    double value;
    const char* place;
  };
  const Case cases[] = {
      {"a cost", [](FormulationProblem& p) { p.dm_cost[2] = 5e7; }, 5e7, "DM cost of Maize"},
      {"a coefficient", [](FormulationProblem& p) { p.composition[4][4] = 2e6; }, 2e6,
       "RDP of Lime"},
      {"a requirement", [](FormulationProblem& p) { p.requirement[2] = -3e6; }, -3e6,
       "requirement of ME"},
      {"as loaded", [](FormulationProblem&) {}, 500, "CP of Soya"},
  };
  for (const Case& c : cases) {
    FormulationProblem problem = ration();
    c.edit(problem);
    const LargestValue largest = largest_value(problem);
    EXPECT_EQ(largest.value, c.value) << c.name;
    EXPECT_EQ(largest.place, c.place) << c.name;
  }
}

}  // namespace
}  // namespace mixmate::formulation
