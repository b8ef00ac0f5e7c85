// The general LP engine on small programs whose answers are known, its guard and warm start,
// the certificate check refusing answers that are not proved, and the branch and bound's
// limits and verdicts.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "formulation/bounded_simplex.hpp"
#include "formulation/glpk_lp.hpp"
#include "formulation/linear_program.hpp"
#include "formulation/random_rations.hpp"

namespace mixmate::formulation {
namespace {

// min -x - y  with  x + 2y <= 4, 3x + y <= 6, x, y >= 0: optimum x = 1.6, y = 1.2.
LinearProgram small_program() {
  LinearProgram lp;
  const int x = lp.add_column(-1), y = lp.add_column(-1);
  lp.add_row(-kNoBound, 4, {{x, 1}, {y, 2}});
  lp.add_row(-kNoBound, 6, {{x, 3}, {y, 1}});
  return lp;
}

TEST(LpEngineTest, OptimumWithDualsOfTheActiveBounds) {
  const LpSolution s = solve_linear_program(small_program());
  ASSERT_EQ(s.status, LpStatus::optimal) << s.reason;
  EXPECT_NEAR(s.x[0], 1.6, 1e-12);
  EXPECT_NEAR(s.x[1], 1.2, 1e-12);
  EXPECT_NEAR(s.objective, -2.8, 1e-12);
  // raising an upper bound by one lowers the cost: duals -0.4 and -0.2
  EXPECT_NEAR(s.row_dual[0], -0.4, 1e-12);
  EXPECT_NEAR(s.row_dual[1], -0.2, 1e-12);
  EXPECT_TRUE(check_certificate(small_program(), s).ok);
}

TEST(LpEngineTest, OutcomesOfProgramsThatNeedThePrimalPhase) {
  struct Case {
    const char* name;
    LinearProgram lp;
    LpStatus status;
    double objective;
  };
  std::vector<Case> cases;
  {  // a free column with a negative cost, bounded only by a ranged row
    LinearProgram lp;
    const int x = lp.add_column(-2, -kNoBound, kNoBound), y = lp.add_column(1, 0, 3);
    lp.add_row(-5, 7, {{x, 1}, {y, -1}});
    cases.push_back({"free column, ranged row", lp, LpStatus::optimal, -17});  // x 10, y 3
  }
  {  // nothing stops x from growing
    LinearProgram lp;
    const int x = lp.add_column(-1), y = lp.add_column(1);
    lp.add_row(1, kNoBound, {{x, 1}, {y, 1}});
    cases.push_back({"unbounded", lp, LpStatus::unbounded, 0});
  }
  {  // x + y = 1000 cannot hold with both at most 400
    LinearProgram lp;
    const int x = lp.add_column(1, 0, 400), y = lp.add_column(1, 0, 400);
    lp.add_row(1000, 1000, {{x, 1}, {y, 1}});
    cases.push_back({"infeasible", lp, LpStatus::infeasible, 0});
  }
  {  // no rows at all: each column at its cheaper bound
    LinearProgram lp;
    lp.add_column(2, -1, 5);
    lp.add_column(-3, -1, 5);
    cases.push_back({"no rows", lp, LpStatus::optimal, -17});
  }
  {  // an empty row and a crossed column
    LinearProgram lp;
    lp.add_column(1, 2, 1);
    lp.add_row(0, 1);
    cases.push_back({"crossed bounds", lp, LpStatus::infeasible, 0});
  }
  {  // an empty row whose bounds exclude 0
    LinearProgram lp;
    lp.add_column(1);
    lp.add_row(1, 2);
    cases.push_back({"empty row above 0", lp, LpStatus::infeasible, 0});
  }
  {  // minimise -5x with x >= 1 and nothing else
    LinearProgram lp;
    lp.add_column(-5, 1);
    cases.push_back({"unbounded without rows", lp, LpStatus::unbounded, 0});
    lp.add_row(0, 0);
    cases.push_back({"unbounded beside an empty equation", lp, LpStatus::unbounded, 0});
  }
  {  // 0 >= 1 beside rows the columns can meet
    LinearProgram lp;
    const int x = lp.add_column(-1, -kNoBound, kNoBound);
    lp.add_row(-kNoBound, 4, {{x, 1}});
    lp.add_row(1, kNoBound);
    lp.add_row(-kNoBound, 3, {{x, 2}});
    cases.push_back({"empty row above 0 beside others", lp, LpStatus::infeasible, 0});
  }
  {  // free columns, one with an entry of 1e9 beside a small price: rounding of the prices
     // must not leave the free columns a reduced cost or a Farkas column sum
    LinearProgram lp;
    const int x = lp.add_column(3, -kNoBound, kNoBound), y = lp.add_column(45, -kNoBound, kNoBound),
              z = lp.add_column(22, -kNoBound, kNoBound);
    lp.add_row(-123, kNoBound, {{x, 46}, {y, 140}, {z, 172}});
    lp.add_row(-2.5, kNoBound, {{x, 5}, {y, 1e9}, {z, 0.7}});
    lp.add_row(-1, -1, {{x, 1}, {y, 1}, {z, 1}});
    cases.push_back({"free columns, a huge entry", lp, LpStatus::optimal, -14.61111111466658});
  }
  {
    LinearProgram lp;
    const int x = lp.add_column(16, -kNoBound, kNoBound),
              y = lp.add_column(34, -kNoBound, kNoBound);
    lp.add_row(-126, kNoBound, {{x, 350}, {y, 121}});
    lp.add_row(-80, kNoBound, {{x, 260}, {y, 1e9}});
    lp.add_row(-1, -1, {{x, 1}, {y, 1}});
    cases.push_back({"free columns, a huge entry, infeasible", lp, LpStatus::infeasible, 0});
  }
  for (const Case& c : cases) {
    const LpSolution s = solve_linear_program(c.lp);
    EXPECT_EQ(s.status, c.status) << c.name << ": " << s.reason;
    if (std::string(c.name) != "crossed bounds") {  // which GLPK refuses to load
      EXPECT_EQ(testing::glpk_simplex_answer(c.lp).status, c.status) << c.name;
    }
    if (s.status == LpStatus::optimal) {
      EXPECT_NEAR(s.objective, c.objective, 1e-9) << c.name;
    }
    if (s.status == LpStatus::unbounded) {
      EXPECT_GT(s.ray[0], 0) << c.name;  // x grows along the ray
    }
    if (s.status != LpStatus::undecided) {
      EXPECT_TRUE(check_certificate(c.lp, s).ok) << c.name;
    }
    if (std::string(c.name) == "empty row above 0 beside others") {
      EXPECT_EQ(s.farkas, (std::vector<double>{0, 1, 0})) << "the empty row proves it alone";
    }
  }
}

TEST(LpEngineTest, MalformedProgramsAreRefusedWithTheReason) {
  LinearProgram nan = small_program();
  nan.at(1, 0) = std::nan("");
  EXPECT_EQ(solve_linear_program(nan).status, LpStatus::undecided);
  EXPECT_EQ(solve_linear_program(nan).reason, "a coefficient is not a finite number");
  LinearProgram short_list = small_program();
  short_list.cost.pop_back();
  EXPECT_EQ(solve_linear_program(short_list).reason,
            "the problem's lists do not match its numbers of rows and columns");
  EXPECT_EQ(solve_mixed_integer(short_list).status, MipStatus::undecided);
}

TEST(LpEngineTest, TheIterationGuardStopsAndSaysSo) {
  std::mt19937 rng(5);
  const LinearProgram lp = testing::random_ration_program(rng, {60, 39});
  const LpSolution full = solve_linear_program(lp);
  ASSERT_NE(full.status, LpStatus::undecided) << full.reason;
  ASSERT_GT(full.iterations, 3);
  LpOptions tight;
  tight.iteration_limit = 3;
  const LpSolution stopped = solve_linear_program(lp, tight);
  EXPECT_EQ(stopped.status, LpStatus::undecided);
  EXPECT_EQ(stopped.reason,
            "the simplex stopped after 3 pivots (its iteration limit) without an answer");
}

TEST(LpEngineTest, AWarmStartFromANeighbourGivesTheSameAnswerInFewerPivots) {
  std::mt19937 rng(11);
  int compared = 0, cold_pivots = 0, warm_pivots = 0;
  for (int i = 0; i < 40; ++i) {
    LinearProgram lp = testing::random_ration_program(rng, {30, 19});
    const LpSolution first = solve_linear_program(lp);
    if (first.status != LpStatus::optimal) continue;
    // a neighbour: one price and one limit moved
    lp.cost[i % lp.columns] *= 1.3;
    if (std::isfinite(lp.row_lower[1])) lp.row_lower[1] *= 0.97;
    LpOptions warm;
    warm.warm_start = first.basis;
    const LpSolution cold = solve_linear_program(lp), again = solve_linear_program(lp, warm);
    ASSERT_EQ(again.status, cold.status);
    if (cold.status != LpStatus::optimal) continue;
    EXPECT_NEAR(again.objective, cold.objective, 1e-9 * (1 + std::fabs(cold.objective)));
    ++compared;
    cold_pivots += cold.iterations;
    warm_pivots += again.iterations;
  }
  ASSERT_GT(compared, 10);
  EXPECT_LT(warm_pivots * 2, cold_pivots);
  // a basis of the wrong size is ignored
  LpOptions wrong;
  wrong.warm_start.column_status.assign(1, BasisStatus::basic);
  wrong.warm_start.row_status.assign(1, BasisStatus::basic);
  EXPECT_EQ(solve_linear_program(small_program(), wrong).status, LpStatus::optimal);
}

// min x + y  with  x + 2y >= 4, x <= 3: optimum x = 0, y = 2. Moving x up, y falls as
// (4 - x) / 2 until x meets its bound 3; y's cost may fall to 0 (the row's price would turn
// negative) and rise to 2 (x would price in).
TEST(LpEngineTest, OnePivotAwayTheEdgePointAndTheReachOfABasicCost) {
  LinearProgram lp;
  const int x = lp.add_column(1, 0, 3), y = lp.add_column(1);
  lp.add_row(4, kNoBound, {{x, 1}, {y, 2}});
  const LpSolution s = solve_linear_program(lp);
  ASSERT_EQ(s.status, LpStatus::optimal) << s.reason;
  ASSERT_EQ(s.basis.column_status[y], BasisStatus::basic);
  LpOptions at_optimum;
  at_optimum.warm_start = s.basis;
  const BoundedSimplex engine(lp, at_optimum);
  const std::vector<double> edge = engine.edge_point(x);
  ASSERT_EQ(edge.size(), 2u);
  EXPECT_NEAR(edge[x], 3, 1e-12);
  EXPECT_NEAR(edge[y], 0.5, 1e-12);
  EXPECT_TRUE(refused_values(lp, lp.column_lower, lp.column_upper, edge).empty());
  EXPECT_TRUE(engine.edge_point(y).empty());  // basic
  const BoundedSimplex::CostReach reach = engine.basic_cost_reach(y);
  EXPECT_NEAR(reach.down, -1, 1e-12);
  EXPECT_NEAR(reach.up, 1, 1e-12);
  EXPECT_EQ(reach.up_by, x);
  EXPECT_EQ(reach.down_by, 2);  // the row's own variable, after the two columns
  // the row leaving its bound 4 upward: y rises with it without end, or up to its own bound
  EXPECT_TRUE(engine.edge_point(2).empty());
  LinearProgram capped = lp;
  capped.column_upper[y] = 5;
  const std::vector<double> up_to_five = BoundedSimplex(capped, at_optimum).edge_point(2);
  ASSERT_EQ(up_to_five.size(), 2u);
  EXPECT_NEAR(up_to_five[x], 0, 1e-12);
  EXPECT_NEAR(up_to_five[y], 5, 1e-12);
  // with nothing above x, the edge runs until y reaches 0
  lp.column_upper[x] = kNoBound;
  EXPECT_NEAR(BoundedSimplex(lp, at_optimum).edge_point(x)[x], 4, 1e-12);
  // 2y - x >= 4 instead: y rises with x without end
  lp.at(0, x) = -1;
  const LpSolution rising = solve_linear_program(lp);
  ASSERT_EQ(rising.basis.column_status[x], BasisStatus::at_lower);
  LpOptions there;
  there.warm_start = rising.basis;
  EXPECT_TRUE(BoundedSimplex(lp, there).edge_point(x).empty());
}

TEST(LpEngineTest, TheCheckRefusesAnswersThatAreNotProved) {
  const LinearProgram lp = small_program();
  const LpSolution good = solve_linear_program(lp);
  ASSERT_TRUE(check_certificate(lp, good).ok);
  struct Case {
    const char* name;
    LpSolution solution;
  };
  std::vector<Case> cases;
  LpSolution s = good;
  s.x[0] += 0.01;  // breaks the second row
  cases.push_back({"infeasible values", s});
  s = good;
  s.x = {1, 1};  // feasible but not optimal: the duals no longer fit
  s.objective = -2;
  cases.push_back({"values the duals do not prove", s});
  s = good;
  s.row_dual[0] = 0.4;  // wrong sign at an upper bound
  for (int c = 0; c < 2; ++c)
    s.reduced_cost[c] = lp.cost[c] - 0.4 * lp.at(0, c) - s.row_dual[1] * lp.at(1, c);
  cases.push_back({"dual of the wrong sign", s});
  s = good;
  s.objective = -3;
  cases.push_back({"objective that does not match", s});
  s = good;
  s.status = LpStatus::infeasible;
  s.farkas = {1, 1};
  cases.push_back({"infeasible without a proof", s});
  s = good;
  s.status = LpStatus::unbounded;
  s.ray = {1, 1};
  cases.push_back({"a ray that leaves the rows", s});
  for (const Case& c : cases) {
    const CertificateCheck check = check_certificate(lp, c.solution);
    EXPECT_FALSE(check.ok) << c.name;
    EXPECT_FALSE(check.reason.empty()) << c.name;
  }
}

TEST(LpEngineTest, TheCheckAcceptsAProofThatLeansOnAnEmptyRow) {
  // 0 >= 1 with x <= 4 also taken, lightly: 1 * 1 - 0.001 * 4 > 0 while x >= 0
  LinearProgram lp;
  const int x = lp.add_column(1);
  lp.add_row(1, kNoBound);
  lp.add_row(-kNoBound, 4, {{x, 1}});
  LpSolution s;
  s.status = LpStatus::infeasible;
  s.farkas = {1, -1e-3};
  EXPECT_TRUE(check_certificate(lp, s).ok) << check_certificate(lp, s).reason;
  s.farkas = {-1, 0};  // an empty row's content is 0, not a proof on its missing upper bound
  EXPECT_FALSE(check_certificate(lp, s).ok);
}

// Feeds x0..x2 with a minimum level of 300 if used and at most two feeds.
LinearProgram practical_program() {
  LinearProgram lp;
  for (const double cost : {5.0, 4.0, 9.0}) lp.add_column(cost, 0, 1000);
  for (int f = 0; f < 3; ++f) lp.add_column(0, 0, 1, {}, true);
  lp.add_row(1000, 1000, {{0, 1}, {1, 1}, {2, 1}}, "shares");
  lp.add_row(150, kNoBound, {{0, 0.2}, {1, 0.1}, {2, 0.5}}, "protein");  // g/kg at least
  for (int f = 0; f < 3; ++f) {
    lp.add_row(0, kNoBound, {{f, 1}, {3 + f, -300}});
    lp.add_row(-kNoBound, 0, {{f, 1}, {3 + f, -1000}});
  }
  lp.add_row(-kNoBound, 2, {{3, 1}, {4, 1}, {5, 1}}, "at most two feeds");
  return lp;
}

TEST(BranchAndBoundTest, ProvenOptimumAndTheVerdictsOfTheLimits) {
  const LinearProgram lp = practical_program();
  const MipSolution best = solve_mixed_integer(lp);
  ASSERT_EQ(best.status, MipStatus::optimal) << best.reason;
  EXPECT_NEAR(best.objective, testing::glpk_intopt_answer(lp).objective, 1e-9);
  EXPECT_EQ(best.gap, 0);
  EXPECT_EQ(best.best_bound, best.objective);

  // a program whose search takes many nodes, stopped after a few
  std::mt19937 rng(3);
  LinearProgram hard;
  MipSolution full;
  do {
    hard = testing::random_ration_program(rng, {30, 14, false, false, true});
    full = solve_mixed_integer(hard);
  } while (full.status != MipStatus::optimal || full.nodes < 20);
  MipOptions few;
  few.node_limit = 5;
  const MipSolution stopped = solve_mixed_integer(hard, few);
  ASSERT_TRUE(stopped.status == MipStatus::stopped || stopped.status == MipStatus::undecided);
  EXPECT_EQ(stopped.nodes, 5);
  EXPECT_EQ(stopped.reason.rfind("the node limit of 5 was reached", 0), 0u) << stopped.reason;
  EXPECT_LE(stopped.best_bound, full.objective + 1e-9);
  if (stopped.status == MipStatus::stopped) {
    EXPECT_GE(stopped.objective, full.objective - 1e-9);
    EXPECT_NEAR(stopped.gap,
                (stopped.objective - stopped.best_bound) / std::fabs(stopped.objective), 1e-12);
  }
  MipOptions no_time;
  no_time.time_limit_seconds = 1e-9;
  const MipSolution timed = solve_mixed_integer(hard, no_time);
  EXPECT_NE(timed.status, MipStatus::optimal);
  EXPECT_EQ(timed.reason.rfind("the time limit of", 0), 0u) << timed.reason;

  // whole columns with no whole value their rows allow: the relaxation is feasible, the
  // program not
  LinearProgram no_whole;
  const int z = no_whole.add_column(1, 0, 1, {}, true), w = no_whole.add_column(1, 0, 1, {}, true);
  no_whole.add_row(0.2, 0.8, {{z, 1}});
  no_whole.add_row(0.5, 1.5, {{z, 1}, {w, 2}});
  EXPECT_EQ(solve_mixed_integer(no_whole).status, MipStatus::infeasible);

  // an unbounded relaxation
  LinearProgram falling;
  falling.add_column(-1, 0, kNoBound, {}, true);
  EXPECT_EQ(solve_mixed_integer(falling).status, MipStatus::unbounded);
}

TEST(BranchAndBoundTest, TheSameProgramGivesTheSameSearch) {
  std::mt19937 rng(99);
  const LinearProgram lp = testing::random_ration_program(rng, {30, 14, false, false, true});
  const MipSolution a = solve_mixed_integer(lp), b = solve_mixed_integer(lp);
  EXPECT_EQ(a.nodes, b.nodes);
  EXPECT_EQ(a.lp_iterations, b.lp_iterations);
  EXPECT_EQ(a.x, b.x);
}

}  // namespace
}  // namespace mixmate::formulation
