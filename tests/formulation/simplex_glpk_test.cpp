// The simplex against GLPK: random realistic diet problems (outcome, minimum cost and
// marginal costs) and small degenerate problems (outcome and cost).
#include <gtest/gtest.h>

#include <cmath>

#include "diet_problems.hpp"
#include "formulation/simplex.hpp"
#include "glpk_reference.hpp"
#include "solver_readout.hpp"

namespace mixmate::formulation {
namespace {

// Counts of agreed outcomes, which let the tests show that both kinds came up often enough.
struct Tally {
  int optimal = 0;
  int infeasible = 0;
};

// Solves p both ways and adds to the tally only once the outcomes agree; anything agreed but not
// optimal counts as infeasible.
void expect_agreement(const FormulationProblem& p, bool compare_marginals, int index,
                      Tally& tally) {
  Tableau t;
  const SolveOutcome outcome = solve(p, t);
  const testing::Reference ref = testing::glpk_solve(p);
  ASSERT_EQ(outcome, ref.outcome) << "problem " << index;
  if (outcome != SolveOutcome::optimal) {
    ++tally.infeasible;
    return;
  }
  ++tally.optimal;
  const double cost = testing::minimum_cost(t);
  EXPECT_NEAR(cost, ref.cost, 1e-5 * std::max(1.0, std::fabs(ref.cost))) << "problem " << index;
  // At a degenerate optimum the dual values need not be unique, so two correct solvers may report
  // different ones.
  if (!compare_marginals || testing::primal_degenerate(t)) return;
  for (int r = 1; r <= p.le_row_count + p.ge_row_count; ++r) {
    // The sign of a dual depends on the direction of its row, while marginal_cost is compared as a
    // size. Small duals get an absolute tolerance of 1e-4.
    const double dual = std::fabs(ref.dual[static_cast<size_t>(r)]);
    EXPECT_NEAR(testing::marginal_cost(t, r), dual, 1e-4 * std::max(1.0, dual))
        << "problem " << index << " row " << p.row_label[r];
  }
}

TEST(SimplexGlpkTest, RandomRealisticDietProblemsAgreeWithGlpk) {
  std::mt19937 rng(20261222);
  Tally tally;
  for (int k = 1; k <= 600; ++k)
    expect_agreement(testing::random_diet_problem(rng), true, k, tally);
  // the set holds both outcomes in numbers
  EXPECT_GT(tally.optimal, 150);
  EXPECT_GT(tally.infeasible, 50);
}

// Marginal costs are left out (false) because ties are the point of these problems; outcome and
// cost must still agree.
TEST(SimplexGlpkTest, SmallDegenerateProblemsAgreeWithGlpkOnOutcomeAndCost) {
  std::mt19937 rng(4);
  Tally tally;
  for (int k = 1; k <= 2000; ++k)
    expect_agreement(testing::degenerate_diet_problem(rng), false, k, tally);
  EXPECT_GT(tally.optimal, 200);
  EXPECT_GT(tally.infeasible, 200);
}

}  // namespace
}  // namespace mixmate::formulation
