// Fresh random problems across magnitudes, from realistic values to 1E9 (degenerate ones,
// feeds at no cost, tied feeds and infeasible ones among them): no answer given as a success
// is wrong. Each outcome is GLPK's exact one; each ration's cost is GLPK's exact least cost
// and its JSON answer is proved by the exact check of mixmate verify, as is each infeasible
// one; on every fifth problem each price range end is where GLPK's exact re-solve changes
// the ration. Values that neither solver can vouch for may be refused, never misreported.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "cli/exact_proof.hpp"
#include "cli/report_formats.hpp"
#include "formulation/diet_problems.hpp"
#include "formulation/formulate.hpp"
#include "formulation/glpk_lp.hpp"
#include "formulation/problem_program.hpp"

namespace mixmate::cli {
namespace {

using formulation::FormulationProblem;
using formulation::FormulationResult;
using formulation::LinearProgram;
using formulation::LpStatus;

// A realistic problem, or a degenerate one, made harder: one row scaled as a whole, one
// coefficient set to a large value, a feed at no cost, a feed tied to another.
FormulationProblem fresh_problem(std::mt19937& rng, int k) {
  FormulationProblem p =
      k % 3 == 0 ? testing::degenerate_diet_problem(rng) : testing::random_diet_problem(rng);
  const int n = p.ingredient_count;
  std::uniform_int_distribution<int> feed(1, n);
  std::uniform_int_distribution<int> nutrient_row(p.le_row_count + 1, p.le_row_count + 8);
  const float magnitude = std::pow(10.f, static_cast<float>(k % 10));  // 1 to 1E9
  switch (k % 4) {
    case 0: {  // the same problem with one row in other units
      const int r = nutrient_row(rng);
      for (int j = 1; j <= n; ++j) p.composition[r][j] *= magnitude;
      p.requirement[r] *= magnitude;
      break;
    }
    case 1:
      p.composition[nutrient_row(rng)][feed(rng)] = magnitude;
      break;
    case 2:
      p.dm_cost[feed(rng)] = 0;
      break;
    default:
      if (n >= 2) {
        for (int r = 1; r <= p.row_count; ++r) p.composition[r][2] = p.composition[r][1];
        p.dm_cost[2] = p.dm_cost[1];
        p.dry_matter[2] = p.dry_matter[1];
      }
  }
  return p;
}

double glpk_least(LinearProgram lp, int column, double cost) {
  lp.cost[static_cast<size_t>(column)] = cost;
  const testing::GlpkLpAnswer answer = testing::glpk_simplex_answer(lp, true);
  EXPECT_EQ(answer.status, LpStatus::optimal);
  return answer.objective;
}

// The ration of `shares` is a least-cost one at cost t of column j, to the 1E-6 of the
// single-precision figures (blend's own answers hold to 1E-5 of the check).
bool least_at(const LinearProgram& lp, const std::vector<double>& shares, int j, double t) {
  double cost = 0;
  for (int c = 0; c < lp.columns; ++c)
    cost += (c == j ? t : lp.cost[static_cast<size_t>(c)]) * shares[static_cast<size_t>(c)];
  return glpk_least(lp, j, t) >= cost - 1e-6 * std::max(1.0, std::fabs(cost));
}

void expect_true_ranges(const FormulationProblem& p, const FormulationResult& r) {
  const LinearProgram lp = formulation::program_of(p);
  std::vector<double> shares;
  for (const formulation::IngredientRange& range : r.price_ranges) shares.push_back(range.share);
  for (const formulation::IngredientRange& range : r.price_ranges) {
    if (!range.refused.empty()) continue;
    const int j = range.ingredient - 1;
    const auto check = [&](double end, double outward) {
      const double step = 1e-6 * std::max(1.0, std::fabs(end));
      EXPECT_TRUE(least_at(lp, shares, j, end - outward * step)) << "inside, ingredient " << j;
      EXPECT_FALSE(least_at(lp, shares, j, end + outward * 1e5 * step))
          << "outside, ingredient " << j;
    };
    const bool narrow = range.lowest && range.highest &&
                        range.highest->dm_cost - range.lowest->dm_cost <
                            1e-1 * std::max(1.0, std::fabs(range.lowest->dm_cost));
    if (narrow) continue;
    if (range.lowest) check(range.lowest->dm_cost, -1);
    if (range.highest) check(range.highest->dm_cost, 1);
  }
}

TEST(AnswersCheckedTest, NoWrongNumberIsShownAsASuccessAtAnyMagnitude) {
  std::mt19937 rng(20261225);
  int optimal = 0;
  int infeasible = 0;
  int refused = 0;
  for (int k = 0; k < 2000; ++k) {
    const FormulationProblem p = fresh_problem(rng, k);
    SCOPED_TRACE("problem " + std::to_string(k));
    const FormulationResult r = formulation::formulate(p);
    if (r.out_of_range) {
      ++refused;
      continue;
    }
    const testing::GlpkLpAnswer glpk =
        testing::glpk_simplex_answer(formulation::program_of(p), true);
    const std::string proof = first_violation(p, answer_from_json(report_json(p, r)));
    if (r.has_ration()) {
      ++optimal;
      ASSERT_EQ(glpk.status, LpStatus::optimal);
      EXPECT_NEAR(r.minimum_dm_cost, glpk.objective,
                  1e-5 * std::max(1.0, std::fabs(glpk.objective)));
      EXPECT_EQ(proof, "");
      if (k % 5 == 0) expect_true_ranges(p, r);
    } else {
      ++infeasible;
      ASSERT_EQ(r.outcome, formulation::SolveOutcome::infeasible);
      EXPECT_EQ(glpk.status, LpStatus::infeasible);
      EXPECT_EQ(proof, "");
    }
  }
  EXPECT_GT(optimal, 600);
  EXPECT_GT(infeasible, 100);
  EXPECT_LT(refused, 20);
}

}  // namespace
}  // namespace mixmate::cli
