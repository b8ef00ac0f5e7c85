// The CHOOSE INGREDIENTS screen: the list of slots, the marks toggled by Return, the moves
// and their beeps, the end with "\" into the restrictions screen and the too-many screen.
#include "larder/choose_screen.hpp"

#include <gtest/gtest.h>

#include "selection_fixtures.hpp"
#include "support/harness.hpp"
#include "support/screen_expect.hpp"

namespace mixmate::larder {
namespace {

using fixtures::name_slots;
using fixtures::runs_dry;

// Runs the screen on a scripted keyboard and reads the result from the last frame, the beep count
// and the session. run() is true when the typed keys ran out with the screen still waiting, and
// false when the screen returned by itself, so a test that leaves the screen must type keys for
// the restrictions screen as well. Slots 1, 2 and 7 have names; the gap between them lets the
// tests tell a slot's number from its position in the chosen set.
struct ChooseScreenTest : ::testing::Test {
  testing::Harness h;
  LarderSession session;
  ChooseScreenTest() {
    name_slots(session.database, {{1, "BARLEY"}, {2, "HAY"}, {7, "SOYABEAN MEAL"}});
  }
  bool run() {
    return runs_dry([&] { run_choose_screen(h.con, session); });
  }
};

// Slots run across five columns of 15 characters, so slot 98 stands in row 20 at column 31, and
// slot 7 in row 2 at column 16 with its name cut to eight letters.
TEST_F(ChooseScreenTest, ListsEverySlotWithFreeSlotsNameless) {
  ASSERT_TRUE(run());
  const Screen& s = h.terminal.last_frame();
  EXPECT_ROW(s, 1, 1, "   1) BARLEY   ");
  EXPECT_ROW(s, 1, 16, "   2) HAY      ");
  EXPECT_ROW(s, 1, 31, "   3)          ");
  EXPECT_ROW(s, 2, 31, "   8)     ");
  EXPECT_ROW(s, 2, 16, "   7) SOYABEAN ");
  EXPECT_ROW(s, 20, 31, "  98)  ");
  EXPECT_ROW(s, 21, 21, "╔════════════════════╗");
  EXPECT_ROW(s, 22, 21, "║ CHOOSE INGREDIENTS ║");
  EXPECT_ROW(s, 21, 43, " PRESS <RETURN> TO SELECT OR DESELECT ");
  EXPECT_ROW(s, 22, 43, " PRESS <\\> WHEN SELECTION IS COMPLETED");
  EXPECT_COLOURS(s, 22, 21, 60, 15, 4);
  EXPECT_COLOURS(s, 1, 1, 80, 11, 1);
  EXPECT_EQ(s.row(), 1);
  EXPECT_EQ(s.column(), 3);
  EXPECT_TRUE(s.cursor_visible());
  EXPECT_TRUE(s.cursor_shape().is_block());
}

TEST_F(ChooseScreenTest, ReturnTogglesTheMarkShownWithStarsInBrightWhite) {
  h.terminal.type("\r");
  h.terminal.press(KeyCode::right);
  // Two Returns on slot 2 set its mark and take it off again, while slot 1 got one Return and
  // stays marked.
  h.terminal.type("\r\r");
  ASSERT_TRUE(run());
  const Screen& s = h.terminal.last_frame();
  EXPECT_ROW(s, 1, 1, "   1)*BARLEY*  ");
  EXPECT_ROW(s, 1, 16, "   2) HAY      ");
  EXPECT_COLOURS(s, 1, 1, 15, 15, 1);
  EXPECT_COLOURS(s, 1, 16, 15, 11, 1);
  EXPECT_TRUE(session.marks.marked(1));
  EXPECT_FALSE(session.marks.marked(2));
  EXPECT_EQ(s.column(), 18);
}

TEST_F(ChooseScreenTest, MovesBeepWhereTheListEnds) {
  struct Case {
    const char* what;
    std::vector<KeyCode> keys;
    int beeps, row, column;
  } cases[] = {
      {"left from the first field", {KeyCode::left}, 1, 1, 3},
      {"up from row 1", {KeyCode::up}, 1, 1, 3},
      {"right from the last field",
       {KeyCode::left, KeyCode::right, KeyCode::right, KeyCode::right, KeyCode::right,
        KeyCode::right},
       2,
       1,
       63},
      {"down to row 20, then none below", std::vector<KeyCode>(20, KeyCode::down), 1, 20, 3},
      {"right from slot 98", {}, 1, 20, 33},
  };
  for (auto& c : cases) {
    testing::Harness fresh;
    // An empty key list stands for the slot 98 case: 19 downs reach slot 96 in row 20, two rights
    // reach slot 98, and the third right beeps because the list ends there.
    if (c.keys.empty()) {
      fresh.terminal.press(KeyCode::down, 19);
      fresh.terminal.press(KeyCode::right, 3);
    }
    for (KeyCode k : c.keys) fresh.terminal.press(k);
    LarderSession s;
    runs_dry([&] { run_choose_screen(fresh.con, s); });
    EXPECT_EQ(fresh.terminal.beeps(), c.beeps) << c.what;
    EXPECT_EQ(fresh.terminal.last_frame().row(), c.row) << c.what;
    EXPECT_EQ(fresh.terminal.last_frame().column(), c.column) << c.what;
  }
}

TEST_F(ChooseScreenTest, AnyOtherKeyGivesTwoBeeps) {
  h.terminal.type("x");
  ASSERT_TRUE(run());
  EXPECT_EQ(h.terminal.beeps(), 2);
}

TEST_F(ChooseScreenTest, BackslashBuildsTheSetAndOpensTheRestrictions) {
  session.chosen.at(4).restriction = -50;  // cleared by opening the screen
  session.chosen.recount();
  h.terminal.press(KeyCode::down);
  h.terminal.press(KeyCode::right);
  h.terminal.type("\r");
  h.terminal.press(KeyCode::up);
  // Slot 7 was marked before slot 2, yet HAY comes first in the set, which follows slot order. The
  // backslash ends the choice, and 0 with Return answers the restrictions screen so that it
  // returns.
  h.terminal.type("\r\\0\r");
  ASSERT_FALSE(run());
  EXPECT_ROW(h.con.screen(), 2, 28, "║ SELECTED INGREDIENTS ║");
  EXPECT_EQ(session.chosen.ingredient_count, 2);
  EXPECT_EQ(session.chosen.at(1).name, "HAY");
  EXPECT_EQ(session.chosen.at(2).name, "SOYABEAN MEAL");
  EXPECT_EQ(session.chosen.at(4).restriction, 0.0f);
  EXPECT_EQ(session.chosen.max_restriction_count, 0);
}

TEST_F(ChooseScreenTest, ThirtyOneMarksShowTheTooManyScreenAndKeepTheMarks) {
  for (int k = 1; k <= 31; ++k) session.marks.set_marked(k, true);
  h.terminal.type("\\");
  ASSERT_TRUE(run());
  const Screen& s = h.terminal.last_frame();
  EXPECT_ROW(s, 12, 30, "TOO MANY INGREDIENTS");
  EXPECT_COLOURS(s, 12, 30, 20, 15, 1);
  EXPECT_ROW(s, 18, 14, " DESELECT SOME INGREDIENTS TO BRING TOTAL BELOW 30 ");
  EXPECT_COLOURS(s, 18, 14, 51, 15, 4);
  EXPECT_ROW(s, 22, 40, "Press any key to continue");
  EXPECT_EQ(h.terminal.beeps(), 0);
  EXPECT_EQ(session.chosen.ingredient_count, 0);

  // A key leads back to the list, marks kept; one mark less is accepted.
  h.terminal.type(" \r\\0\r");
  // run() opens the screen again on the same session, so the 31 marks are still there; Return
  // takes the mark off slot 1 and the other 30 are accepted, which puts slot 2 at position 1.
  ASSERT_FALSE(run());
  EXPECT_FALSE(session.marks.marked(1));
  EXPECT_EQ(session.chosen.ingredient_count, 30);
  EXPECT_EQ(session.chosen.at(1).name, "HAY");
}

}  // namespace
}  // namespace mixmate::larder
