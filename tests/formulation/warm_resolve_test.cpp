// Warm re-solves from an optimum's basis: each answers as a solve of the changed program from
// scratch does, the program is left as it was, and the ranges found and checked from the
// optimum's basis are those found and checked from the slack basis (a start from nothing).
#include "formulation/warm_resolve.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <random>

#include "diet_problems.hpp"
#include "formulation/formulation_result.hpp"
#include "formulation/problem_program.hpp"
#include "formulation/ranges.hpp"
#include "formulation/simplex.hpp"
#include "formulation/true_ranges.hpp"
#include "glpk_lp.hpp"
#include "random_rations.hpp"

namespace mixmate::formulation {
namespace {

// Every row's activity in the basis, every column at a bound: where a solve from scratch
// starts.
LpBasis slack_basis(const LinearProgram& lp) {
  LpBasis b;
  b.column_status.assign(static_cast<size_t>(lp.columns), BasisStatus::at_lower);
  b.row_status.assign(static_cast<size_t>(lp.rows), BasisStatus::basic);
  return b;
}

bool same_end(const std::optional<double>& a, const std::optional<double>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || std::fabs(*a - *b) <= 1e-9 * std::max(1.0, std::fabs(*b));
}

std::optional<double> dm_cost(const std::optional<Price>& p) {
  return p ? std::optional<double>(p->dm_cost) : std::nullopt;
}

// GLPK's most of column c over the rows of lp.
double most_of(LinearProgram lp, int c) {
  std::fill(lp.cost.begin(), lp.cost.end(), 0.0);
  lp.cost[static_cast<size_t>(c)] = -1;
  const testing::GlpkLpAnswer answer = testing::glpk_simplex_answer(lp, true);
  EXPECT_EQ(answer.status, LpStatus::optimal);
  return -answer.objective;
}

// Whether GLPK's exact optimum with column c at cost `end` moved a little inside the range
// (away from `outward`, no farther than halfway to the other end) is the cost of x, and a
// little outside it is lower.
bool glpk_confirms_end(LinearProgram lp, const std::vector<double>& x, int c, double end,
                       double outward, const std::optional<double>& other) {
  const double step = 1e-4 * std::max(1.0, std::fabs(end));
  const double inward = other ? std::min(step, std::fabs(*other - end) / 2) : step;
  const auto least_and_own = [&](double t) {
    lp.cost[static_cast<size_t>(c)] = t;
    double own = 0;
    for (int k = 0; k < lp.columns; ++k)
      own += lp.cost[static_cast<size_t>(k)] * x[static_cast<size_t>(k)];
    return std::pair{testing::glpk_simplex_answer(lp, true).objective, own};
  };
  const auto [inside, own_inside] = least_and_own(end - outward * inward);
  const auto [outside, own_outside] = least_and_own(end + outward * step);
  return std::fabs(inside - own_inside) <= 1e-9 * (1 + std::fabs(own_inside)) &&
         outside < own_outside - 1e-9 * (1 + std::fabs(own_outside));
}

TEST(WarmResolverTest, EachSolveAnswersAsASolveOfTheChangedProgramFromScratch) {
  std::mt19937 rng(2212);
  const LinearProgram lp = testing::random_ration_program(rng, {20, 10});
  const LpSolution optimum = solve_linear_program(lp);
  ASSERT_EQ(optimum.status, LpStatus::optimal);
  const std::vector<double> active = optimum.row_activity;
  // a column out of the ration: a higher price keeps the optimum without a pivot, a far lower
  // one brings the column in
  int out = 0;
  while (out < lp.columns &&
         (optimum.x[static_cast<size_t>(out)] != 0 ||
          optimum.basis.column_status[static_cast<size_t>(out)] == BasisStatus::basic))
    ++out;
  ASSERT_LT(out, lp.columns);
  using Edit = std::function<void(LinearProgram&)>;
  const struct {
    const char* what;
    Edit edit;
  } cases[] = {
      {"nothing changed", [](LinearProgram&) {}},
      {"a cost doubled", [](LinearProgram& p) { p.cost[3] *= 2; }},
      {"the cost of a column out of the ration raised",
       [out](LinearProgram& p) { p.cost[out] += 5; }},
      {"the cost of a column out of the ration far lowered",
       [out](LinearProgram& p) { p.cost[out] = -1e3; }},
      {"a cost far below 0", [](LinearProgram& p) { p.cost[5] = -1e4; }},
      {"every cost replaced",
       [](LinearProgram& p) { std::fill(p.cost.begin(), p.cost.end(), 1.0); }},
      {"a column held at a value",
       [](LinearProgram& p) { p.column_lower[2] = p.column_upper[2] = 0.3; }},
      {"a row's bounds far beyond its content",
       [&active](LinearProgram& p) {
         p.row_lower[4] = p.row_upper[4] = 1e6 + 10 * std::fabs(active[4]);
       }},
      {"a column's bounds crossed",
       [](LinearProgram& p) { p.column_lower[1] = 2, p.column_upper[1] = 1; }},
      {"a cost that is not a number", [](LinearProgram& p) { p.cost[0] = std::nan(""); }},
  };
  WarmResolver solver(lp, optimum.basis);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    LinearProgram changed = lp;
    c.edit(changed);
    const LpSolution fresh = solve_linear_program(changed);
    const LpSolution warm = solver.solve(c.edit);
    EXPECT_EQ(warm.status, fresh.status);
    EXPECT_EQ(warm.reason, fresh.reason);
    if (fresh.status == LpStatus::optimal) {
      EXPECT_NEAR(warm.objective, fresh.objective,
                  1e-9 * std::max(1.0, std::fabs(fresh.objective)));
    }
    // the program itself is as given after every solve
    EXPECT_EQ(solver.program().cost, lp.cost);
    EXPECT_EQ(solver.program().column_lower, lp.column_lower);
    EXPECT_EQ(solver.program().row_upper, lp.row_upper);
  }
  // the cases' solves left nothing behind: the unchanged program solves to its optimum again
  EXPECT_NEAR(solver.solve([](LinearProgram&) {}).objective, optimum.objective,
              1e-9 * std::max(1.0, std::fabs(optimum.objective)));
}

// Blend's problems, random realistic and small degenerate ones: every price and row range
// from the tableau's optimal basis is the one from the slack basis, refusals included.
TEST(WarmResolverTest, BlendsRangesFromTheOptimumsBasisAreThoseFromTheSlackBasis) {
  std::mt19937 rng(404);
  int compared = 0;
  for (int k = 0; k < 300; ++k) {
    const FormulationProblem p =
        k % 2 == 0 ? testing::random_diet_problem(rng) : testing::degenerate_diet_problem(rng);
    Tableau t;
    if (solve(p, t) != SolveOutcome::optimal) continue;
    SCOPED_TRACE("problem " + std::to_string(k));
    const RationSolution s = tableau_solution(p, t);
    const LpBasis optimum =
        program_basis(p, s.certificate.basic_ingredients, s.certificate.basic_rows);
    ASSERT_FALSE(optimum.empty());
    const LpBasis slack = slack_basis(program_of(p));
    const auto warm_prices = price_ranges(p, s.shares, optimum);
    const auto cold_prices = price_ranges(p, s.shares, slack);
    ASSERT_EQ(warm_prices.size(), cold_prices.size());
    for (size_t j = 0; j < warm_prices.size(); ++j) {
      EXPECT_EQ(warm_prices[j].refused, cold_prices[j].refused) << "ingredient " << j + 1;
      EXPECT_EQ(warm_prices[j].never_enters, cold_prices[j].never_enters);
      EXPECT_TRUE(same_end(dm_cost(warm_prices[j].lowest), dm_cost(cold_prices[j].lowest)));
      EXPECT_TRUE(same_end(dm_cost(warm_prices[j].highest), dm_cost(cold_prices[j].highest)));
    }
    const auto warm_rows = row_ranges(p, s.shares, s.duals, s.binding, optimum);
    const auto cold_rows = row_ranges(p, s.shares, s.duals, s.binding, slack);
    ASSERT_EQ(warm_rows.size(), cold_rows.size());
    for (size_t i = 0; i < warm_rows.size(); ++i) {
      EXPECT_EQ(warm_rows[i].refused, cold_rows[i].refused) << "row " << warm_rows[i].row;
      EXPECT_TRUE(same_end(warm_rows[i].lowest, cold_rows[i].lowest));
      EXPECT_TRUE(same_end(warm_rows[i].highest, cold_rows[i].highest));
    }
    ++compared;
  }
  EXPECT_GE(compared, 100);
}

// The general engine's ration programs, with bounded feeds, ratios, groups and degenerate
// limits: cost ranges of every column and bound ranges of every active row alike.
TEST(WarmResolverTest, RationProgramRangesFromTheOptimumsBasisAreThoseFromTheSlackBasis) {
  std::mt19937 rng(77);
  int compared = 0;
  for (int k = 0; k < 24; ++k) {
    testing::RationShape shape;
    shape.feeds = 12 + k;
    shape.nutrient_rows = 6 + k / 3;
    shape.degenerate = k % 2 == 1;
    const LinearProgram lp = testing::random_ration_program(rng, shape);
    const LpSolution s = solve_linear_program(lp);
    if (s.status != LpStatus::optimal) continue;
    SCOPED_TRACE("program " + std::to_string(k));
    WarmResolver warm(lp, s.basis);
    WarmResolver cold(lp, slack_basis(lp));
    for (int c = 0; c < lp.columns; ++c) {
      const CostRange a = cost_range(warm, s.x, c);
      const CostRange b = cost_range(cold, s.x, c);
      if (a.refused.empty() && !b.refused.empty()) {
        // the start from nothing left the range undecided; from the optimum's basis it is
        // decided, and GLPK agrees: the column can never rise, or at each end the solution
        // is a least-cost one just inside and is beaten just outside
        SCOPED_TRACE("column " + std::to_string(c) + ", undecided from nothing: " + b.refused);
        if (a.never_enters) {
          EXPECT_NEAR(most_of(lp, c), lp.column_lower[c], 1e-9);
          continue;
        }
        EXPECT_TRUE(!a.lowest || glpk_confirms_end(lp, s.x, c, *a.lowest, -1, a.highest));
        EXPECT_TRUE(!a.highest || glpk_confirms_end(lp, s.x, c, *a.highest, 1, a.lowest));
        continue;
      }
      EXPECT_EQ(a.refused, b.refused) << "column " << c;
      EXPECT_EQ(a.never_enters, b.never_enters) << "column " << c;
      EXPECT_TRUE(same_end(a.lowest, b.lowest)) << "column " << c;
      EXPECT_TRUE(same_end(a.highest, b.highest)) << "column " << c;
    }
    const LpDuals duals{s.row_dual, s.reduced_cost};
    for (int r = 0; r < lp.rows; ++r) {
      if (s.basis.row_status[static_cast<size_t>(r)] == BasisStatus::basic) continue;
      const BoundRange a = bound_range(warm, s.x, duals, r);
      const BoundRange b = bound_range(cold, s.x, duals, r);
      EXPECT_EQ(a.refused, b.refused) << "row " << r;
      EXPECT_TRUE(same_end(a.lowest, b.lowest)) << "row " << r;
      EXPECT_TRUE(same_end(a.highest, b.highest)) << "row " << r;
    }
    ++compared;
  }
  EXPECT_GE(compared, 16);
}

}  // namespace
}  // namespace mixmate::formulation
