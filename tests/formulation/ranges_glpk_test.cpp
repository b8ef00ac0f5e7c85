// Price and row ranges against GLPK: on random realistic problems that are not degenerate
// they are GLPK's sensitivity analysis; on small degenerate ones, where GLPK's analysis of
// the final basis gives that basis's ranges, they are those at which GLPK's exact re-solve
// really changes the ration, and the basis ranges that differ are wrong by the same test.
#include <gtest/gtest.h>

#include <cmath>

#include "diet_problems.hpp"
#include "formulation/problem_program.hpp"
#include "formulation/ranges.hpp"
#include "formulation/simplex.hpp"
#include "glpk_lp.hpp"
#include "glpk_sensitivity.hpp"
#include "solver_readout.hpp"

namespace mixmate::formulation {
namespace {

double tolerance(double value) { return 1e-6 * std::max(1.0, std::fabs(value)); }

// No basic variable but an artificial at 0, and no column out of the basis at a reduced cost of 0.
bool non_degenerate(const Tableau& t) {
  if (testing::primal_degenerate(t)) return false;
  for (int c = 2; c <= t.last_non_artificial_column(); ++c) {
    bool basic = false;
    for (int i = 1; i <= t.m; ++i) basic = basic || t.basis[i] == c;
    if (!basic && t.at(t.cost_row(), c) < 1e-7) return false;
  }
  return true;
}

// The shares of the tableau meet every row it holds exactly to 1E-9. The simplex clears
// eliminated entries below 1E-9 whatever their scale, which on a few problems leaves shares
// off by up to 1E-4 relative; the ranges are then exact for that tableau but not for the
// problem, so such problems are counted, not compared.
bool accurate(const FormulationProblem& p, const Tableau& t) {
  for (int r = 1; r <= p.row_count; ++r) {
    double content = 0;
    for (int j = 1; j <= p.ingredient_count; ++j)
      content += double{p.composition[r][j]} * testing::share(t, j);
    const bool binding = row_relation(p, r) == Relation::equal || testing::marginal_cost(t, r) != 0;
    if (binding && std::fabs(content - p.requirement[r]) >
                       1e-9 * std::max(1.0, std::fabs(double{p.requirement[r]})))
      return false;
  }
  return true;
}

void expect_end(const std::optional<Price>& ours, const std::optional<double>& glpk,
                const char* what, int j) {
  ASSERT_EQ(ours.has_value(), glpk.has_value()) << what << " of ingredient " << j;
  if (ours) {
    EXPECT_NEAR(ours->dm_cost, *glpk, tolerance(*glpk)) << what << " of ingredient " << j;
  }
}

void expect_end(const std::optional<double>& ours, const std::optional<double>& glpk,
                const char* what, int r) {
  ASSERT_EQ(ours.has_value(), glpk.has_value()) << what << " of row " << r;
  if (ours) {
    EXPECT_NEAR(*ours, *glpk, tolerance(*glpk)) << what << " of row " << r;
  }
}

// The least cost at a finite end of a row's range is GLPK's optimum with the value moved there.
void expect_cost_at(const FormulationProblem& p, int r, const std::optional<double>& end,
                    const std::optional<double>& cost) {
  if (!end) return;
  const std::optional<double> glpk = testing::glpk_cost_with(p, r, *end);
  ASSERT_TRUE(glpk.has_value() && cost.has_value()) << "row " << r;
  EXPECT_NEAR(*cost, *glpk, tolerance(*glpk)) << "row " << r;
}

// Returns the ranges refused.
int expect_ranges_agree(const FormulationProblem& p, const Tableau& t,
                        const testing::GlpkRanges& g) {
  int refused = 0;
  EXPECT_TRUE(g.optimal);
  const Shares shares = tableau_shares(p, t);
  for (const IngredientRange& range : price_ranges(p, shares)) {
    const int j = range.ingredient;
    if (!range.refused.empty()) {
      ++refused;
      continue;
    }
    EXPECT_EQ(range.in_ration, g.basic[j]) << "ingredient " << j;
    EXPECT_DOUBLE_EQ(range.price.fresh_cost, double{p.dm_cost[j]} * p.dry_matter[j] / 100);
    expect_end(range.lowest, g.cost_low[j], "lowest price", j);
    expect_end(range.highest, g.cost_high[j], "highest price", j);
  }
  std::array<bool, kMaxRows + 1> listed{};
  for (const RowRange& range :
       row_ranges(p, shares, tableau_duals(p, t), tableau_binding_rows(p, t))) {
    const int r = range.row;
    listed[r] = true;
    if (!range.refused.empty()) {
      ++refused;
      continue;
    }
    EXPECT_TRUE(g.active[r]) << "row " << r;
    EXPECT_NEAR(std::fabs(range.shadow_cost), std::fabs(testing::marginal_cost(t, r)), 1e-12);
    expect_end(range.lowest, g.bound_low[r], "lowest value", r);
    expect_end(range.highest, g.bound_high[r], "highest value", r);
    expect_cost_at(p, r, range.lowest, range.cost_at_lowest);
    expect_cost_at(p, r, range.highest, range.cost_at_highest);
  }
  for (int r = 1; r <= p.le_row_count + p.ge_row_count; ++r)
    EXPECT_EQ(listed[r], g.active[r]) << "row " << r;
  return refused;
}

TEST(RangesGlpkTest, NonDegenerateRandomProblemsAgreeWithGlpksAnalysis) {
  std::mt19937 rng(1515);
  int checked = 0;
  int inaccurate = 0;
  int refused = 0;
  for (int k = 1; k <= 4000 && checked < 500; ++k) {
    const FormulationProblem p = testing::random_diet_problem(rng);
    Tableau t;
    if (solve(p, t) != SolveOutcome::optimal || !non_degenerate(t)) continue;
    if (!accurate(p, t)) {
      ++inaccurate;
      continue;
    }
    SCOPED_TRACE("problem " + std::to_string(k));
    refused += expect_ranges_agree(p, t, testing::glpk_ranges(p));
    ++checked;
  }
  EXPECT_EQ(checked, 500);
  EXPECT_LE(inaccurate, 5);
  EXPECT_LE(refused, 10);  // of some 6,000 ranges
}

// GLPK's exact least cost of the program with column j at cost t, and the cost there of the
// ration `shares`: equal while the ration stays a least-cost one.
struct Priced {
  double least = 0;
  double ration = 0;
};
Priced priced(LinearProgram lp, const Shares& shares, int j, double t) {
  lp.cost[static_cast<size_t>(j)] = t;
  double ration = 0;
  for (int c = 0; c < lp.columns; ++c) ration += lp.cost[c] * shares[static_cast<size_t>(c)];
  const testing::GlpkLpAnswer answer = testing::glpk_simplex_answer(lp, true);
  EXPECT_EQ(answer.status, LpStatus::optimal);
  return {answer.objective, ration};
}
bool stays(const Priced& at) {
  return at.least >= at.ration - 1e-9 * std::max(1.0, std::fabs(at.ration));
}

// Whether `end` (c/kg DM) is where the ration stops being a least-cost one as the price of
// ingredient j moves past it in the direction `outward`: it stays just inside, not outside.
bool changes_at(const LinearProgram& lp, const Shares& shares, int j, double end, double outward,
                std::optional<double> other) {
  const double step = 1e-6 * std::max(1.0, std::fabs(end));
  const double inside = other ? std::min(step, std::fabs(*other - end) / 2) : step;
  return stays(priced(lp, shares, j - 1, end - outward * inside)) &&
         !stays(priced(lp, shares, j - 1, end + outward * 1e3 * step));
}

std::optional<double> dm(const std::optional<Price>& price) {
  return price ? std::optional<double>(price->dm_cost) : std::nullopt;
}

// At degenerate optima the final basis is one of several, and GLPK's ranging of it can put
// an end where the ration does not change; the true ends are where it does, and a binding
// row's range ends where the least cost leaves the line of its shadow cost.
TEST(RangesGlpkTest, DegenerateProblemsGiveTheTrueRangesWhereBasisRangesAreWrong) {
  std::mt19937 rng(15);
  int checked = 0;
  int basis_wrong = 0;
  int refused = 0;
  for (int k = 1; k <= 600; ++k) {
    const FormulationProblem p = testing::degenerate_diet_problem(rng);
    Tableau t;
    if (solve(p, t) != SolveOutcome::optimal || non_degenerate(t)) continue;
    SCOPED_TRACE("problem " + std::to_string(k));
    const LinearProgram lp = program_of(p);
    const Shares shares = tableau_shares(p, t);
    const testing::GlpkRanges basis = testing::glpk_ranges(p, &t);
    for (const IngredientRange& range : price_ranges(p, shares)) {
      const int j = range.ingredient;
      ASSERT_TRUE(range.refused.empty()) << "ingredient " << j << ": " << range.refused;
      const std::optional<double> low = dm(range.lowest);
      const std::optional<double> high = dm(range.highest);
      if (low) {
        EXPECT_TRUE(changes_at(lp, shares, j, *low, -1, high)) << "ingredient " << j;
      }
      if (high) {
        EXPECT_TRUE(changes_at(lp, shares, j, *high, 1, low)) << "ingredient " << j;
      }
      if (range.never_enters) {  // it stays out at any price
        EXPECT_TRUE(stays(priced(lp, shares, j - 1, -1e4))) << "ingredient " << j;
      }
      const std::optional<double> basis_low = basis.cost_low[j];
      if (basis_low && (!low || std::fabs(*basis_low - *low) > tolerance(*basis_low))) {
        EXPECT_FALSE(changes_at(lp, shares, j, *basis_low, -1, high)) << "ingredient " << j;
        ++basis_wrong;
      }
    }
    const double cost = -t.at(t.cost_row(), t.rhs_column);
    for (const RowRange& range :
         row_ranges(p, shares, tableau_duals(p, t), tableau_binding_rows(p, t))) {
      if (!range.refused.empty()) {  // refused, never shown wrong
        ++refused;
        continue;
      }
      // GLPK's least cost with the value moved: on the shadow cost's line just inside an end,
      // above it (or no ration) just outside
      const auto on_line = [&](double value) {
        const std::optional<double> least = testing::glpk_cost_with(p, range.row, value);
        const double line = cost + range.shadow_cost * (value - range.value);
        return least && std::fabs(*least - line) <= 1e-7 * std::max(1.0, std::fabs(line));
      };
      for (const auto& [end, outward] : {std::pair{range.lowest, -1.0}, {range.highest, 1.0}}) {
        if (!end) continue;
        const double step = 1e-6 * std::max(1.0, std::fabs(*end));
        const std::optional<double>& other = outward < 0 ? range.highest : range.lowest;
        const double inside = other ? std::min(step, std::fabs(*other - *end) / 2) : step;
        EXPECT_TRUE(on_line(*end - outward * inside)) << "row " << range.row;
        EXPECT_FALSE(on_line(*end + outward * 1e3 * step)) << "row " << range.row;
      }
    }
    ++checked;
  }
  EXPECT_GT(checked, 50);
  EXPECT_GT(basis_wrong, 5);
  EXPECT_LE(refused, 5);
}

}  // namespace
}  // namespace mixmate::formulation
