// larder's main screens against golden files: the database grid, the chosen-ingredients
// grid, the choose screen, the restrictions screen and the hand-mix results.
#include <gtest/gtest.h>

#include "larder/choose_screen.hpp"
#include "larder/grid_editor.hpp"
#include "larder/hand_mix.hpp"
#include "larder/restrictions_screen.hpp"
#include "selection_fixtures.hpp"
#include "support/harness.hpp"
#include "support/screen_expect.hpp"

namespace mixmate::larder {
namespace {

using fixtures::name_slots;
using fixtures::runs_dry;

// Slots 1 and 7 are marked, but the chosen set stays empty until a test calls build_from_marks.
// Tests queue their keys before they open a screen, because the screen reads them from the
// scripted terminal.
struct LarderGoldenTest : ::testing::Test {
  testing::Harness h;
  LarderSession session;
  LarderGoldenTest() {
    name_slots(session.database, {{1, "BARLEY"}, {2, "HAY"}, {7, "SOYABEAN MEAL"}, {9, "OATS"}});
    // This cost is too wide for its cell picture, so the page 2 golden file also covers an
    // overflowing value.
    session.database.set_value(component::fw_cost, 9, 20000);
    session.marks.set_marked(1, true);
    session.marks.set_marked(7, true);
  }
};

TEST_F(LarderGoldenTest, DatabaseGridPage) {
  h.terminal.press(KeyCode::right, 8);  // onto page 2, where slot 9 stands
  // The backslash leaves the editor, so the call returns and the console's screen can be compared
  // directly.
  h.terminal.type("\\");
  run_grid_editor(h.con, session, GridForm::database);
  EXPECT_GOLDEN(h.con.screen(), "larder_database_grid_page2");
}

TEST_F(LarderGoldenTest, ChosenGridPage) {
  build_from_marks(session.chosen, session.database, session.marks);
  h.terminal.type("\\");
  run_grid_editor(h.con, session, GridForm::chosen);
  EXPECT_GOLDEN(h.con.screen(), "larder_chosen_grid_page1");
}

TEST_F(LarderGoldenTest, ChooseScreen) {
  h.terminal.press(KeyCode::right);
  // The choose screen is still waiting when the keys run out, so the picture to compare is the
  // last frame the terminal was given.
  ASSERT_TRUE(runs_dry([&] { run_choose_screen(h.con, session); }));
  EXPECT_GOLDEN(h.terminal.last_frame(), "larder_choose");
}

TEST_F(LarderGoldenTest, RestrictionsScreenWithOneRestriction) {
  // The restrictions screen receives the chosen set alone, without marks or database, so the set
  // has to be built first.
  build_from_marks(session.chosen, session.database, session.marks);
  h.terminal.type("2\r1");
  h.terminal.type("50\r");
  ASSERT_TRUE(runs_dry([&] { run_restrictions_screen(h.con, session.chosen); }));
  EXPECT_GOLDEN(h.terminal.last_frame(), "larder_restrictions");
}

TEST_F(LarderGoldenTest, HandMixResults) {
  build_from_marks(session.chosen, session.database, session.marks);
  // The keys enter 60 for the first position, move right, enter 40 for the second and then start
  // the calculation with E.
  h.terminal.type("60\r");
  h.terminal.press(KeyCode::right);
  h.terminal.type("40\rE");
  ASSERT_TRUE(runs_dry([&] { run_hand_mix(h.con, session); }));
  EXPECT_GOLDEN(h.terminal.last_frame(), "larder_hand_mix_results");
}

}  // namespace
}  // namespace mixmate::larder
