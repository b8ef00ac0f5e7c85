// The selection menu: its screen, the key rule, the page reset and the options that lead to
// the screens and back.
#include "larder/selection_menu.hpp"

#include <gtest/gtest.h>

#include "selection_fixtures.hpp"
#include "support/harness.hpp"
#include "support/screen_expect.hpp"

namespace mixmate::larder {
namespace {

using fixtures::name_slots;
using fixtures::runs_dry;

// Drives run_selection_menu with scripted keys against one Harness and one LarderSession, both
// fresh for each test. A test queues its keys first, then calls run(), which is true when the menu
// still wants a key after the script has run out and false when the menu has returned. What
// happened is then read from the last frame, the session or the stored files.
struct SelectionMenuTest : ::testing::Test {
  testing::Harness h;
  LarderSession session;
  bool run() {
    return runs_dry([&] { run_selection_menu(h.con, session); });
  }
};

TEST_F(SelectionMenuTest, DrawsTheMenu) {
  ASSERT_TRUE(run());
  const Screen& s = h.terminal.last_frame();
  EXPECT_ROW(s, 8, 22, "╔═══════════════════════════════════╗");
  EXPECT_ROW(s, 9, 22, "║ MENU FOR SELECTION OF INGREDIENTS ║");
  EXPECT_COLOURS(s, 9, 22, 37, 15, 14);
  EXPECT_ROW(s, 14, 20, "┌────────────────────────────────────────┐");
  EXPECT_ROW(s, 15, 20, "│ (1) CHOOSE INGREDIENTS FROM DATABASE   │");
  EXPECT_ROW(s, 18, 20, "│ (4) LOAD PREVIOUSLY CHOSEN INGREDIENTS │");
  EXPECT_ROW(s, 21, 20, "│ (7) RETURN TO INGREDIENTS MENU         │");
  EXPECT_COLOURS(s, 21, 20, 42, 14, 5);
  // The prompt interrupts the bottom border: the corner and 26 dashes fill columns 20 to 46, so
  // the label starts at column 47 with its own colours.
  EXPECT_ROW(s, 22, 20, "└────────────────────────── Choose Option ");
  EXPECT_ROW(s, 22, 47, " Choose Option ");
  EXPECT_COLOURS(s, 22, 47, 15, 15, 4);
  EXPECT_FALSE(s.cursor_visible());
  EXPECT_COLOURS(s, 1, 1, 80, 11, 1);
}

TEST_F(SelectionMenuTest, SevenReturnsAndOtherKeysAreIgnored) {
  // None of 0, 9 and a is an option, so the run can only return if the 7 after them is still read.
  h.terminal.type("09a7");
  ASSERT_FALSE(run());
  EXPECT_EQ(h.terminal.beeps(), 0);
}

TEST_F(SelectionMenuTest, ShowingTheMenuSetsTheGridPageToOne) {
  session.grid.page = 3;
  h.terminal.type("7");
  ASSERT_FALSE(run());
  EXPECT_EQ(session.grid.page, 1);
}

TEST_F(SelectionMenuTest, DisplayOpensTheChosenGridAndBackslashComesBack) {
  name_slots(session.database, {{4, "OATS"}});
  session.marks.set_marked(4, true);
  build_from_marks(session.chosen, session.database, session.marks);
  // With no key after the 2 the run goes dry inside the grid, so the last frame is the grid and
  // not the menu.
  h.terminal.type("2");
  ASSERT_TRUE(run());
  EXPECT_ROW(h.terminal.last_frame(), 2, 1, "║ CHOSEN INGREDIENTS ║");
  EXPECT_ROW(h.terminal.last_frame(), 8, 11, "OATS");
  h.terminal.type("\\7");
  // The first run was abandoned in the grid, so a new harness replays the way from the menu and
  // back; the session with its mark is shared.
  testing::Harness again;
  again.terminal.type("2\\7");
  EXPECT_FALSE(runs_dry([&] { run_selection_menu(again.con, session); }));
}

TEST_F(SelectionMenuTest, EachOptionReturnsToTheMenu) {
  name_slots(session.database, {{4, "OATS"}});
  // 1: choose OATS, no restriction; 5: restrictions, 0; 3: save as HERD; 4: load HERD;
  // 6: hand-mix of 10 kg; then 7.
  h.terminal.type("1");
  h.terminal.press(KeyCode::right, 3);
  h.terminal.type(
      "\r\\0\r"
      "5\r"
      "3HERD\r"
      "4HERD\r"
      "610\rE "
      "7");
  // An option that took one key too many would swallow the final 7, and the run would go dry
  // instead of returning.
  ASSERT_FALSE(run());
  EXPECT_TRUE(h.files.contents("HERD.NGR").has_value());
  EXPECT_EQ(session.chosen.ingredient_count, 1);
  EXPECT_EQ(session.chosen.at(1).name, "OATS");
  EXPECT_ROW(h.con.screen(), 9, 22, "║ MENU FOR SELECTION OF INGREDIENTS ║");
}

}  // namespace
}  // namespace mixmate::larder
