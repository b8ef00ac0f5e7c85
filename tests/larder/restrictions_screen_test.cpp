// The restrictions screen: the list of positions, the restricted list in its two layouts,
// the three choices, positions outside 1 to N refused, and the end with 0.
#include "larder/restrictions_screen.hpp"

#include <gtest/gtest.h>

#include "selection_fixtures.hpp"
#include "support/harness.hpp"
#include "support/screen_expect.hpp"

namespace mixmate::larder {
namespace {

using fixtures::runs_dry;

// Feeds typed keys to the restrictions screen, then checks the frame it leaves and the
// restrictions it stores. The fixture offers three named ingredients, so positions 1 to 3 are
// valid unless a test raises the count. run() returns true when the screen still waits for a key
// after the script is used up, and false when the screen has returned by itself. Keys therefore
// have to be typed before run(), and a test ends its script at the question it wants to look at.
// Index numbers and limits end with a return, while the choice from 1 to 3 is a single key.
struct RestrictionsScreenTest : ::testing::Test {
  testing::Harness h;
  ChosenSet chosen;
  RestrictionsScreenTest() {
    chosen.ingredient_count = 3;
    chosen.at(1).name = "BARLEY";
    chosen.at(2).name = "HAY";
    chosen.at(3).name = "SOYABEAN MEAL";
  }
  bool run() {
    return runs_dry([&] { run_restrictions_screen(h.con, chosen); });
  }
};

// With no keys typed the screen stops at its first question. Positions run five to a row in cells
// of 15 columns from row 5, so 30 stands on row 5 + 29 / 5 = 10 at column 1 + 15 x 4 = 61.
// Positions past the third keep their number without a name, and a long name is cut to fit.
TEST_F(RestrictionsScreenTest, ShowsPositionsAndNoRestrictionYet) {
  ASSERT_TRUE(run());
  const Screen& s = h.terminal.last_frame();
  EXPECT_ROW(s, 1, 28, "╔══════════════════════╗");
  EXPECT_ROW(s, 2, 28, "║ SELECTED INGREDIENTS ║");
  EXPECT_COLOURS(s, 2, 28, 24, 15, 14);
  EXPECT_ROW(s, 5, 1, "  1) BARLEY    ");
  EXPECT_ROW(s, 5, 31, "  3) SOYABEAN  ");
  EXPECT_ROW(s, 5, 46, "  4)           ");
  EXPECT_ROW(s, 10, 61, " 30) ");
  EXPECT_ROW(s, 12, 23, "NO INGREDIENTS HAVE BEEN RESTRICTED");
  EXPECT_COLOURS(s, 12, 23, 35, 15, 1);
  EXPECT_ROW(s, 22, 1, " TO CHANGE THE RESTRICTION STATUS OF AN INGREDIENT           ");
  EXPECT_ROW(s, 23, 1, " TYPE ITS INDEX NUMBER (TYPE <0> TO END) THEN PRESS <RETURN> ");
  EXPECT_COLOURS(s, 23, 1, 61, 15, 4);
  EXPECT_EQ(s.row(), 23);
  EXPECT_EQ(s.column(), 63);  // after the prompt " "
  EXPECT_TRUE(s.cursor_visible());
}

TEST_F(RestrictionsScreenTest, ChoiceBoxAsksForTheKindOfRestriction) {
  h.terminal.type("2\r");
  ASSERT_TRUE(run());
  const Screen& s = h.terminal.last_frame();
  EXPECT_ROW(s, 19, 17, "┌─────────────────────────────────────────────┐");
  EXPECT_ROW(s, 20, 17, "│ (1)  INGREDIENT MUST BE LESS THAN THE LIMIT │");
  EXPECT_ROW(s, 22, 17, "│ (3)  CANCEL THE RESTRICTION                 │");
  EXPECT_COLOURS(s, 21, 17, 47, 14, 5);
  EXPECT_ROW(s, 23, 49, " Enter Choice ");
  EXPECT_COLOURS(s, 23, 49, 14, 15, 4);
}

// A restriction is one signed number: choice 1 turns the typed 50 into -50, and the list shows the
// sign as < and the limit without it.
TEST_F(RestrictionsScreenTest, MaximumIsStoredNegatedAndListedWithLessThan) {
  h.terminal.type("2\r1");
  h.terminal.type("50\r");
  ASSERT_TRUE(run());
  EXPECT_EQ(chosen.at(2).restriction, -50.0f);
  EXPECT_EQ(chosen.max_restriction_count, 1);
  const Screen& s = h.terminal.last_frame();
  EXPECT_ROW(s, 12, 17, "THE FOLLOWING INGREDIENTS HAVE BEEN RESTRICTED");
  EXPECT_ROW(s, 13, 20, " 2   HAY            < 50 g/kg");
  EXPECT_COLOURS(s, 13, 40, 9, 15, 1);
}

TEST_F(RestrictionsScreenTest, MinimumIsStoredAsTypedAndListedWithGreaterThan) {
  h.terminal.type("3\r2");
  h.terminal.type("50\r");
  ASSERT_TRUE(run());
  EXPECT_EQ(chosen.at(3).restriction, 50.0f);
  EXPECT_EQ(chosen.min_restriction_count, 1);
  EXPECT_ROW(h.terminal.last_frame(), 13, 20, " 3   SOYABEAN       > 50 g/kg");
}

// The script ends right after the choice, so the frame shows the limit still being asked, with the
// instruction on row 23 wiped.
TEST_F(RestrictionsScreenTest, LimitQuestionStandsOnRow21) {
  h.terminal.type("1\r1");
  ASSERT_TRUE(run());
  const Screen& s = h.terminal.last_frame();
  EXPECT_ROW(s, 21, 10, "WHAT IS THE LIMIT (g/kg) ? ");
  EXPECT_COLOURS(s, 21, 10, 25, 15, 1);
  EXPECT_TRUE(testing::row_is_blank(s, 23));
}

TEST_F(RestrictionsScreenTest, LimitsOutsideAboveZeroToOneThousandAreRefusedWithTheRange) {
  for (const char* typed : {"0\r", "-50\r", "1500\r", "1000.1\r"}) {
    // A new harness and a copy of the set for this input keep the beep count at one and stop an
    // earlier input from affecting the result.
    testing::Harness fresh;
    ChosenSet set = chosen;
    fresh.terminal.type("1\r2");
    fresh.terminal.type(typed);
    EXPECT_TRUE(runs_dry([&] { run_restrictions_screen(fresh.con, set); })) << typed;
    const Screen& s = fresh.terminal.last_frame();
    EXPECT_ROW(s, 22, 10, "THE LIMIT MUST LIE ABOVE 0 AND AT MOST 1000 g/kg") << typed;
    EXPECT_ROW(s, 21, 10, "WHAT IS THE LIMIT (g/kg) ? ") << typed;
    EXPECT_EQ(fresh.terminal.beeps(), 1) << typed;
    EXPECT_EQ(set.at(1).restriction, 0.0f) << typed;
  }
  // after a "?Redo from start" and the prompt again below it, the range replaces both
  testing::Harness redo;
  ChosenSet set = chosen;
  redo.terminal.type("1\r2abc\r1500\r");
  EXPECT_TRUE(runs_dry([&] { run_restrictions_screen(redo.con, set); }));
  const Screen& s = redo.terminal.last_frame();
  // The strip spans 9 + 48 + 22 = 79 columns, so leftovers of an earlier message on row 22 would
  // fail the comparison.
  EXPECT_ROW(s, 22, 1,
             std::string(9, ' ') + "THE LIMIT MUST LIE ABOVE 0 AND AT MOST 1000 g/kg" +
                 std::string(22, ' '));
  EXPECT_TRUE(testing::row_is_blank(s, 23));
  EXPECT_ROW(s, 21, 10, "WHAT IS THE LIMIT (g/kg) ? ");
  // the whole ration is the largest limit, asked again after a refusal
  h.terminal.type("1\r21500\r1000\r");
  ASSERT_TRUE(run());
  EXPECT_EQ(chosen.at(1).restriction, 1000.0f);
  EXPECT_EQ(chosen.min_restriction_count, 1);
}

// Choice 3 asks for no limit, so the last return is an empty index entry, which ends the screen as
// 0 does. The recount replaces the stale 7 with no maxima, since -200 was cancelled, and finds one
// minimum, the 40 at position 3.
TEST_F(RestrictionsScreenTest, CancelRemovesTheRestrictionAndZeroEndsWithCountsRecounted) {
  chosen.at(1).restriction = -200;
  chosen.at(3).restriction = 40;
  chosen.max_restriction_count = 7;  // counts as a file may have held them
  h.terminal.type("1\r3\r");
  ASSERT_FALSE(run());
  EXPECT_EQ(chosen.at(1).restriction, 0.0f);
  EXPECT_EQ(chosen.max_restriction_count, 0);
  EXPECT_EQ(chosen.min_restriction_count, 1);
}

TEST_F(RestrictionsScreenTest, PositionsOutsideOneToNBeepAndAskAgain) {
  // 4 is just past N, 31 is past the last position and 1E30 is too large for an int. Rounding
  // would make .3 a 0, yet it is refused and does not end the screen.
  for (const char* typed : {"4\r", "31\r", "-1\r", ".3\r", "1E30\r"}) {
    testing::Harness fresh;
    ChosenSet set = chosen;
    fresh.terminal.type(typed);
    fresh.terminal.type("\r");
    EXPECT_FALSE(runs_dry([&] { run_restrictions_screen(fresh.con, set); })) << typed;
    EXPECT_EQ(fresh.terminal.beeps(), 1) << typed;
    for (int i = 1; i <= kChosenCapacity; ++i) EXPECT_EQ(set.at(i).restriction, 0.0f) << typed;
  }
}

// 2.6 goes to position 3; cutting off the fraction would restrict HAY at position 2 instead.
TEST_F(RestrictionsScreenTest, NearestWholeNumberNamesThePosition) {
  h.terminal.type("2.6\r2");
  h.terminal.type("10\r\r");
  ASSERT_FALSE(run());
  EXPECT_EQ(chosen.at(3).restriction, 10.0f);
}

// Narrow entries fill rows 13 to 21 downwards, nine to a column, with columns 20 wide. Entry 30
// has 29 before it: 29 / 9 = 3 full columns put it at column 61, and the remainder 2 on row 15.
TEST_F(RestrictionsScreenTest, LongListUsesNarrowColumnsAndLeavesTheInstructionRows) {
  chosen.ingredient_count = 30;
  for (int i = 1; i <= 30; ++i) {
    chosen.at(i).name = "FEED" + std::to_string(i);
    chosen.at(i).restriction = i % 2 == 0 ? 10.0f * static_cast<float>(i) : -12.5f;
  }
  chosen.recount();
  ASSERT_TRUE(run());
  const Screen& s = h.terminal.last_frame();
  EXPECT_ROW(s, 13, 1, " 1 FEED1    <12.5");
  EXPECT_ROW(s, 14, 1, " 2 FEED2    >20");
  EXPECT_ROW(s, 21, 1, " 9 FEED9    <12.5");
  EXPECT_ROW(s, 13, 21, "10 FEED10   >100");
  EXPECT_ROW(s, 15, 61, "30 FEED30   >300");
  EXPECT_ROW(s, 22, 1, " TO CHANGE THE RESTRICTION STATUS OF AN INGREDIENT           ");
  EXPECT_ROW(s, 23, 1, " TYPE ITS INDEX NUMBER (TYPE <0> TO END) THEN PRESS <RETURN> ");
}

TEST_F(RestrictionsScreenTest, NineRestrictionsKeepTheFullLines) {
  chosen.ingredient_count = 9;
  // The counts are not refreshed here, so the list has to appear from the restrictions themselves.
  // Nine full lines from row 13 end on row 21, just above the instructions.
  for (int i = 1; i <= 9; ++i) chosen.at(i).restriction = 5;
  ASSERT_TRUE(run());
  const Screen& s = h.terminal.last_frame();
  EXPECT_ROW(s, 21, 20, " 9 ");
  EXPECT_ROW(s, 21, 40, "> 5 g/kg");
  EXPECT_ROW(s, 22, 1, " TO CHANGE");
}

}  // namespace
}  // namespace mixmate::larder
