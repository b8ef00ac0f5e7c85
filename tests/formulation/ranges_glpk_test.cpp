// Price and row ranges against GLPK's sensitivity analysis: random realistic problems that
// are not degenerate against GLPK's own solve, small degenerate ones against GLPK's analysis
// of the final basis of the simplex (where the optimal basis is not unique, the ranges are
// those of the basis the simplex ends on).
#include <gtest/gtest.h>

#include <cmath>

#include "diet_problems.hpp"
#include "formulation/ranges.hpp"
#include "formulation/simplex.hpp"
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

void expect_ranges_agree(const FormulationProblem& p, const Tableau& t,
                         const testing::GlpkRanges& g) {
  ASSERT_TRUE(g.optimal);
  for (const IngredientRange& range : price_ranges(p, t)) {
    const int j = range.ingredient;
    ASSERT_EQ(range.in_ration, g.basic[j]) << "ingredient " << j;
    EXPECT_DOUBLE_EQ(range.price.fresh_cost, double{p.dm_cost[j]} * p.dry_matter[j] / 100);
    expect_end(range.lowest, g.cost_low[j], "lowest price", j);
    expect_end(range.highest, g.cost_high[j], "highest price", j);
  }
  std::array<bool, kMaxRows + 1> listed{};
  for (const RowRange& range : row_ranges(p, t)) {
    const int r = range.row;
    listed[r] = true;
    EXPECT_TRUE(g.active[r]) << "row " << r;
    EXPECT_NEAR(std::fabs(range.shadow_cost), std::fabs(testing::marginal_cost(t, r)), 1e-12);
    expect_end(range.lowest, g.bound_low[r], "lowest value", r);
    expect_end(range.highest, g.bound_high[r], "highest value", r);
    expect_cost_at(p, r, range.lowest, range.cost_at_lowest);
    expect_cost_at(p, r, range.highest, range.cost_at_highest);
  }
  for (int r = 1; r <= p.le_row_count + p.ge_row_count; ++r)
    EXPECT_EQ(listed[r], g.active[r]) << "row " << r;
}

TEST(RangesGlpkTest, NonDegenerateRandomProblemsAgreeWithGlpksAnalysis) {
  std::mt19937 rng(1515);
  int checked = 0;
  int inaccurate = 0;
  for (int k = 1; k <= 4000 && checked < 500; ++k) {
    const FormulationProblem p = testing::random_diet_problem(rng);
    Tableau t;
    if (solve(p, t) != SolveOutcome::optimal || !non_degenerate(t)) continue;
    if (!accurate(p, t)) {
      ++inaccurate;
      continue;
    }
    SCOPED_TRACE("problem " + std::to_string(k));
    expect_ranges_agree(p, t, testing::glpk_ranges(p));
    ++checked;
  }
  EXPECT_EQ(checked, 500);
  EXPECT_LE(inaccurate, 5);
}

// A degenerate problem has more than one optimal basis, each with its own ranges: the ones
// given are those of the final basis of the simplex, and GLPK analyses that same basis.
TEST(RangesGlpkTest, DegenerateProblemsGiveTheRangesOfTheFinalBasis) {
  std::mt19937 rng(15);
  int checked = 0;
  int degenerate = 0;
  for (int k = 1; k <= 2000; ++k) {
    const FormulationProblem p = testing::degenerate_diet_problem(rng);
    Tableau t;
    if (solve(p, t) != SolveOutcome::optimal) continue;
    SCOPED_TRACE("problem " + std::to_string(k));
    expect_ranges_agree(p, t, testing::glpk_ranges(p, &t));
    ++checked;
    degenerate += non_degenerate(t) ? 0 : 1;
  }
  EXPECT_GT(checked, 300);
  EXPECT_GT(degenerate, 150);
}

}  // namespace
}  // namespace mixmate::formulation
