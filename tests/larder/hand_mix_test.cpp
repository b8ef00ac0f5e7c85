// The hand-mix calculator: the worked example, the entry screen and its weight entry, the
// results screen, and the screens that refuse to start or to calculate.
#include "larder/hand_mix.hpp"

#include <gtest/gtest.h>

#include "selection_fixtures.hpp"
#include "support/harness.hpp"
#include "support/screen_expect.hpp"

namespace mixmate::larder {
namespace {

using fixtures::name_slots;
using fixtures::runs_dry;

// The two marks make two positions: BARLEY from slot 2 is position 1 and HAY from slot 5 is
// position 2. The session outlives a run, so a test can change marks, values or the chosen set
// before it starts the calculator.
struct HandMixTest : ::testing::Test {
  testing::Harness h;
  LarderSession session;
  // Slots 2 and 5: DM 860 and 880, FW cost 120.5 and 119, CP 90 and 110.
  HandMixTest() {
    IngredientDatabase& db = session.database;
    db.set_name(2, "BARLEY");
    db.set_name(5, "HAY");
    db.set_value(component::dm, 2, 860);
    db.set_value(component::dm, 5, 880);
    db.set_value(component::fw_cost, 2, 120.5f);
    db.set_value(component::fw_cost, 5, 119);
    db.set_value(component::cp, 2, 90);
    db.set_value(component::cp, 5, 110);
    session.marks.set_marked(2, true);
    session.marks.set_marked(5, true);
    build_from_marks(session.chosen, db, session.marks);
  }
  // Gives true when the calculator was still waiting for a key as the script ended, and false when
  // it returned by itself. Keys must be queued before the call.
  bool run() {
    return runs_dry([&] { run_hand_mix(h.con, session); });
  }
};

// Dry matter is 60 x 0.86 + 40 x 0.88 = 86.8. CP sums to 90 x 51.6 + 110 x 35.2 = 8516, which
// gives 98.11 over the dry weight and 85.16 over the fresh 100. The cost sum 120.5 x 60 + 119 x 40
// = 11990 gives 138.13 and 119.90 in the same way.
TEST_F(HandMixTest, WorkedExampleGivesTheCompositionAndCosts) {
  h.terminal.type("60\r");
  h.terminal.press(KeyCode::right);
  h.terminal.type("40\rE");
  ASSERT_TRUE(run());
  const Screen& s = h.terminal.last_frame();
  EXPECT_ROW(s, 3, 20, "COMPOSITION OF 1kg OF SELECTED MIXTURE");
  EXPECT_ROW(s, 6, 25, "On dry matter basis");
  EXPECT_ROW(s, 6, 50, "On fresh weight basis");
  EXPECT_ROW(s, 8, 10, "ME");
  // No ME was set for either ingredient. The dry weight is not zero, so the result is a printed
  // 0.00 and not a blank.
  EXPECT_ROW(s, 8, 30, "  0.00");
  EXPECT_ROW(s, 9, 10, "CP");
  EXPECT_ROW(s, 9, 30, " 98.11");
  EXPECT_ROW(s, 9, 55, " 85.16");
  EXPECT_COLOURS(s, 9, 10, 2, 15, 1);
  EXPECT_COLOURS(s, 9, 30, 6, 11, 1);
  EXPECT_ROW(s, 16, 10, "Fat");
  EXPECT_ROW(s, 19, 10, "DRY MATTER COST ($/tonne)   = 138.13");
  EXPECT_ROW(s, 20, 10, "FRESH WEIGHT COST ($/tonne) = 119.90");
  EXPECT_ROW(s, 22, 20, " Press <SPACE> to continue or 'R' to modify the mixture ");
  EXPECT_COLOURS(s, 22, 20, 56, 15, 4);
}

// The weight of 7 cancels out when only one ingredient has an amount. HAY is still in the set, but
// with no weight it adds nothing.
TEST_F(HandMixTest, SingleIngredientRepeatsItsValuesOnTheDryMatterBasis) {
  h.terminal.type("7\rE");
  ASSERT_TRUE(run());
  EXPECT_ROW(h.terminal.last_frame(), 9, 30, " 90.00");
  EXPECT_ROW(h.terminal.last_frame(), 9, 55, " 77.40");  // 90 x 860 / 1000
}

TEST_F(HandMixTest, EntryScreenListsPositionsAndInstructions) {
  ASSERT_TRUE(run());
  const Screen& s = h.terminal.last_frame();
  EXPECT_ROW(s, 2, 24, "║ LIST OF AVAILABLE INGREDIENTS ║");
  EXPECT_COLOURS(s, 2, 24, 33, 15, 14);
  EXPECT_ROW(s, 7, 1, "  1  BARLEY");
  EXPECT_ROW(s, 7, 36, "  2  HAY");
  EXPECT_COLOURS(s, 7, 3, 1, 15, 1);
  EXPECT_ROW(s, 10, 9, " MOVE CURSOR TO DESIRED INGREDIENT AND ENTER THE FRESH WEIGHT ");
  EXPECT_ROW(s, 12, 39, " Press `E' TO START CALCULATION ");
  EXPECT_COLOURS(s, 12, 39, 32, 15, 4);
  // The cursor waits at the weight cell of position 1. The cell of position 2 lies 35 columns
  // further right, at 59.
  EXPECT_EQ(s.row(), 7);
  EXPECT_EQ(s.column(), 24);
}

// Removing the point must also lift the ban on a second one. Otherwise the last key would be
// refused with a beep and the cell would show "1" alone.
TEST_F(HandMixTest, PointCanBeTypedAgainAfterBackspaceRemovedIt) {
  h.terminal.type("1.");
  h.terminal.press(Key::character(keys::backspace));
  h.terminal.type(".");
  ASSERT_TRUE(run());
  EXPECT_ROW(h.terminal.last_frame(), 7, 24, "1.  ");
  EXPECT_EQ(h.terminal.beeps(), 0);
  EXPECT_EQ(h.terminal.last_frame().cursor_shape(), (CursorShape{6, 8}));
}

TEST_F(HandMixTest, WeightEntryRefusesASecondPointAndRemovingTheFirstCharacter) {
  h.terminal.type(".5.");
  h.terminal.press(Key::character(keys::backspace));
  // The first Backspace removed the 5, so only the point is left. This one may not remove it, and
  // the 5 typed next gives 0.5 again.
  h.terminal.press(Key::character(keys::backspace));
  h.terminal.type("5x\r");
  ASSERT_TRUE(run());
  EXPECT_EQ(h.terminal.beeps(), 2);
  EXPECT_ROW(h.terminal.last_frame(), 7, 24, "   0.5      ");
  EXPECT_COLOURS(h.terminal.last_frame(), 7, 24, 6, 11, 1);
}

TEST_F(HandMixTest, RKeepsTheWeightsAndSpaceReturns) {
  h.terminal.type("60\r");
  h.terminal.press(KeyCode::right);
  h.terminal.type("40\rER");
  ASSERT_TRUE(run());
  EXPECT_ROW(h.terminal.last_frame(), 7, 24, "  60.0");
  EXPECT_ROW(h.terminal.last_frame(), 7, 59, "  40.0");
  h.terminal.type("E ");
  testing::Harness again;
  again.terminal.type("5\rE ");
  // The space at the results screen ends the calculator, so the script does not run dry and the
  // helper gives false.
  EXPECT_FALSE(runs_dry([&] { run_hand_mix(again.con, session); }));
}

TEST_F(HandMixTest, NoWeightsGiveTheNoAmountsScreenThenTheEntryAgain) {
  h.terminal.type("E");
  ASSERT_TRUE(run());
  const Screen& s = h.terminal.last_frame();
  EXPECT_ROW(s, 12, 26, "NO AMOUNTS HAVE BEEN ENTERED");
  EXPECT_ROW(s, 23, 45, " Press any key to Continue ");
  EXPECT_COLOURS(s, 23, 45, 27, 15, 4);
  EXPECT_EQ(h.terminal.beeps(), 2);
  // A new harness starts again with an empty script and no beeps. Its extra space dismisses the
  // notice, after which the ingredient list must be back.
  testing::Harness again;
  again.terminal.type("E ");
  runs_dry([&] { run_hand_mix(again.con, session); });
  EXPECT_ROW(again.terminal.last_frame(), 2, 24, "║ LIST OF AVAILABLE INGREDIENTS ║");
}

TEST_F(HandMixTest, NoDryMatterLeavesTheDryMatterResultsBlank) {
  // Only the database is changed here. The chosen set built by the fixture still holds 860, so the
  // test relies on the calculator rebuilding the set when it starts.
  session.database.set_value(component::dm, 2, 0);
  h.terminal.type("10\rE");
  ASSERT_TRUE(run());
  const Screen& s = h.terminal.last_frame();
  // With a dry weight of 0 there is nothing to divide by, so this column is blank. The fresh
  // weight is 10, so its results are still printed: 120.5 x 10 / 10 = 120.50.
  EXPECT_ROW(s, 9, 30, "      ");
  EXPECT_ROW(s, 9, 55, "  0.00");
  EXPECT_ROW(s, 19, 10, "DRY MATTER COST ($/tonne)   =       ");
  EXPECT_ROW(s, 20, 10, "FRESH WEIGHT COST ($/tonne) = 120.50");
}

TEST_F(HandMixTest, MovesBeepWhereNoPositionLies) {
  // Positions run in pairs across two columns, so five of them fill rows 7 and 8 and the left half
  // of row 9. Moves towards a sixth position must be refused.
  for (int k = 6; k <= 8; ++k) session.marks.set_marked(k, true);  // five positions
  struct Case {
    const char* what;
    std::vector<KeyCode> keys;
    int beeps, row, column;
  } cases[] = {
      {"left in the left column", {KeyCode::left}, 1, 7, 24},
      {"up on the first row", {KeyCode::up}, 1, 7, 24},
      {"right in the right column", {KeyCode::right, KeyCode::right}, 1, 7, 59},
      {"down from position 4 with 5 positions",
       {KeyCode::right, KeyCode::down, KeyCode::down},
       1,
       8,
       59},
      {"down on the last row", {KeyCode::down, KeyCode::down, KeyCode::down}, 1, 9, 24},
      {"right on position 5", {KeyCode::down, KeyCode::down, KeyCode::right}, 1, 9, 24},
  };
  for (const auto& c : cases) {
    testing::Harness fresh;
    for (KeyCode k : c.keys) fresh.terminal.press(k);
    // Each case works on its own copy of the session and on a new harness, so neither beeps nor
    // cursor moves carry over.
    LarderSession s = session;
    runs_dry([&] { run_hand_mix(fresh.con, s); });
    EXPECT_EQ(fresh.terminal.beeps(), c.beeps) << c.what;
    EXPECT_EQ(fresh.terminal.last_frame().row(), c.row) << c.what;
    EXPECT_EQ(fresh.terminal.last_frame().column(), c.column) << c.what;
  }
}

TEST_F(HandMixTest, OtherKeysGiveTwoBeeps) {
  h.terminal.type("x");
  ASSERT_TRUE(run());
  EXPECT_EQ(h.terminal.beeps(), 2);
}

TEST_F(HandMixTest, ThirtyIngredientsKeepBothInstructionLinesOnTheScreen) {
  // Slots 6 to 33 add 28 marks to the fixture's two, which fills 15 rows, from 7 to 21. In the
  // short list the instructions stand 3 and 5 rows below the last ingredient. Here that would be
  // 24 and 26, so the second line has to move up to row 25.
  for (int k = 6; k <= 33; ++k) session.marks.set_marked(k, true);
  ASSERT_TRUE(run());
  const Screen& s = h.terminal.last_frame();
  EXPECT_ROW(s, 21, 36, " 30");
  EXPECT_ROW(s, 24, 9, " MOVE CURSOR TO DESIRED INGREDIENT AND ENTER THE FRESH WEIGHT ");
  EXPECT_ROW(s, 25, 39, " Press `E' TO START CALCULATION ");
  EXPECT_ROW(s, 2, 24, "║ LIST OF AVAILABLE INGREDIENTS ║");
}

TEST_F(HandMixTest, RebuildUsesTheMarksAndKeepsRestrictionsWithTheirIngredients) {
  session.chosen.at(2).restriction = -300;  // on HAY
  // Slot 1 comes before the others, so HAY moves from position 2 to 3 and takes its -300 with it.
  // BARLEY, now at position 2, must not inherit it.
  session.marks.set_marked(1, true);        // a new first position
  h.terminal.type("E");
  ASSERT_TRUE(run());
  EXPECT_EQ(session.chosen.ingredient_count, 3);
  EXPECT_EQ(session.chosen.at(3).name, "HAY");
  EXPECT_EQ(session.chosen.at(3).restriction, -300.0f);
  EXPECT_EQ(session.chosen.at(2).restriction, 0.0f);
}

TEST_F(HandMixTest, NothingChosenShowsTheNoIngredientsScreen) {
  // The marks on slots 2 and 5 stay set, so an empty chosen set is enough for the refusal.
  session.chosen = ChosenSet{};
  ASSERT_TRUE(run());
  const Screen& s = h.terminal.last_frame();
  EXPECT_ROW(s, 11, 13, "  NO INGREDIENTS HAVE BEEN SELECTED.  RETURN TO THE     ");
  EXPECT_ROW(s, 12, 13, "  PREVIOUS MENU AND SELECT SOME USING CHOICE NUMBER 1.  ");
  EXPECT_COLOURS(s, 12, 13, 56, 15, 4);
  EXPECT_ROW(s, 22, 44, "Press any key to continue");
  h.terminal.type(" ");
  EXPECT_FALSE(run());
}

TEST_F(HandMixTest, LoadedSetMatchingNoMarkDoesNotStartTheCalculator) {
  session.chosen.at(1).name = "WHEAT";  // as if loaded: a set, but no marks
  session.marks.set_marked(2, false);
  session.marks.set_marked(5, false);
  ASSERT_TRUE(run());
  EXPECT_ROW(h.terminal.last_frame(), 11, 13, "  NO INGREDIENTS HAVE BEEN SELECTED.");
}

TEST_F(HandMixTest, TooManyMarksLeadToTheChoosingScreen) {
  // These 31 marks and the fixture's two make 33 ingredients.
  for (int k = 10; k <= 40; ++k) session.marks.set_marked(k, true);
  h.terminal.type(" ");
  ASSERT_TRUE(run());
  EXPECT_ROW(h.terminal.last_frame(), 22, 21, "║ CHOOSE INGREDIENTS ║");
  EXPECT_EQ(h.terminal.beeps(), 1);
}

// Calls the sums directly, without a screen. The totals are not yet divided by a weight: CP is 90
// x 60 x 0.86 + 110 x 40 x 0.88 = 8516. Weights are indexed by position, starting at 1.
TEST(HandMixTotalsTest, SumsInTheirOrderOfOperations) {
  ChosenSet chosen;
  chosen.ingredient_count = 2;
  chosen.at(1).value[component::dm] = 860;
  chosen.at(1).value[component::fw_cost] = 120.5f;
  chosen.at(1).value[component::cp] = 90;
  chosen.at(2).value[component::dm] = 880;
  chosen.at(2).value[component::fw_cost] = 119;
  chosen.at(2).value[component::cp] = 110;
  FreshWeights w{};
  w[1] = 60;
  w[2] = 40;
  const HandMixTotals t = hand_mix_totals(chosen, w);
  EXPECT_EQ(t.fresh, 100.0f);
  EXPECT_FLOAT_EQ(t.dry, 86.8f);
  EXPECT_FLOAT_EQ(t.cost, 11990.0f);
  EXPECT_FLOAT_EQ(t.component[component::cp], 8516.0f);
  EXPECT_EQ(t.component[component::me], 0.0f);
}

}  // namespace
}  // namespace mixmate::larder
