// The concentrate split on key scripts: the choice of entries with its key rule, the
// confirmation and its restart, the two concentrate screens, a split of everything, and
// the split emptied by every optimal solve.
#include <gtest/gtest.h>

#include "blend/concentrate_split_screens.hpp"
#include "blend/solve_screens.hpp"
#include "blend/uses_formulation.hpp"
#include "console/key.hpp"
#include "formulation/concentrate_split.hpp"
#include "result_fixtures.hpp"
#include "support/harness.hpp"
#include "support/screen_expect.hpp"

namespace mixmate::blend {
namespace {

using ::mixmate::testing::Harness;
using ::mixmate::testing::row_is_blank;
using testing::feed;
using testing::needs;

// Entries are numbered from 1 on the screen and from 0 in the vector. k must be between 1 and the
// number of entries, as nothing checks it here.
const std::string& name_of(const BlendSession& s, int k) {
  return s.result.entries[static_cast<size_t>(k - 1)].name;
}

TEST(SplitTest, ChoiceScreenListsTheWholeDietAndAsksForNumbers) {
  BlendSession s = testing::cheap_rich_lean();
  Harness h;
  // No key is typed, so the first read of a key throws ScriptExhausted and leaves the screen as it
  // stood while waiting. The other tests use the same means to look at a screen in the middle of
  // the dialogue: the script ends just before the key that would leave it.
  EXPECT_THROW(run_concentrate_split(h.con, s), ScriptExhausted);
  const Screen& screen = h.con.screen();
  EXPECT_ROW(screen, 4, 5, "This is the whole diet, you may exclude the roughages");
  EXPECT_ROW(screen, 5, 5, "which will be fed ad lib to leave a concentrate mix");
  EXPECT_COLOURS(screen, 4, 5, 53, 15, 1);
  EXPECT_TRUE(row_is_blank(screen, 6));
  EXPECT_TRUE(row_is_blank(screen, 7));
  for (int k = 1; k <= 3; ++k) {
    EXPECT_ROW(screen, 7 + k, 24, " " + std::to_string(k) + "   " + name_of(s, k));
    EXPECT_COLOURS(screen, 7 + k, 24, 3, 11, 1);
  }
  EXPECT_ROW(screen, 18, 1,
             "Enter numbers of up to 2 ingredients to be EXCLUDED - enter `0' to end");
  EXPECT_COLOURS(screen, 18, 1, 70, 15, 4);
}

TEST(SplitTest, ZeroAtOnceFeedsTheCompleteDiet) {
  BlendSession s = testing::cheap_rich_lean();
  Harness h;
  h.terminal.type("0");
  EXPECT_EQ(run_concentrate_split(h.con, s), SplitResult::nothing_excluded);
  const Screen& screen = h.con.screen();
  EXPECT_ROW(screen, 10, 28, "NO INGREDIENTS EXCLUDED");
  EXPECT_ROW(screen, 11, 21, "RATION WILL BE FED AS A COMPLETE DIET");
  EXPECT_COLOURS(screen, 10, 28, 23, 15, 1);
  EXPECT_COLOURS(screen, 11, 21, 37, 15, 1);
  // Rows 4, 8, 9 and 18 held the heading, the first two entries and the prompt, so the choice
  // screen must be gone. Row 10, where the third entry stood, is left out because the message now
  // covers it.
  for (int row : {1, 4, 8, 9, 12, 18, 19, 24})
    EXPECT_TRUE(row_is_blank(screen, row)) << "row " << row;
  EXPECT_EQ(h.terminal.beeps(), 0);
  EXPECT_FALSE(s.split.confirmed);
  EXPECT_EQ(s.split.excluded_count, 0);
  EXPECT_EQ(s.split.exclusion_sentence, "");
}

// With three entries: 4 to 9, letters, a blank and a function key beep; 2 and 3 end the
// choice without a 0 and ask for confirmation with both names.
TEST(SplitTest, KeysBeyondTheEntriesBeepAndTheSecondNumberEndsTheChoice) {
  BlendSession s = testing::cheap_rich_lean();
  Harness h;
  // Eight refused keys here and the function key after them make the nine beeps expected below;
  // the accepted 2 and 3 add none.
  h.terminal.type("456789x ");
  h.terminal.press(KeyCode::f1);
  h.terminal.type("23");
  EXPECT_THROW(run_concentrate_split(h.con, s), ScriptExhausted);
  EXPECT_EQ(h.terminal.beeps(), 9);
  const Screen& screen = h.con.screen();
  EXPECT_ROW(screen, 18, 5,
             name_of(s, 2) + " and " + name_of(s, 3) + " are to be excluded, is this correct ?");
  EXPECT_COLOURS(screen, 18, 5, 10, 15, 1);
  EXPECT_ROW(screen, 19, 1, std::string(80, ' '));  // the echoed keys are erased
  EXPECT_TRUE(row_is_blank(screen, 20));
  EXPECT_ROW(screen, 24, 40, " TYPE 'Y(es)' or 'N(o)' ");
  EXPECT_COLOURS(screen, 24, 40, 24, 15, 4);
  EXPECT_FALSE(s.split.confirmed);  // nothing is kept before the answer
}

TEST(SplitTest, AcceptedKeysAreEchoedAtColumn24) {
  BlendSession s = testing::cheap_rich_lean();
  Harness h;
  h.terminal.type("3");
  EXPECT_THROW(run_concentrate_split(h.con, s), ScriptExhausted);
  EXPECT_ROW(h.con.screen(), 19, 1, std::string(23, ' ') + "3");
  // The echo moves on to the next row, so a second number would appear on row 20, below the first.
  // That is why the confirmation test looks at both rows 19 and 20 for leftovers.
  EXPECT_EQ(h.con.screen().row(), 20);
}

TEST(SplitTest, OneExcludedEntryIsConfirmedWithIs) {
  BlendSession s = testing::cheap_rich_lean();
  Harness h;
  // These are two separate keys, entry 1 and then the 0 that ends the choice, not the number ten.
  h.terminal.type("10");
  EXPECT_THROW(run_concentrate_split(h.con, s), ScriptExhausted);
  EXPECT_ROW(h.con.screen(), 18, 5, name_of(s, 1) + " is to be excluded, is this correct ?");
}

TEST(SplitTest, SameEntryTwiceIsNamedTwiceAndExcludedOnce) {
  BlendSession s = testing::cheap_rich_lean();
  Harness h;
  h.terminal.type("11");
  EXPECT_THROW(run_concentrate_split(h.con, s), ScriptExhausted);
  const std::string name = name_of(s, 1);
  EXPECT_ROW(h.con.screen(), 18, 5,
             name + " and " + name + " are to be excluded, is this correct ?");
  Harness h2;
  // The y accepts the exclusion and the space leaves the composition screen; the call then returns
  // with the nutrients screen still showing. The session is the one from the run above, which
  // broke off before an answer and so left nothing behind.
  h2.terminal.type("11y ");
  EXPECT_EQ(run_concentrate_split(h2.con, s), SplitResult::confirmed);
  EXPECT_TRUE(s.split.confirmed);
  EXPECT_EQ(s.split.exclusion_sentence,
            name + " and " + name + " can be excluded from the concentrate");
  const float p1 = s.result.entries[0].dm_share;
  // The share of entry 1 is taken off once although it was chosen twice: a share of 0.3 would
  // leave 0.7, not 0.4.
  EXPECT_NEAR(s.split.concentrate_dm_share, 1 - p1, 1e-6f);
}

TEST(SplitTest, NoAtTheConfirmationStartsAgainWithNothingExcluded) {
  BlendSession s = testing::cheap_rich_lean();
  Harness h;
  h.terminal.type("12n");
  EXPECT_THROW(run_concentrate_split(h.con, s), ScriptExhausted);
  const Screen& screen = h.con.screen();
  EXPECT_ROW(screen, 4, 5, "This is the whole diet, you may exclude the roughages");
  EXPECT_ROW(screen, 18, 1,
             "Enter numbers of up to 2 ingredients to be EXCLUDED - enter `0' to end");
  EXPECT_TRUE(row_is_blank(screen, 19));
  EXPECT_TRUE(row_is_blank(screen, 24));
  Harness h2;
  // After the n, a 0 must count as the first key of a new choice. Had entries 1 and 2 been
  // remembered, this would lead to a confirmation instead of a complete diet.
  h2.terminal.type("12n0");
  EXPECT_EQ(run_concentrate_split(h2.con, s), SplitResult::nothing_excluded);
  EXPECT_FALSE(s.split.confirmed);
  EXPECT_EQ(s.split.excluded_count, 0);
  Harness h3;
  // The new choice names entry 3 alone, so a count of 1 and a sentence with one name show that the
  // rejected 1 and 2 were dropped.
  h3.terminal.type("12n30y ");
  EXPECT_EQ(run_concentrate_split(h3.con, s), SplitResult::confirmed);
  EXPECT_EQ(s.split.excluded_count, 1);
  EXPECT_EQ(s.split.exclusion_sentence, name_of(s, 3) + " can be excluded from the concentrate");
}

// Excluding the hay leaves a concentrate of barley alone: 1000 g/kg on both bases.
TEST(SplitTest, HayExcludedLeavesBarleyAloneWithItsCost) {
  BlendSession s = testing::hay_and_barley();
  const int hay = testing::entry_of(s, "Hay");
  ASSERT_NE(hay, 0);
  Harness h;
  // The number of the hay is looked up because the order of the entries is the solver's. Without a
  // space after the y the script ends on the composition screen, so the split's figures checked
  // below must already be stored before that screen is left.
  h.terminal.type(std::to_string(hay) + "0y");
  EXPECT_THROW(run_concentrate_split(h.con, s), ScriptExhausted);
  const Screen& screen = h.con.screen();
  EXPECT_ROW(screen, 6, 17, "COMPOSITION OF CONCENTRATE PORTION OF THE DIET");
  EXPECT_ROW(screen, 9, 14, "INGREDIENT     g/kg DRY WEIGHT     g/kg FRESH WEIGHT");
  EXPECT_ROW(screen, 11, 14, "Barley");
  // The leading % belongs to the expected text and is no unit: the figure is 1000.0 g/kg, and the
  // seven coloured cells checked below include the sign.
  EXPECT_ROW(screen, 11, 34, "%1000.0");
  EXPECT_ROW(screen, 11, 55, "%1000.0");
  EXPECT_COLOURS(screen, 11, 14, 6, 15, 1);
  EXPECT_COLOURS(screen, 11, 34, 7, 11, 1);
  // The totals follow the list: one ingredient on row 11 puts them on rows 13, 15 and 17, while an
  // empty concentrate moves them up to 12, 14 and 16.
  EXPECT_ROW(screen, 13, 1, "TOTAL CONSUMPTION OF CONCENTRATE (kg/day)");
  EXPECT_ROW(screen, 13, 55, "  4.7");  // .4 / 860 g/kg x 10 kg DM a day
  EXPECT_ROW(screen, 15, 1, "COST OF CONCENTRATE (c/ANIMAL/DAY)");
  EXPECT_ROW(screen, 15, 55, " 80.0");  // .4 x 20 c/kg x 10 kg
  EXPECT_ROW(screen, 17, 1, "COST OF ROUGHAGE (c/ANIMAL/DAY)");
  EXPECT_ROW(screen, 17, 55, "180.0");  // 26 c/kg x 10 kg less the concentrate
  EXPECT_ROW(screen, 24, 40, " Press <SPACE> to continue ");
  EXPECT_FLOAT_EQ(s.split.concentrate_cost, .4f * 20 * 10);
  EXPECT_EQ(s.split.exclusion_sentence, "Hay can be excluded from the concentrate");
  // the whole diet is unchanged
  EXPECT_EQ(s.result.entries.size(), 2u);
}

TEST(SplitTest, ConcentrateNutrientsScreenShowsTheBarleyContents) {
  BlendSession s = testing::hay_and_barley();
  Harness h;
  h.terminal.type(std::to_string(testing::entry_of(s, "Hay")) + "0y ");
  EXPECT_EQ(run_concentrate_split(h.con, s), SplitResult::confirmed);
  const Screen& screen = h.con.screen();
  EXPECT_ROW(screen, 4, 14, "APPROXIMATE COMPOSITION OF CONCENTRATE PORTION OF DIET");
  EXPECT_ROW(screen, 6, 24, "COMPONENT           g or MJ/kg");
  EXPECT_COLOURS(screen, 6, 24, 30, 15, 1);
  EXPECT_ROW(screen, 8, 26, "Fat                  20.00");
  EXPECT_ROW(screen, 9, 26, "ME                   13.00");
  EXPECT_ROW(screen, 10, 26, "CP                  110.00");
  // Each problem row is shown on screen row 7 plus its number, so Fat, row 1, is on 8 and this
  // one, row 10, is on 17. It is the last, which leaves row 18 blank.
  EXPECT_ROW(screen, 17, 26, "Hay");  // the hay's minimum row, in the barley-only mix
  EXPECT_ROW(screen, 17, 46, "  0.00");
  EXPECT_COLOURS(screen, 9, 46, 6, 11, 1);
  EXPECT_TRUE(row_is_blank(screen, 18));
}

// Both entries fed apart: nothing is left to divide by, every concentrate figure is 0 and
// the roughage costs the whole diet.
TEST(SplitTest, AllEntriesExcludedGiveZeroConcentrateAndTheWholeCostAsRoughage) {
  BlendSession s = testing::hay_and_barley();
  Harness h;
  // The second number ends the choice by itself, so no 0 comes before the y even though both
  // entries of the diet are now excluded.
  h.terminal.type("12y");
  EXPECT_THROW(run_concentrate_split(h.con, s), ScriptExhausted);
  const Screen& screen = h.con.screen();
  EXPECT_TRUE(row_is_blank(screen, 11));
  EXPECT_ROW(screen, 12, 1, "TOTAL CONSUMPTION OF CONCENTRATE (kg/day)");
  EXPECT_ROW(screen, 12, 55, "  0.0");
  EXPECT_ROW(screen, 14, 55, "  0.0");
  EXPECT_ROW(screen, 16, 1, "COST OF ROUGHAGE (c/ANIMAL/DAY)");
  // The whole diet costs 26 c/kg x 10 kg = 260, and with a concentrate cost of 0 nothing is taken
  // off it.
  EXPECT_ROW(screen, 16, 55, "260.0");
  EXPECT_EQ(s.split.concentrate_dm_share, 0);
  EXPECT_EQ(s.split.concentrate_fresh_per_dm, 0);
  EXPECT_EQ(s.split.concentrate_fresh_intake, 0);
  Harness h2;
  h2.terminal.type("12y ");
  EXPECT_EQ(run_concentrate_split(h2.con, s), SplitResult::confirmed);
  // There is one content for each "<=" and ">=" row; the "=" rows have none. The size is asserted
  // first, since the loop would pass unnoticed over an empty list.
  ASSERT_EQ(s.split.row_contents.size(),
            static_cast<size_t>(s.problem.le_row_count + s.problem.ge_row_count));
  for (const RowContent& row : s.split.row_contents) {
    EXPECT_EQ(row.content, 0) << row.label;
    EXPECT_ROW(h2.con.screen(), 7 + row.row, 46, "  0.00");
  }
}

// A solution of twelve entries, made by hand: all twelve are listed, every digit names an
// entry and none of them beeps.
TEST(SplitTest, TwelveEntriesAreListedAndEveryDigitIsAccepted) {
  // No solve runs here, so the outcome, the names and the entries are filled in by hand. The
  // problem's arrays count ingredients from 1, which is why k is both the index and the entry's
  // first field.
  BlendSession s;
  s.problem.ingredient_count = 12;
  s.result.outcome = SolveOutcome::optimal;
  for (int k = 1; k <= 12; ++k) {
    s.problem.ingredient_name[k] = "F" + std::to_string(k);
    s.problem.dry_matter[k] = 900;
    s.result.entries.push_back(
        {k, s.problem.ingredient_name[k], 1.f / 12, 1000.f / 12, 1000.f / 12, 1});
  }
  Harness h;
  h.terminal.type("9");
  EXPECT_THROW(run_concentrate_split(h.con, s), ScriptExhausted);
  EXPECT_EQ(h.terminal.beeps(), 0);
  // The number takes two places here and the name still starts in the same column as after a
  // single digit: " 1   " and " 10  " are both five characters long.
  EXPECT_ROW(h.con.screen(), 17, 24, " 10  F10");
  // Entry 12 belongs on row 7 + 12 = 19, which is also the first echo row. The second harness
  // types nothing and so shows that line before the echo reaches it.
  EXPECT_ROW(h.con.screen(), 19, 24, "9");  // echoed over the line of entry 12
  Harness h2;
  EXPECT_THROW(run_concentrate_split(h2.con, s), ScriptExhausted);
  EXPECT_ROW(h2.con.screen(), 19, 24, " 12  F12");
}

// A confirmed split belongs to its solve: the next optimal solve empties it, and a split
// confirmed after that names only its own entries.
TEST(SplitTest, EveryOptimalSolveEmptiesTheSplit) {
  BlendSession s = testing::hay_and_barley();
  Harness h;
  h.terminal.type("12y ");
  ASSERT_EQ(run_concentrate_split(h.con, s), SplitResult::confirmed);
  ASSERT_TRUE(s.split.confirmed);
  Harness again;
  again.terminal.type("    0");  // the answers and sensitivity pauses, then nothing excluded
  solve_and_show(again.con, s);
  EXPECT_FALSE(s.split.confirmed);
  EXPECT_EQ(s.split.excluded_count, 0);
  EXPECT_EQ(s.split.exclusion_sentence, "");
  EXPECT_EQ(s.split.concentrate_cost, 0);
  Harness later;
  // Four spaces pass the answers and sensitivity pauses, 2 and 0 make the choice and y confirms
  // it. The first space after that leaves the composition screen, where run_concentrate_split
  // returns; the second is there for solve_and_show.
  later.terminal.type("    20y  ");
  solve_and_show(later.con, s);
  // The earlier split had named both entries, so a sentence with entry 2 alone shows that nothing
  // of it was carried over.
  EXPECT_EQ(s.split.exclusion_sentence, name_of(s, 2) + " can be excluded from the concentrate");
}

}  // namespace
}  // namespace mixmate::blend
