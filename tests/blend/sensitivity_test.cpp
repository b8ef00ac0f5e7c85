// The sensitivity screens on solved problems: which rows are listed as constraining or
// over-supplied, with what label and value, the composition beside the requirements, and
// the shadow costs shown against the duals of GLPK on random diet problems.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>

#include "blend/sensitivity_screens.hpp"
#include "blend/uses_formulation.hpp"
#include "formulation/diet_problems.hpp"
#include "formulation/formulate.hpp"
#include "formulation/glpk_reference.hpp"
#include "formulation/simplex.hpp"
#include "formulation/solver_readout.hpp"
#include "result_fixtures.hpp"
#include "support/harness.hpp"
#include "support/screen_expect.hpp"

namespace mixmate::blend {
namespace {

using ::mixmate::testing::Harness;
using testing::feed;
using testing::needs;

Screen constraining_screen(const BlendSession& s) {
  Harness h;
  show_constraining_components(h.con, s.result);
  return h.con.screen();
}

TEST(SensitivityTest, OnlyFatAndEnergyBindingListsMeThenFat) {
  const BlendSession s = testing::cheap_rich_lean();
  const Screen screen = constraining_screen(s);
  EXPECT_ROW(screen, 3, 1, "These are the components which constrained the formulation of");
  EXPECT_ROW(screen, 4, 1, "the ration, with the cost (c/kg) of increasing the proportion");
  EXPECT_ROW(screen, 5, 1, "of each by one MJ or one g/kg of the DRY matter");
  EXPECT_TRUE(::mixmate::testing::row_is_blank(screen, 6));
  EXPECT_ROW(screen, 7, 14, "ME                   1.000");
  EXPECT_ROW(screen, 8, 14, "Fat                  0.260");
  EXPECT_COLOURS(screen, 7, 14, 2, 15, 1);
  EXPECT_COLOURS(screen, 7, 34, 6, 11, 1);
  EXPECT_TRUE(::mixmate::testing::row_is_blank(screen, 9));
  EXPECT_TRUE(::mixmate::testing::row_is_blank(screen, 10));
  EXPECT_ROW(screen, 11, 1, "The following components are over-supplied or over-restricted");
  EXPECT_ROW(screen, 13, 34, "g or Mj/kg");
  EXPECT_COLOURS(screen, 13, 34, 10, 15, 1);
  // every other nutrient row is over-supplied, in tableau order, with its surplus
  EXPECT_ROW(screen, 15, 14, "Ca                    1.000");
  EXPECT_ROW(screen, 16, 14, "CP                   10.000");
  EXPECT_ROW(screen, 17, 14, "Fibr                 50.000");
  EXPECT_ROW(screen, 18, 14, "RDP                  10.000");
  EXPECT_ROW(screen, 19, 14, "Mg                    1.000");
  EXPECT_ROW(screen, 20, 14, "UDP                  10.000");
  EXPECT_ROW(screen, 21, 14, "Phos                  1.000");
  EXPECT_TRUE(::mixmate::testing::row_is_blank(screen, 22));
}

TEST(SensitivityTest, CompositionOfTheCompleteDietBesideTheRequirements) {
  const BlendSession s = testing::cheap_rich_lean();
  Harness h;
  show_diet_composition(h.con, s.result);
  const Screen& screen = h.con.screen();
  EXPECT_ROW(screen, 4, 20, "APPROXIMATE COMPOSITION OF COMPLETE DIET");
  EXPECT_COLOURS(screen, 4, 20, 40, 15, 1);
  EXPECT_ROW(screen, 6, 16, "COMPONENT         g or MJ/kg       REQUIREMENT");
  EXPECT_ROW(screen, 8, 16, "Fat                  40.00         <=  40.00");
  EXPECT_ROW(screen, 9, 16, "ME                   10.00         >=  10.00");
  EXPECT_ROW(screen, 16, 16, "Fibr                200.00         >= 150.00");
  EXPECT_COLOURS(screen, 9, 16, 2, 15, 1);
  EXPECT_COLOURS(screen, 9, 36, 6, 11, 1);
  // "Tie" and "Excl" are not listed
  EXPECT_TRUE(::mixmate::testing::row_is_blank(screen, 17));
}

// Barley, cheapest, is held at its maximum of 300 g/kg; soya, above its minimum of 50, is
// needed at 200 g/kg for protein; hay makes up the rest.
BlendSession restricted_feeds() {
  return testing::solved_session(
      {feed("Barley", -300, 15, 860, 20, {13, 110, 80, 30, 1, 4, 1, 50}),
       feed("Soybean meal", 50, 40, 890, 20, {13, 500, 300, 200, 3, 7, 3, 60}),
       feed("Hay", 0, 20, 850, 20, {8, 50, 40, 10, 4, 2, 1, 300})},
      needs({100, 0, 150, 0, 0, 0, 0, 0, 0}));
}

TEST(SensitivityTest, RestrictedIngredientsShowTheirFourCharacterLabels) {
  const BlendSession s = restricted_feeds();
  const Screen screen = constraining_screen(s);
  // barley at its maximum: its restriction row binds, after the ">=" rows
  EXPECT_ROW(screen, 7, 14, "CP                   0.044");
  EXPECT_ROW(screen, 8, 14, "Barl                 0.008");
  EXPECT_TRUE(::mixmate::testing::row_is_blank(screen, 9));
  // soya at 182.222 g/kg: 132.222 above its minimum of 50
  EXPECT_ROW(screen, 17, 14, "Soyb                132.222");
  EXPECT_ROW(screen, 15, 14, "Fat                  80.000");
}

// Every feed holds exactly the protein required, so the protein row is met with no cost to
// raising it by nothing: its surplus stays in the basis at 0.
TEST(SensitivityTest, DegenerateBindingRowIsOverSuppliedAtZero) {
  const BlendSession s =
      testing::solved_session({feed("Straw", 0, 5, 900, 10, {7, 100, 60, 10, 3, 1, 1, 400}),
                               feed("Oats", 0, 9, 870, 40, {12, 100, 70, 30, 1, 3, 1, 100})},
                              needs({100, 0, 100, 0, 0, 0, 0, 0, 0}));
  const Screen screen = constraining_screen(s);
  // nothing but the tie binds at a cost: the list is empty and the two empty lines follow
  EXPECT_TRUE(::mixmate::testing::row_is_blank(screen, 7));
  EXPECT_ROW(screen, 9, 1, "The following components are over-supplied or over-restricted");
  EXPECT_ROW(screen, 14, 14, "CP                    0.000");
  for (const LabelledValue& line : s.result.constraining) EXPECT_NE(line.label, "CP");
}

// Raising the energy requirement by one MJ/kg needs 2 kg/kg more of a feed that costs 199
// c/kg more: a shadow cost of 398 does not fit "##.###".
TEST(SensitivityTest, ShadowCostOverAHundredIsShownWithPercent) {
  const BlendSession s =
      testing::solved_session({feed("Grass", 0, 1, 200, 10, {10, 100, 60, 10, 3, 1, 1, 400}),
                               feed("Oil", 0, 200, 990, 40, {10.5f, 0, 0, 0, 0, 0, 0, 0})},
                              needs({100, 10.25f, 0, 0, 0, 0, 0, 0, 0}));
  const Screen screen = constraining_screen(s);
  EXPECT_ROW(screen, 7, 14, "ME                  %398.000");
}

// The value drawn at column 34 of a list line, read back as a number ("%398.000" too).
double shown_value(const Screen& screen, int row) {
  const std::string text = screen.text_at(row, 34, 20);
  return std::stod(text.substr(text.find_first_not_of(" %")));
}

// The shadow costs on screen against GLPK's duals; degenerate optima, whose duals are not
// unique, are left out. Returns whether the problem was compared.
bool shadow_costs_agree_with_glpk(const FormulationProblem& p, int index) {
  BlendSession s;
  s.problem = p;
  s.result = formulate(s.problem);
  Tableau t;
  solve(s.problem, t);
  if (!s.result.has_ration() || testing::primal_degenerate(t)) return false;
  const testing::Reference ref = testing::glpk_solve(p);
  const std::vector<LabelledValue>& listed = s.result.constraining;
  const Screen screen = constraining_screen(s);
  // a long pair of lists scrolls the screen: lines that have left it are read from the list
  const int listed_lines = static_cast<int>(listed.size() + s.result.over_supplied.size());
  const int scrolled = std::max(0, 13 + listed_lines - 24);
  std::array<double, kMaxRows + 1> shown{};
  for (size_t k = 0; k < listed.size(); ++k) {
    const int row = 7 + static_cast<int>(k) - scrolled;
    shown[listed[k].row] = listed[k].value;
    if (row < 1) continue;
    EXPECT_TRUE(::mixmate::testing::row_has(screen, row, 14, listed[k].label))
        << "problem " << index;
    shown[listed[k].row] = shown_value(screen, row);
  }
  for (int r = 1; r <= p.le_row_count + p.ge_row_count; ++r) {
    const double dual = std::fabs(ref.dual[r]);
    EXPECT_NEAR(shown[r], dual, 5e-4 + 1e-5 * dual)
        << "problem " << index << " row " << p.row_label[r];
  }
  return true;
}

TEST(SensitivityGlpkTest, ShadowCostsShownEqualGlpkDualsOnRandomProblems) {
  std::mt19937 rng(5122026);
  int compared = 0;
  for (int k = 1; k <= 400 && compared < 150; ++k)
    if (shadow_costs_agree_with_glpk(testing::random_diet_problem(rng), k)) ++compared;
  EXPECT_GE(compared, 150);
}

}  // namespace
}  // namespace mixmate::blend
