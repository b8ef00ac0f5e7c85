// Programs the stress driver (bench/lp_stress.cpp) found the engine could not settle, kept as
// text in tests/formulation/hard_programs/: each is settled now, cold and from the basis it
// was started from, with a certificate that checks and the optimum GLPK's exact simplex gives
// where it finds one.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "formulation/glpk_lp.hpp"
#include "formulation/linear_program.hpp"
#include "formulation/program_text.hpp"

namespace mixmate::formulation {
namespace {

struct HardProgram {
  const char* file;
  LpStatus status;
};

// Where GLPK's exact simplex finds no point, an optimum meets every row within the check's
// tolerance: the program misses being feasible by less than rounding.
const HardProgram kHardPrograms[] = {
    {"limit-a-hair-beyond-what-three-feeds-reach.lp", LpStatus::optimal},
    {"limit-on-the-edge.lp", LpStatus::optimal},
    {"limit-on-the-edge-shares-as-fractions.lp", LpStatus::optimal},
    {"limit-on-the-edge-column-at-its-bound.lp", LpStatus::optimal},
    {"free-column-warm-start.lp", LpStatus::optimal},
    {"narrow-range-warm-start.lp", LpStatus::optimal},
    {"degenerate-limit-beyond-the-edge.lp", LpStatus::optimal},
    {"maximum-below-zero-warm-start.lp", LpStatus::infeasible},
};

TEST(LpEngineHardProgramsTest, EachIsSettledWithACertificateThatChecks) {
  for (const HardProgram& hard : kHardPrograms) {
    const testing::ProgramText text =
        testing::read_program_file(std::string(MIXMATE_HARD_PROGRAMS) + "/" + hard.file);
    const testing::GlpkLpAnswer exact = testing::glpk_simplex_answer(text.lp, true);
    for (const bool warm : {false, true}) {
      if (warm && text.basis.empty()) continue;
      LpOptions options;
      if (warm) options.warm_start = text.basis;
      const LpSolution s = solve_linear_program(text.lp, options);
      const std::string where = std::string(hard.file) + (warm ? ", warm" : ", cold");
      ASSERT_EQ(s.status, hard.status) << where << ": " << s.reason;
      const CertificateCheck check = check_certificate(text.lp, s);
      EXPECT_TRUE(check.ok) << where << ": " << check.reason;
      if (s.status == LpStatus::optimal && exact.status == LpStatus::optimal) {
        EXPECT_NEAR(s.objective, exact.objective, 1e-7 * (1 + std::fabs(exact.objective))) << where;
      }
      if (s.status == LpStatus::infeasible) {
        EXPECT_EQ(exact.status, LpStatus::infeasible) << where;
      }
    }
  }
}

}  // namespace
}  // namespace mixmate::formulation
