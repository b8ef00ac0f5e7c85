// The result screens in their order after an optimal solve, with a pause after each, and
// the two ways they end: the complete-diet lines kept for the menu, or a cleared screen.
#include "blend/result_sequence.hpp"

#include <gtest/gtest.h>

#include "result_fixtures.hpp"
#include "support/harness.hpp"
#include "support/screen_expect.hpp"

namespace mixmate::blend {
namespace {

using ::mixmate::testing::Harness;
using ::mixmate::testing::row_is_blank;

struct Stop {
  const char* keys;  // typed before the script runs dry
  int row;           // where the screen then waiting shows
  int column;
  const char* text;
};

// Each screen waits for the space bar; other keys at a pause do nothing.
TEST(ResultSequenceTest, ScreensFollowInOrderEachWithItsPause) {
  const Stop stops[] = {
      {"", 2, 34, "║ ANSWERS ║"},
      {" ", 4, 15, "COMPOSITION OF COMPLETE DIET ON FRESH WEIGHT BASIS"},
      {"  ", 3, 1, "These are the components which constrained the formulation of"},
      {"  x ", 4, 20, "APPROXIMATE COMPOSITION OF COMPLETE DIET"},
      {"  x 0 ", 4, 5, "This is the whole diet, you may exclude the roughages"},
  };
  for (const Stop& stop : stops) {
    BlendSession s = testing::hay_and_barley();
    Harness h;
    h.terminal.type(stop.keys);
    EXPECT_THROW(show_result_screens(h.con, s), ScriptExhausted) << stop.keys;
    EXPECT_ROW(h.con.screen(), stop.row, stop.column, stop.text) << "after \"" << stop.keys << "\"";
  }
}

TEST(ResultSequenceTest, SensitivityScreensEndWithThePressSpaceLabel) {
  BlendSession s = testing::hay_and_barley();
  Harness h;
  h.terminal.type("  ");
  EXPECT_THROW(show_result_screens(h.con, s), ScriptExhausted);
  EXPECT_ROW(h.con.screen(), 24, 40, " Press <SPACE> to continue ");
  EXPECT_COLOURS(h.con.screen(), 24, 40, 27, 15, 4);
}

TEST(ResultSequenceTest, NothingExcludedKeepsTheCompleteDietLinesForTheMenu) {
  BlendSession s = testing::hay_and_barley();
  Harness h;
  h.terminal.type("    0");
  show_result_screens(h.con, s);
  EXPECT_ROW(h.con.screen(), 10, 28, "NO INGREDIENTS EXCLUDED");
  EXPECT_ROW(h.con.screen(), 11, 21, "RATION WILL BE FED AS A COMPLETE DIET");
  EXPECT_TRUE(row_is_blank(h.con.screen(), 24));  // no pause after them
  EXPECT_EQ(h.terminal.keys_left(), 0u);
}

TEST(ResultSequenceTest, ConfirmedSplitEndsPausedThenOnAClearedScreen) {
  BlendSession s = testing::hay_and_barley();
  Harness h;
  h.terminal.type("    10y ");
  EXPECT_THROW(show_result_screens(h.con, s), ScriptExhausted);
  EXPECT_ROW(h.con.screen(), 4, 14, "APPROXIMATE COMPOSITION OF CONCENTRATE PORTION OF DIET");
  EXPECT_ROW(h.con.screen(), 24, 40, " Press <SPACE> to continue ");
  Harness h2;
  h2.terminal.type("    10y  ");
  show_result_screens(h2.con, s);
  for (int row = 1; row <= 25; ++row)
    EXPECT_TRUE(row_is_blank(h2.con.screen(), row)) << "row " << row;
  EXPECT_TRUE(s.split.confirmed);
}

}  // namespace
}  // namespace mixmate::blend
