// The exact proofs of the general engine's answers: every answer the engine gives for random
// ration-shaped programs (ordinary, degenerate, and the largest size a ration file holds) is
// proved exactly from its basis or its Farkas multipliers; a basis, a cost or the multipliers
// changed by hand are not.
#include "cli/exact_lp_proof.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "formulation/random_rations.hpp"

namespace mixmate::cli {
namespace {

using formulation::BasisStatus;
using formulation::LinearProgram;
using formulation::LpStatus;

// The non-basic column with the largest reduced cost moved from its lower bound to its upper:
// the duals stay those of the basis, and they now say that less of it costs less.
formulation::LpBasis turned(formulation::LpBasis basis, const LinearProgram& lp,
                            const formulation::LpSolution& s) {
  int most = -1;
  for (int c = 0; c < lp.columns; ++c)
    if (basis.column_status[static_cast<size_t>(c)] == BasisStatus::at_lower &&
        lp.column_upper[c] > lp.column_lower[c] &&
        (most < 0 ||
         s.reduced_cost[static_cast<size_t>(c)] > s.reduced_cost[static_cast<size_t>(most)]))
      most = c;
  if (most >= 0 && s.reduced_cost[static_cast<size_t>(most)] > 1e-6)
    basis.column_status[static_cast<size_t>(most)] = BasisStatus::at_upper;
  return basis;
}

struct Batch {
  const char* name;
  testing::RationShape shape;
  int programs;
};

TEST(ExactLpProofTest, EveryEngineAnswerIsProvedAndHandBrokenOnesAreNot) {
  const Batch batches[] = {
      {"ordinary", {30, 14}, 150}, {"degenerate", {30, 14, true}, 150}, {"largest", {200, 100}, 4}};
  std::mt19937 rng(2612);
  for (const Batch& batch : batches) {
    int optimal = 0, infeasible = 0;
    for (int k = 0; k < batch.programs; ++k) {
      SCOPED_TRACE(std::string(batch.name) + " program " + std::to_string(k));
      // a ration's shares have both bounds, as the multipliers' proof needs; here the shares'
      // sum of 1000 g/kg bounds each already
      LinearProgram lp = testing::random_ration_program(rng, batch.shape);
      for (double& upper : lp.column_upper) upper = std::min(upper, 1000.0);
      const formulation::LpSolution s = formulation::solve_linear_program(lp);
      if (s.status == LpStatus::optimal) {
        ++optimal;
        const ExactOptimum proof = prove_optimum(lp, s.basis);
        ASSERT_EQ(proof.violation, "");
        EXPECT_NEAR(proof.objective.get_d(), s.objective, 1e-9 * std::max(1.0, s.objective));
        for (int c = 0; c < lp.columns; ++c)
          EXPECT_NEAR(proof.x[static_cast<size_t>(c)].get_d(), s.x[static_cast<size_t>(c)], 1e-7);
        const formulation::LpBasis moved = turned(s.basis, lp, s);
        if (moved.column_status != s.basis.column_status) {
          EXPECT_NE(prove_optimum(lp, moved).violation, "");
        }
        LinearProgram lowered = lp;  // a basic share's most below its value: the basis stays
        for (int c = 0; c < lp.columns; ++c)
          if (s.basis.column_status[static_cast<size_t>(c)] == BasisStatus::basic &&
              s.x[static_cast<size_t>(c)] > lp.column_lower[c] + 1e-3) {
            lowered.column_upper[c] = (s.x[static_cast<size_t>(c)] + lp.column_lower[c]) / 2;
            EXPECT_NE(prove_optimum(lowered, s.basis).violation.find("is above its most"),
                      std::string::npos);
            break;
          }
      } else if (s.status == LpStatus::infeasible) {
        ++infeasible;
        ASSERT_EQ(prove_infeasible(lp, s.farkas), "");
        std::vector<double> turned = s.farkas;
        for (double& f : turned) f = -f;
        EXPECT_NE(prove_infeasible(lp, turned), "");
        EXPECT_NE(prove_infeasible(lp, std::vector<double>(s.farkas.size(), 0.0)), "");
      } else {
        ADD_FAILURE() << "the engine gave no answer: " << s.reason;
      }
    }
    EXPECT_GT(optimal, batch.programs / 4) << batch.name;
    if (batch.programs > 100) {
      EXPECT_GT(infeasible, 5) << batch.name;
    }
  }
}

TEST(ExactLpProofTest, ABasisThatNamesABoundAVariableLacksIsRefused) {
  LinearProgram lp;  // min x + y, x + y >= 1, x free, 0 <= y <= 1
  lp.add_column(1, -formulation::kNoBound, formulation::kNoBound, "X");
  lp.add_column(1, 0, 1, "Y");
  lp.add_row(1, formulation::kNoBound, {{0, 1}, {1, 1}}, "sum");
  formulation::LpBasis basis{{BasisStatus::at_lower, BasisStatus::basic}, {BasisStatus::at_lower}};
  EXPECT_EQ(prove_optimum(lp, basis).violation,
            "the basis holds the share of X at a bound it does not have");
  basis = {{BasisStatus::basic, BasisStatus::at_lower}, {BasisStatus::at_lower}};
  EXPECT_EQ(prove_optimum(lp, basis).violation, "");
  basis.row_status = {BasisStatus::at_upper};
  EXPECT_EQ(prove_optimum(lp, basis).violation,
            "the basis holds row sum at a limit it does not have");
  basis.row_status = {BasisStatus::basic};
  EXPECT_EQ(prove_optimum(lp, basis).violation, "the basis does not have one variable per row");
}

}  // namespace
}  // namespace mixmate::cli
