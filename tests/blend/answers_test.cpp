// The answer pages on key scripts: the listed entries, proportions on a dry and a fresh
// weight basis, the totals, the description lines and the press-space pause.
#include "blend/answers.hpp"

#include <gtest/gtest.h>

#include "blend/blend_session.hpp"
#include "blend/uses_formulation.hpp"
#include "core/error_condition.hpp"
#include "formulation/diet_problems.hpp"
#include "formulation/formulate.hpp"
#include "formulation/simplex.hpp"
#include "formulation/solver_readout.hpp"
#include "support/harness.hpp"
#include "support/screen_expect.hpp"

namespace mixmate::blend {
namespace {

using ::mixmate::testing::Harness;

// A failed check here does not stop the test, because gtest's ASSERT macros need a function that
// returns void. A caller that indexes the entries therefore checks their count itself.
BlendSession solved_session(const std::vector<testing::Feed>& feeds, const testing::Needs& needs) {
  BlendSession s;
  s.problem = testing::load_problem(feeds, needs);
  s.result = formulate(s.problem);
  EXPECT_TRUE(s.result.has_ration());
  return s;
}

// The qualifier is needed: inside the unnamed namespace this two-argument overload hides the
// three-argument function it calls.
void show_answers(Console& con, const BlendSession& s) {
  blend::show_answers(con, s.problem, s.result);
}

// 0.75 of a feed of 880 g/kg dry matter (held there by its minimum) and 0.25 of one of 250.
BlendSession three_to_one() {
  // The second figure is the restriction in g/kg, the third the cost of the dry matter. Silage is
  // cheaper and would take the whole ration if the minimum of 750 did not hold Meal in it, so the
  // cost is 0.75 x 20 + 0.25 x 10 = 17.5.
  testing::Feed a{"Meal", 750, 20, 880, 0, {}};
  testing::Feed b{"Silage", 0, 10, 250, 0, {}};
  return solved_session({a, b}, testing::Needs{});
}

TEST(AnswersTest, FreshWeightFiguresOfTheWorkedExample) {
  const BlendSession s = three_to_one();
  ASSERT_EQ(s.result.entries.size(), 2u);
  // Fresh weight per unit of dry matter: 0.75 / 0.88 + 0.25 / 0.25 = 0.8523 + 1.
  EXPECT_NEAR(s.result.fresh_per_dm, 1.8523f, 5e-5f);
  EXPECT_FLOAT_EQ(s.result.minimum_dm_cost, 17.5f);
  Harness h;
  // One space for each page's pause. With both answered the call returns normally and the second
  // page stays on the screen.
  h.terminal.type("  ");
  show_answers(h.con, s);
  const Screen& p2 = h.con.screen();
  EXPECT_ROW(p2, 4, 15, "COMPOSITION OF COMPLETE DIET ON FRESH WEIGHT BASIS");
  EXPECT_ROW(p2, 6, 14, "INGREDIENT        PROPORTION          AMOUNT (kg/Day)");
  EXPECT_ROW(p2, 8, 14, "Silage");
  // At 10 kg of dry matter a day, silage is 2.5 kg dry and 2.5 / 0.25 = 10 kg fresh. Its
  // proportion is 1 / 1.8523, or 539.9 g/kg.
  EXPECT_ROW(p2, 8, 34, "539.9                 10.000");
  EXPECT_ROW(p2, 9, 14, "Meal");
  EXPECT_ROW(p2, 9, 34, "460.1                  8.523");
  EXPECT_NEAR(s.result.entries[1].fresh_amount, 8.523f, 5e-4f);
  EXPECT_ROW(p2, 12, 1, "MINIMUM COST OF RATION (c/kg FRESH WEIGHT)");
  // The cost per kg falls as water is added: 17.5 / 1.8523 = 9.4. The daily cost below is the same
  // on either basis, 17.5 x 10 = 175.
  EXPECT_ROW(p2, 12, 55, "  9.4");
  EXPECT_ROW(p2, 14, 1, "TOTAL DAILY FEED INTAKE (kg/ANIMAL/DAY)");
  EXPECT_ROW(p2, 14, 55, " 18.5");
  EXPECT_ROW(p2, 16, 1, "MINIMUM COST OF RATION (c/ANIMAL/DAY)");
  EXPECT_ROW(p2, 16, 55, "175.0");
  EXPECT_ROW(p2, 24, 40, " Press <SPACE> to continue ");
  EXPECT_COLOURS(p2, 24, 40, 27, 15, 4);
}

TEST(AnswersTest, PagesAsAWhole) {
  const BlendSession s = three_to_one();
  Harness h;
  // With no key in the script, the first pause throws and leaves page one on the screen to be
  // compared. A single space moves the same stop to page two.
  EXPECT_THROW(show_answers(h.con, s), ScriptExhausted);
  EXPECT_GOLDEN(h.con.screen(), "blend_answers_page1");
  Harness h2;
  h2.terminal.type(" ");
  EXPECT_THROW(show_answers(h2.con, s), ScriptExhausted);
  EXPECT_GOLDEN(h2.con.screen(), "blend_answers_page2");
}

TEST(AnswersTest, FirstPageLayout) {
  const BlendSession s = three_to_one();
  Harness h;
  EXPECT_THROW(show_answers(h.con, s), ScriptExhausted);
  const Screen& p1 = h.con.screen();
  EXPECT_ROW(p1, 2, 34, "║ ANSWERS ║");
  EXPECT_COLOURS(p1, 2, 34, 11, 15, 14);
  EXPECT_ROW(p1, 5, 1, "Dietary requirements for a steer weighing 300 kg");
  EXPECT_ROW(p1, 6, 1, "gaining .5 kg/day.  ");
  EXPECT_TRUE(::mixmate::testing::row_is_blank(p1, 7));
  EXPECT_ROW(p1, 8, 1, "Roughage is to be fed");
  EXPECT_ROW(p1, 10, 14, "INGREDIENT           PROPORTION (Dry weight basis)");
  EXPECT_COLOURS(p1, 10, 14, 10, 15, 1);
  EXPECT_ROW(p1, 12, 14, "Silage                    250.0");
  EXPECT_ROW(p1, 13, 14, "Meal                      750.0");
  EXPECT_COLOURS(p1, 13, 40, 5, 11, 1);
  EXPECT_ROW(p1, 15, 1, "MINIMUM COST (c/kg) OF RATION DRY MATTER");
  EXPECT_ROW(p1, 15, 55, " 17.5");
  EXPECT_ROW(p1, 17, 1, "DRY MATTER INTAKE (kg/ANIMAL/DAY)");
  EXPECT_ROW(p1, 17, 55, " 10.0");
  EXPECT_EQ(h.terminal.beeps(), 1);
}

// The table moves up with the text: its heading stands on row 9 here, against row 10 in the full
// layout.
TEST(AnswersTest, EmptySecondDescriptionLinePutsTheThirdUnderTheFirst) {
  testing::Needs needs;
  needs.description = {"Line one", "", "Line three", "Line four"};
  const BlendSession s = solved_session({{"Hay", 0, 5, 850, 0, {}}}, needs);
  Harness h;
  EXPECT_THROW(show_answers(h.con, s), ScriptExhausted);
  EXPECT_ROW(h.con.screen(), 5, 1, "Line one");
  EXPECT_ROW(h.con.screen(), 6, 1, "Line three");
  EXPECT_ROW(h.con.screen(), 7, 1, "Line four");
  EXPECT_ROW(h.con.screen(), 9, 14, "INGREDIENT");
}

TEST(AnswersTest, OneIngredientRationShowsItsShareInFullAfterAPercentSign) {
  // Neither feed has a restriction, so the cheaper Hay takes the whole ration.
  const BlendSession s =
      solved_session({{"Hay", 0, 5, 850, 0, {}}, {"Maize", 0, 9, 880, 0, {}}}, {});
  ASSERT_EQ(s.result.entries.size(), 1u);
  Harness h;
  EXPECT_THROW(show_answers(h.con, s), ScriptExhausted);
  EXPECT_ROW(h.con.screen(), 12, 14, "Hay");
  // A share of 1 is 1000.0 g/kg, six characters where 750.0 fills the field with five. The number
  // is kept whole and the percent sign marks the overflow.
  EXPECT_ROW(h.con.screen(), 12, 40, "%1000.0");
  Harness h2;
  h2.terminal.type(" ");
  EXPECT_THROW(show_answers(h2.con, s), ScriptExhausted);
  // A single feed is also the whole of the fresh weight, whatever its dry matter.
  EXPECT_ROW(h2.con.screen(), 8, 34, "%1000.0");
}

// Not listed, but part of every figure.
TEST(AnswersTest, SharesBelowATenthOfAGramAreNotListed) {
  // Not const, unlike the other sessions, because its result is replaced below.
  BlendSession s = three_to_one();
  // make the silage row hold a share of 0.00005
  Tableau t;
  // Solves again to get the final tableau, which the session does not offer here.
  ASSERT_EQ(solve(s.problem, t), SolveOutcome::optimal);
  // Tableau rows count from 1, and the basis numbers a feed one higher than its entry does. The
  // loop has no bound: it ends because a feed with a share in the ration is in the basis.
  int row = 1;
  while (t.basis[row] != s.result.entries[0].ingredient + 1) ++row;
  t.rhs(row) = 0.00005;  // its right-hand side
  // Builds the result from the altered tableau without solving, which would restore the share of
  // 0.25.
  s.result = make_result(s.problem, t);
  EXPECT_EQ(s.result.entries.size(), 1u);
  ASSERT_EQ(s.result.unlisted.size(), 1u);
  EXPECT_FLOAT_EQ(s.result.unlisted[0].dm_share, .00005f);
  // The unlisted silage adds 0.0002 to the 0.8523 of the meal. The tolerance is far smaller, so
  // leaving it out of the sum would fail.
  EXPECT_NEAR(s.result.fresh_per_dm, .75f / 880 * 1000 + .00005f / 250 * 1000, 1e-6f);
}

TEST(AnswersTest, AllIngredientsOfALargeRationAreListed) {
  // M1 to M9 must each make up at least 50 g/kg, which leaves up to 550. All eighteen cost the
  // same, so ten entries mean that one of M10 to M18 joins the nine.
  std::vector<testing::Feed> feeds;
  for (int i = 1; i <= 18; ++i)
    feeds.push_back(
        {std::string("M").append(std::to_string(i)), i <= 9 ? 50.f : 0.f, 10, 900, 0, {}});
  const BlendSession s = solved_session(feeds, {});
  EXPECT_EQ(s.result.entries.size(), 10u);  // nine minima and the cheapest rest
  Tableau t;
  ASSERT_EQ(solve(s.problem, t), SolveOutcome::optimal);
  double total = 0;
  // Only listed entries are summed, so one missing minimum would leave the total at least 0.05
  // short of 1.
  for (const ResultEntry& entry : s.result.entries) total += testing::share(t, entry.ingredient);
  EXPECT_NEAR(total, 1, 1e-9);
}

TEST(AnswersTest, PauseDiscardsKeysTypedAheadAndWaitsForTheSpaceBar) {
  Harness h;
  // If this early space counted, the pause would end at once and leave the three scripted keys
  // unread. The x and the Enter must be read and passed over before the last space ends it.
  h.terminal.type_ahead(" ");
  h.terminal.type("x\r ");
  press_space_pause(h.con);
  EXPECT_EQ(h.terminal.keys_left(), 0u);
  EXPECT_ROW(h.con.screen(), 24, 40, " Press <SPACE> to continue ");
}

}  // namespace
}  // namespace mixmate::blend
