// The general LP engine against GLPK on random ration-shaped programs: the status, the
// objective and (where they are unique) the row duals agree, and every answer carries a
// certificate that checks.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "formulation/diet_problems.hpp"
#include "formulation/glpk_lp.hpp"
#include "formulation/linear_program.hpp"
#include "formulation/random_rations.hpp"

namespace mixmate::formulation {
namespace {

using testing::glpk_simplex_answer;
using testing::random_ration_program;
using testing::RationShape;

struct Tally {
  int optimal = 0, infeasible = 0, duals_compared = 0;
};

// Solves `lp` with the engine and GLPK (made exact by its rational simplex where magnitudes
// are extreme, since its double precision answer is not reliable there) and compares;
// returns a description of a mismatch.
std::string compare_with_glpk(const LinearProgram& lp, bool exact, Tally& tally) {
  const LpSolution mine = solve_linear_program(lp);
  const testing::GlpkLpAnswer glpk = glpk_simplex_answer(lp, exact);
  if (mine.status == LpStatus::undecided) return "undecided: " + mine.reason;
  if (mine.status != glpk.status)
    return "status " + std::to_string(static_cast<int>(mine.status)) + " against GLPK's " +
           std::to_string(static_cast<int>(glpk.status));
  const CertificateCheck check = check_certificate(lp, mine);
  if (!check.ok) return "certificate: " + check.reason;
  if (mine.status == LpStatus::infeasible) ++tally.infeasible;
  if (mine.status != LpStatus::optimal) return {};
  ++tally.optimal;
  if (std::fabs(mine.objective - glpk.objective) > 1e-7 * (1 + std::fabs(glpk.objective)))
    return "objective " + std::to_string(mine.objective) + " against " +
           std::to_string(glpk.objective);
  if (!glpk.duals_unique) return {};
  ++tally.duals_compared;
  for (int r = 0; r < lp.rows; ++r) {
    double size = 0;  // a dual's scale: the cost it prices per unit of the row
    for (int c = 0; c < lp.columns; ++c)
      size = std::max(size, std::fabs(lp.cost[c] / (lp.at(r, c) != 0 ? lp.at(r, c) : 1)));
    if (std::fabs(mine.row_dual[r] - glpk.row_dual[r]) >
        1e-6 * (std::fabs(glpk.row_dual[r]) + size))
      return "dual of row " + std::to_string(r) + ": " + std::to_string(mine.row_dual[r]) +
             " against " + std::to_string(glpk.row_dual[r]);
  }
  return {};
}

struct Batch {
  const char* name;
  RationShape shape;
  int count;
};

TEST(LpEngineGlpkTest, RandomRationProgramsAgreeWithGlpk) {
  const Batch batches[] = {
      {"seed size", {30, 19}, 500},
      {"degenerate", {30, 19, true}, 300},
      {"small degenerate", {6, 6, true}, 200},
      {"60 x 40", {60, 39}, 60},
      {"200 x 100", {200, 99}, 10},
      {"large magnitudes", {30, 19, false, true}, 150},
      {"farm of 10 pens x 60 feeds",
       [] {
         RationShape farm{60, 42};
         farm.pens = 10;
         return farm;
       }(),
       3},
  };
  std::mt19937 rng(2026);
  for (const Batch& batch : batches) {
    Tally tally;
    for (int i = 0; i < batch.count; ++i) {
      const LinearProgram lp = random_ration_program(rng, batch.shape);
      const std::string mismatch = compare_with_glpk(lp, batch.shape.large_magnitudes, tally);
      ASSERT_EQ(mismatch, "") << batch.name << " problem " << i;
    }
    // each batch holds both outcomes in numbers
    EXPECT_GT(tally.optimal, batch.count / 10) << batch.name;
    EXPECT_GT(tally.infeasible, 0) << batch.name;
    if (!batch.shape.degenerate && !batch.shape.large_magnitudes && batch.shape.pens == 1) {
      EXPECT_GT(tally.duals_compared, tally.optimal / 2) << batch.name;
    }
    std::printf("%s: %d optimal (%d with unique duals), %d infeasible of %d\n", batch.name,
                tally.optimal, tally.duals_compared, tally.infeasible, batch.count);
  }
}

// Programs of no particular shape: costs of both signs, free, one-sided and boxed columns,
// rows of every kind, sparse entries; many need the primal phase and some are unbounded.
LinearProgram random_general_program(std::mt19937& rng) {
  std::uniform_real_distribution<double> u(-1, 1);
  std::uniform_int_distribution<int> size(1, 12), kind(0, 3);
  LinearProgram lp;
  const int columns = size(rng), rows = size(rng);
  for (int c = 0; c < columns; ++c) {
    const int k = kind(rng);
    const double lo = std::round(u(rng) * 5), hi = lo + std::round((u(rng) + 1) * 5);
    lp.add_column(std::round(u(rng) * 10), k == 0 || k == 1 ? lo : -kNoBound,
                  k == 0 || k == 2 ? hi : kNoBound);
  }
  for (int r = 0; r < rows; ++r) {
    std::vector<std::pair<int, double>> entries;
    for (int c = 0; c < columns; ++c)
      if (u(rng) > 0) entries.push_back({c, std::round(u(rng) * 9)});
    const int k = kind(rng);
    const double lo = std::round(u(rng) * 20), hi = lo + std::round((u(rng) + 1) * 10);
    lp.add_row(k == 0 || k == 1 ? lo : -kNoBound,
               k == 0   ? hi
               : k == 2 ? lo
               : k == 3 ? lo
                        : kNoBound,
               entries);
  }
  return lp;
}

TEST(LpEngineGlpkTest, GeneralProgramsAgreeWithGlpk) {
  std::mt19937 rng(77);
  Tally tally;
  int unbounded = 0;
  for (int i = 0; i < 3000; ++i) {
    const LinearProgram lp = random_general_program(rng);
    ASSERT_EQ(compare_with_glpk(lp, false, tally), "") << "problem " << i;
    unbounded += solve_linear_program(lp).status == LpStatus::unbounded;
  }
  EXPECT_GT(tally.optimal, 300);
  EXPECT_GT(tally.infeasible, 300);
  EXPECT_GT(unbounded, 300);
}

TEST(LpEngineGlpkTest, BlendsProblemsAgreeWithGlpk) {
  std::mt19937 rng(1984);
  Tally tally;
  for (int i = 0; i < 200; ++i) {
    const FormulationProblem problem =
        i % 2 ? testing::random_diet_problem(rng) : testing::degenerate_diet_problem(rng);
    ASSERT_EQ(compare_with_glpk(testing::as_linear_program(problem), false, tally), "")
        << "problem " << i;
  }
  EXPECT_GT(tally.optimal, 50);
}

}  // namespace
}  // namespace mixmate::formulation
