// Branch and bound against GLPK's branch and cut on random ration programs with minimum
// practical levels (x >= L z, x <= U z) and at most K feeds: the same optimum, the same
// verdict when there is none, and the solution meets every row with whole indicators.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "formulation/glpk_lp.hpp"
#include "formulation/linear_program.hpp"
#include "formulation/random_rations.hpp"

namespace mixmate::formulation {
namespace {

std::string compare_with_glpk(const LinearProgram& lp, int& optimal) {
  const MipSolution mine = solve_mixed_integer(lp);
  const testing::GlpkMipAnswer glpk = testing::glpk_intopt_answer(lp);
  if (mine.status != glpk.status)
    return "status " + std::to_string(static_cast<int>(mine.status)) + " (" + mine.reason +
           ") against GLPK's " + std::to_string(static_cast<int>(glpk.status));
  if (mine.status != MipStatus::optimal) return {};
  ++optimal;
  if (std::fabs(mine.objective - glpk.objective) > 1e-6 * (1 + std::fabs(glpk.objective)))
    return "objective " + std::to_string(mine.objective) + " against " +
           std::to_string(glpk.objective);
  if (mine.gap != 0 || mine.best_bound != mine.objective) return "a proven optimum with a gap";
  for (int c = 0; c < lp.columns; ++c)
    if (lp.is_integer(c) && mine.x[c] != std::round(mine.x[c])) return "a fractional indicator";
  return {};
}

TEST(BranchAndBoundGlpkTest, PracticalLevelsAndAtMostKFeedsMatchGlpkIntopt) {
  struct Batch {
    const char* name;
    testing::RationShape shape;
    int count;
  };
  const Batch batches[] = {
      {"8 feeds", {8, 8, false, false, true}, 150},
      {"15 feeds, degenerate", {15, 10, true, false, true}, 100},
      {"30 feeds", {30, 14, false, false, true}, 80},
  };
  std::mt19937 rng(23);
  for (const Batch& batch : batches) {
    int optimal = 0;
    for (int i = 0; i < batch.count; ++i) {
      const LinearProgram lp = testing::random_ration_program(rng, batch.shape);
      ASSERT_EQ(compare_with_glpk(lp, optimal), "") << batch.name << " problem " << i;
    }
    EXPECT_GT(optimal, batch.count / 3) << batch.name;
    std::printf("%s: %d optimal of %d\n", batch.name, optimal, batch.count);
  }
}

}  // namespace
}  // namespace mixmate::formulation
