// The explanation of an infeasible problem in words: each kind of line from a case table,
// and rows 12 to 17 when more lines are needed than they hold.
#include "blend/infeasible_explanation.hpp"

#include <gtest/gtest.h>

#include "formulation/diet_problems.hpp"
#include "formulation/formulate.hpp"
#include "support/harness.hpp"
#include "support/screen_expect.hpp"

namespace mixmate::blend {
namespace {

using ::mixmate::testing::Harness;

// Callers compare the whole list, so the order of the lines and the places where they wrap count
// too.
std::vector<std::string> lines_for(const std::vector<testing::Feed>& feeds,
                                   const testing::Needs& needs) {
  return formulate(testing::load_problem(feeds, needs)).explanation;
}

// Drops whichever feed comes last, so it depends on the order of ration_feeds().
std::vector<testing::Feed> without_lime() {
  std::vector<testing::Feed> feeds = testing::ration_feeds();
  feeds.pop_back();
  return feeds;
}

// The first of the needs is the fat maximum, so cases not about fat set it to 60. A 0 in the later
// places asks for nothing.
struct Case {
  const char* name;
  std::vector<testing::Feed> feeds;
  std::array<float, 9> needs;
  std::vector<std::string> lines;
};

// Each pair is a feed's position counted from 0 and its limit in g/kg: positive for a minimum,
// negative for a maximum. So {1, -300} holds Maiz to at most 300.
std::vector<testing::Feed> restricted(std::vector<std::pair<int, float>> limits) {
  std::vector<testing::Feed> feeds = testing::ration_feeds();
  for (const auto& [k, limit] : limits) feeds[static_cast<size_t>(k)].restriction = limit;
  return feeds;
}

TEST(InfeasibleExplanationTest, EachKindOfReasonInWords) {
  // In the second case 0.3 of Maiz at 13.5 and 0.7 at 13.0 give 13.15 MJ/kg, and reaching 13.30
  // takes 0.6 of Maiz. In the third the minima exceed 1000 by 200, which is 40% of Hay's 500 but
  // 50% of 400 and 67% of 300, so Hay is the one lowered.
  const std::vector<Case> cases = {
      {"a maximum below every feed's",
       without_lime(),
       {10, 0, 0, 0, 0, 0, 0, 0, 0},
       {"Fat at most 10.0 g/kg: the least these feeds give is 20.0",
        "Least change: raise Fat from 10.0 to 20.0 g/kg"}},
      {"a maximum share that leaves the rest short",
       restricted({{1, -300}}),
       {60, 13.3f, 0, 0, 0, 0, 0, 0, 0},
       {"ME at least 13.30 MJ/kg: the most these feeds give is 13.15 while Maiz holds",
        "Least change: lower ME from 13.30 to 13.15 MJ/kg",
        "Maiz at most 300.0 g/kg: the least these feeds give is 600.0 while ME holds"}},
      // Taking 200 g/kg off the largest minimum changes it by the smallest part.
      {"three minimum shares",
       restricted({{0, 500}, {1, 400}, {2, 300}}),
       {60, 0, 0, 0, 0, 0, 0, 0, 0},
       {"Hay at least 500.0 g/kg and Maiz at least 400.0 g/kg",
        "and Soya at least 300.0 g/kg: together 1200.0 g/kg,",
        "more than the whole ration of 1000.0 g/kg",
        "Least change: lower Hay minimum from 500.0 to 300.0 g/kg"}},
  };
  for (const Case& c : cases) {
    testing::Needs needs;
    needs.values = c.needs;
    EXPECT_EQ(lines_for(c.feeds, needs), c.lines) << c.name;
  }
}

TEST(InfeasibleExplanationTest, MoreLinesThanRowsShowTheFirstFiveAndHowManyMore) {
  testing::Needs needs;
  needs.values = {60, 14, 600, 400, 200, 400, 8, 4, 400};  // all but fat beyond every feed
  const FormulationResult result = formulate(testing::load_problem(testing::ration_feeds(), needs));
  const std::vector<std::string>& all = result.explanation;
  // Six lines would still fit on the rows, so the notice needs at least seven. The check also
  // keeps the indexing below in range.
  ASSERT_GT(all.size(), 6u);
  Harness h;
  show_infeasible_explanation(h.con, result);
  for (int row = 12; row <= 16; ++row)
    EXPECT_ROW(h.con.screen(), row, 1, all[static_cast<size_t>(row - 12)]);
  EXPECT_ROW(h.con.screen(), 17, 1,
             std::to_string(all.size() - 5) + " more lines in the printout (choice 1)");
  // Nothing may spill below row 17, as the menu's first choice stands on row 19.
  EXPECT_TRUE(::mixmate::testing::row_is_blank(h.con.screen(), 18));
}

// The edge between both forms: six lines fill rows 12 to 17, while a seventh costs the sixth its
// row, so the notice says 2 and not 1.
TEST(InfeasibleExplanationTest, SixLinesOrFewerAreShownWhole) {
  const std::vector<std::string> six(6, "x 1");
  EXPECT_EQ(screen_lines(six), six);
  EXPECT_EQ(screen_lines(std::vector<std::string>(7, "x 1")).back(),
            "2 more lines in the printout (choice 1)");
}

}  // namespace
}  // namespace mixmate::blend
