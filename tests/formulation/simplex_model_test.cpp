// The packed solver against the dense method written plainly: outcome, iteration count, basis
// and every entry the method keeps, bit for bit, on realistic and degenerate problems, also
// stopped part-way by a low iteration limit.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>

#include "dense_simplex.hpp"
#include "diet_problems.hpp"
#include "formulation/simplex.hpp"

namespace mixmate::formulation {
namespace {

void expect_same_as_dense(const FormulationProblem& p, int limit, int index) {
  Tableau t;
  const SolveOutcome outcome = solve(p, t, limit);
  const testing::DenseResult dense = testing::dense_solve(p, limit);
  ASSERT_EQ(outcome, dense.outcome) << "problem " << index;
  ASSERT_EQ(t.iterations, dense.iterations) << "problem " << index;
  for (int i = 1; i <= t.m; ++i)
    ASSERT_EQ(t.basis[i], dense.basis[i]) << "problem " << index << " row " << i;
  for (int i = 1; i <= t.cost_row(); ++i) {
    for (int j = 2; j <= t.rhs_column; ++j) {
      const bool basic = [&] {
        for (int r = 1; r <= t.m; ++r)
          if (t.basis[r] == j) return true;
        return false;
      }();
      if (t.is_artificial_column(j) && j != t.rhs_column && !basic) continue;  // not kept
      ASSERT_EQ(t.at(i, j), dense.entry[i][j])
          << "problem " << index << " T(" << i << ", " << j << ")";
    }
  }
}

TEST(SimplexModelTest, RealisticProblemsFollowTheDenseMethodExactly) {
  std::mt19937 rng(808);
  for (int k = 1; k <= 1500; ++k)
    expect_same_as_dense(testing::random_diet_problem(rng), kIterationLimit, k);
}

TEST(SimplexModelTest, DegenerateProblemsFollowTheDenseMethodExactly) {
  std::mt19937 rng(909);
  for (int k = 1; k <= 4000; ++k)
    expect_same_as_dense(testing::degenerate_diet_problem(rng), kIterationLimit, k);
}

TEST(SimplexModelTest, SolvesStoppedPartWayHoldTheSameTableau) {
  std::mt19937 rng(1010);
  for (int k = 1; k <= 600; ++k) {
    const int limit = std::uniform_int_distribution<int>(0, 12)(rng);
    expect_same_as_dense(testing::random_diet_problem(rng), limit, k);
  }
}

// FNV-1a over the bit patterns of every kept entry of the final tableaux.
std::uint64_t entries_digest(int problems) {
  std::mt19937 rng(2950);
  std::uint64_t digest = 14695981039346656037ull;
  for (int k = 1; k <= problems; ++k) {
    Tableau t;
    solve(testing::random_diet_problem(rng), t);
    for (int i = 1; i <= t.cost_row(); ++i)
      for (int j = 1; j <= t.rhs_column; ++j)
        digest = (digest ^ std::bit_cast<std::uint64_t>(t.at(i, j))) * 1099511628211ull;
  }
  return digest;
}

// The figure was taken from the build without target flags; a build for another processor
// (-march=native in CI) must give every entry bit for bit the same, so no multiply and
// subtract may be fused in the solver.
TEST(SimplexModelTest, EntriesAreTheSameOnEveryTarget) {
  EXPECT_EQ(entries_digest(3000), 0x7ad630251615baf2ull);
}

}  // namespace
}  // namespace mixmate::formulation
