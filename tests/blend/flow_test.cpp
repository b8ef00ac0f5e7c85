// The program's flow on key scripts: solve from the grid, the outcome boxes, the post-solve
// menu and its four ways on, and the fatal-error handler.
#include <gtest/gtest.h>

#include "blend/blend.hpp"
#include "blend/blend_session.hpp"
#include "blend/solve_screens.hpp"
#include "blend/uses_formulation.hpp"
#include "formulation/diet_problems.hpp"
#include "shell/hand_over.hpp"
#include "support/harness.hpp"
#include "support/screen_expect.hpp"

namespace mixmate::blend {
namespace {

using ::mixmate::testing::Harness;

testing::Needs impossible_needs() {
  testing::Needs needs = testing::ration_needs();
  needs.values[1] = 14;  // ME above every feed
  return needs;
}

struct FlowFixture : ::testing::Test {
  Harness h;
  BlendSession session;

  std::string run_work(std::string_view keys) {
    h.terminal.type(keys);
    try {
      work_on_problem(h.con, session);
    } catch (const HandOver& over) {
      return over.target;
    } catch (const ScriptExhausted&) {
      return "(waiting)";
    }
    return "(returned)";
  }
  const Screen& screen() const { return h.con.screen(); }
};

TEST_F(FlowFixture, InfeasibleProblemShowsItsBoxAboveTheMenu) {
  session.problem = testing::load_problem(testing::ration_feeds(), impossible_needs());
  EXPECT_EQ(run_work("\\"), "(waiting)");
  EXPECT_EQ(h.terminal.beeps(), 4);
  EXPECT_GOLDEN(screen(), "blend_infeasible_menu");
  EXPECT_ROW(screen(), 10, 24, "║ NO FEASIBLE SOLUTION FOUND ║");
  EXPECT_COLOURS(screen(), 10, 24, 30, 31, 14);
  EXPECT_ROW(screen(), 12, 1, "ME at least 14.00 MJ/kg: the most these feeds give is 13.50");
  EXPECT_COLOURS(screen(), 12, 1, 59, 11, 1);
  EXPECT_ROW(screen(), 19, 25, "│ (1) PRINT OUT THE RESULTS │");
  EXPECT_ROW(screen(), 22, 25, "│ (4) GO BACK TO THE MENU   │");
  EXPECT_ROW(screen(), 23, 25, "└────────────────Enter Choice");
  EXPECT_COLOURS(screen(), 23, 25, 17, 14, 5);
  EXPECT_COLOURS(screen(), 23, 42, 12, 15, 4);
  EXPECT_FALSE(session.result.has_ration());
}

TEST_F(FlowFixture, MenuIgnoresOtherKeysAndPrintsWhyAFailedSolveFailed) {
  session.problem = testing::load_problem(testing::ration_feeds(), impossible_needs());
  h.terminal.type("\\5a");
  h.terminal.press(KeyCode::up);
  EXPECT_EQ(run_work("1"), "(waiting)");
  EXPECT_EQ(h.terminal.beeps(), 4);
  const std::string reason = "ME at least 14.00 MJ/kg: the most these feeds give is 13.50";
  EXPECT_NE(h.paper.text().find(reason), std::string::npos);
  EXPECT_EQ(h.paper.text().find("COMPOSITION OF COMPLETE DIET"), std::string::npos);
  EXPECT_TRUE(::mixmate::testing::row_is_blank(screen(), 10));  // the report clears the screen
  EXPECT_ROW(screen(), 19, 25, "│ (1) PRINT OUT THE RESULTS │");
}

TEST_F(FlowFixture, ChoiceOnePrintsTheReportAndShowsTheMenuAgainOnACleanScreen) {
  session.problem = testing::load_problem(testing::ration_feeds(), testing::ration_needs());
  // solve, four result pages, no exclusion in the split, print twice
  EXPECT_EQ(run_work("\\    011"), "(waiting)");
  const std::string& paper = h.paper.text();
  const size_t first = paper.find("APPROXIMATE COMPOSITION OF COMPLETE DIET");
  ASSERT_NE(first, std::string::npos);
  EXPECT_NE(paper.find("APPROXIMATE COMPOSITION OF COMPLETE DIET", first + 1), std::string::npos);
  EXPECT_EQ(h.paper.jobs(), 2);
  EXPECT_ROW(screen(), 19, 25, "│ (1) PRINT OUT THE RESULTS │");
  EXPECT_TRUE(::mixmate::testing::row_is_blank(screen(), 10));
  EXPECT_EQ(h.terminal.beeps(), 1);  // the answers page only
}

// 99999999 typed as the protein of soya: the solver's optimum misses the rows, so the
// figures are not shown; the box names the value and the menu follows as after no solution.
TEST_F(FlowFixture, ValuesOutOfRangeAreSaidInPlaceOfTheFigures) {
  session.problem = testing::load_problem(testing::ration_feeds(), testing::ration_needs());
  session.problem.composition[3][3] = 1e30f;
  EXPECT_EQ(run_work("\\1"), "(waiting)");
  EXPECT_ROW(screen(), 9, 16, "╔═══════════════════════════════════════════════╗");
  EXPECT_ROW(screen(), 10, 16, "║ VALUES OUT OF THE RANGE THE SOLVER CAN HANDLE ║");
  EXPECT_COLOURS(screen(), 10, 16, 49, 31, 14);
  EXPECT_ROW(screen(), 12, 16, "Largest value: 1E+30 (CP of Soya)");
  EXPECT_COLOURS(screen(), 12, 16, 33, 15, 1);
  EXPECT_ROW(screen(), 19, 25, "│ (1) PRINT OUT THE RESULTS │");
  EXPECT_FALSE(session.result.has_ration());
  EXPECT_EQ(h.terminal.beeps(), 5);  // four for the box, one refusing to print
  EXPECT_TRUE(h.paper.text().empty());
}

TEST_F(FlowFixture, ReturnToTheProblemKeepsItForAnotherSolve) {
  session.problem = testing::load_problem(testing::ration_feeds(), impossible_needs());
  // back to the grid, ME requirement down to 10.5, solve again
  h.terminal.type("\\3");
  h.terminal.press(KeyCode::down);
  h.terminal.press(KeyCode::home);
  h.terminal.press(KeyCode::right);
  EXPECT_EQ(run_work("10.5\r\\"), "(waiting)");
  EXPECT_TRUE(session.result.has_ration());
  EXPECT_FLOAT_EQ(session.problem.requirement[2], 10.5f);
  EXPECT_ROW(screen(), 2, 34, "║ ANSWERS ║");
  EXPECT_EQ(session.result.entries.size(), 4u);
}

TEST_F(FlowFixture, ChoiceFourHandsOverToHubOnACleanScreen) {
  session.problem = testing::load_problem(testing::ration_feeds(), impossible_needs());
  EXPECT_EQ(run_work("\\4"), "hub");
  EXPECT_TRUE(::mixmate::testing::row_is_blank(screen(), 10));
  EXPECT_TRUE(::mixmate::testing::row_is_blank(screen(), 18));
}

TEST_F(FlowFixture, ChoiceTwoAsksForAnotherProblemOnACleanScreen) {
  session.problem = testing::load_problem(testing::ration_feeds(), impossible_needs());
  EXPECT_EQ(run_work("\\2"), "(returned)");
  EXPECT_TRUE(::mixmate::testing::row_is_blank(screen(), 18));
}

TEST(SolveScreensTest, WorkingMessageStandsInLabelColours) {
  Harness h;
  show_working_message(h.con);
  EXPECT_ROW(h.con.screen(), 12, 16, "║ CALCULATING LEAST COST RATION - PLEASE WAIT ║");
  EXPECT_COLOURS(h.con.screen(), 11, 16, 47, 15, 4);
  EXPECT_FALSE(h.con.screen().cursor_visible());
}

TEST(SolveScreensTest, IterationLimitIsReportedLikeTheOtherOutcomes) {
  Harness h;
  show_failed_outcome(h.con, SolveOutcome::iteration_limit);
  EXPECT_ROW(h.con.screen(), 10, 18, "║ NO SOLUTION FOUND AFTER 500 ITERATIONS ║");
  EXPECT_COLOURS(h.con.screen(), 9, 18, 42, 31, 14);
  EXPECT_EQ(h.terminal.beeps(), 4);
}

// Minimise -5 x with x at least 1: nothing holds the cost down. No tie row, so built by hand.
FormulationProblem unbounded_problem() {
  FormulationProblem problem;
  problem.ingredient_count = 1;
  problem.ingredient_name[1] = "Oil";
  problem.dm_cost[1] = -5;
  problem.dry_matter[1] = 900;
  problem.ge_row_count = 1;
  problem.row_count = 1;
  problem.composition[1][1] = 1;
  problem.requirement[1] = 1;
  return problem;
}

// The box only draws; the flow ends the program after it, back to the operating system.
TEST(SolveScreensTest, UnboundedEndsTheProgramWithItsBoxShown) {
  Harness drawn;
  show_failed_outcome(drawn.con, SolveOutcome::unbounded);
  EXPECT_ROW(drawn.con.screen(), 11, 29, "║ SOLUTION UNBOUNDED ║");
  Harness h;
  BlendSession session;
  session.problem = unbounded_problem();
  std::string target = "(none)";
  try {
    solve_and_show(h.con, session);
  } catch (const HandOver& over) {
    target = over.target;
  }
  EXPECT_EQ(target, "");  // back to the operating system, not to hub
  EXPECT_ROW(h.con.screen(), 11, 29, "║ SOLUTION UNBOUNDED ║");
  EXPECT_COLOURS(h.con.screen(), 10, 29, 22, 31, 14);
  EXPECT_EQ(h.terminal.beeps(), 4);
}

// The whole program from both prompts to the first answer page.
std::string first_answer_page(const MemoryFiles& files, std::string_view keys) {
  Harness h;
  h.files = files;
  h.terminal.type(keys);
  EXPECT_THROW(run(h.con), ScriptExhausted);
  return ::mixmate::testing::golden_text(h.con.screen());
}

TEST(BlendRunTest, SolvingAnotherProblemGivesWhatTheFirstRunGives) {
  MemoryFiles files;
  files.put("HERD.NGR", testing::ngr_file(testing::ration_feeds()));
  files.put("HERD.REQ", testing::req_file(testing::ration_needs()));
  files.put("OTHER.NGR",
            testing::ngr_file({{"Soya", -100, 40, 900, 10, {13, 500, 330, 170, 3, 7, 3, 60}},
                               {"Hay", 0, 8, 880, 20, {8, 90, 70, 20, 4, 2, 1.5f, 320}}}));
  const std::string first = first_answer_page(files, "HERD\rHERD\r\\");
  EXPECT_NE(first.find("MINIMUM COST"), std::string::npos);
  files.put("HARD.REQ", testing::req_file(impossible_needs()));
  EXPECT_EQ(first_answer_page(files, "OTHER\rHARD\r\\2HERD\rHERD\r\\"), first);
}

TEST(BlendRunTest, FatalErrorHandlerWritesItsLinesAndLetsTheErrorEndTheProgram) {
  Harness h;
  h.files.put("HERD.NGR", testing::ngr_file(testing::ration_feeds()));
  h.files.put("HERD.REQ", testing::req_file(testing::ration_needs()));
  h.terminal.type("HERD\rHERD\r");
  EXPECT_THROW(run(h.con), ScriptExhausted);
  // written where the cursor stood, on the grid's first cell
  const Screen& s = h.con.screen();
  EXPECT_ROW(s, 8, 10, "  Please refer to authors giving full");
  EXPECT_ROW(s, 9, 1, "details of error, machine and circumstances");
}

}  // namespace
}  // namespace mixmate::blend
