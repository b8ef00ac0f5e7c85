// Screen tests of the grid editor: the frame, the arrow moves at the edges, the jumps, the
// value and name entries, and the two forms over their own tables.
#include "larder/grid_editor.hpp"

#include <gtest/gtest.h>

#include "formats/matrix_file.hpp"
#include "support/harness.hpp"
#include "support/screen_expect.hpp"

namespace mixmate::larder {
namespace {

class GridEditorTest : public ::testing::Test {
 protected:
  void run(GridForm form = GridForm::database) {
    h.terminal.type("\\");
    run_grid_editor(h.con, session, form);
  }
  const Screen& screen() const { return h.con.screen(); }
  int active() const { return (session.grid.page - 1) * 7 + session.grid.cursor_column / 10; }

  testing::Harness h;
  LarderSession session;
};

TEST_F(GridEditorTest, FrameShowsTextsNamesAndValuesInTheirPictures) {
  session.database.set_name(1, "MAIZE");
  session.database.set_value(1, 1, 120.5F);
  session.database.set_value(2, 1, 860);
  session.database.set_value(1, 7, 20000);
  run();
  EXPECT_ROW(screen(), 1, 1, "╔═════════════════════╗");
  EXPECT_ROW(screen(), 2, 1, "║ INGREDIENT DATABASE ║");
  EXPECT_COLOURS(screen(), 2, 1, 23, 15, 14);
  EXPECT_ROW(screen(), 1, 25, " Use Cursor (ARROW) Keys to move about Database         ");
  EXPECT_ROW(screen(), 3, 25, " Press '\\' to exit to Ingredient Database Menu          ");
  EXPECT_COLOURS(screen(), 3, 25, 56, 15, 4);
  EXPECT_ROW(screen(), 24, 1, " Metabolisable Energy in MJ/kg Dry Weight      ");
  EXPECT_ROW(screen(), 25, 1, " Components (other than DM) in g/kg Dry Weight ");
  EXPECT_COLOURS(screen(), 25, 1, 47, 15, 14);
  EXPECT_ROW(screen(), 8, 1,
             "          MAIZE      2         3         4         5         6         7");
  EXPECT_COLOURS(screen(), 8, 11, 5, 15, 1);
  EXPECT_ROW(screen(), 10, 1, "FW cost    120.50");
  EXPECT_ROW(screen(), 10, 71, "%20000.00");
  EXPECT_ROW(screen(), 11, 1, "DM         860.0");
  EXPECT_COLOURS(screen(), 11, 11, 6, 11, 1);
  EXPECT_ROW(screen(), 20, 1, "Fat   ");
  EXPECT_TRUE(testing::row_is_blank(screen(), 9));
  EXPECT_EQ(screen().cursor_shape().start, 7) << "\\ resets the cursor's start line";
}

TEST_F(GridEditorTest, ChosenFormShowsItsTitleTextsAndSixColumns) {
  session.chosen.at(1).name = "HAY";
  session.chosen.at(7).name = "OATS";
  run(GridForm::chosen);
  EXPECT_ROW(screen(), 2, 1, "║ CHOSEN INGREDIENTS ║");
  EXPECT_ROW(screen(), 3, 25, " Press '\\' to exit to Menu for Selection of Ingredients ");
  EXPECT_ROW(screen(), 24, 1, " Metabolisable Energy in Mj/kg Dry Weight      ");
  EXPECT_ROW(screen(), 8, 11, "HAY");
  EXPECT_EQ(screen().text_at(8, 21, 60), std::string(60, ' ')) << "empty positions have no name";
}

TEST_F(GridEditorTest, LeftOnPageOneBeepsAndStaysOnTheFirstIngredient) {
  h.terminal.press(KeyCode::left);
  h.terminal.press(KeyCode::up);
  h.terminal.press(KeyCode::up);
  h.terminal.press(KeyCode::left);
  run();
  EXPECT_EQ(h.terminal.beeps(), 3);  // Left, Up on the name row, Left
  EXPECT_EQ(session.grid.page, 1);
  EXPECT_EQ(session.grid.cursor_row, 8);
  EXPECT_EQ(active(), 1);
}

TEST_F(GridEditorTest, RightFromTheLastColumnOfTheLastPageBeeps) {
  session.grid.page = 14;
  h.terminal.press(KeyCode::right, 7);
  run();
  EXPECT_EQ(h.terminal.beeps(), 1);
  EXPECT_EQ(session.grid.page, 14);
  EXPECT_EQ(active(), 98);

  session.grid.page = 5;
  h.terminal.reset_beeps();
  h.terminal.press(KeyCode::right, 6);
  run(GridForm::chosen);
  EXPECT_EQ(h.terminal.beeps(), 1);
  EXPECT_EQ(session.grid.page, 5);
  EXPECT_EQ(session.grid.cursor_column, 60);
}

TEST_F(GridEditorTest, ArrowsCrossPagesAndKeepTheRow) {
  h.terminal.press(KeyCode::down, 2);
  h.terminal.press(KeyCode::right, 7);  // onto page 2, first column
  h.terminal.press(KeyCode::left);      // back to page 1, last column
  run();
  EXPECT_EQ(session.grid.page, 1);
  EXPECT_EQ(session.grid.cursor_column, 70);
  EXPECT_EQ(session.grid.cursor_row, 12);
  EXPECT_EQ(h.terminal.beeps(), 0);
}

TEST_F(GridEditorTest, HomeRightFromTheLastColumnShowsPageTwoAndTheNextValueGoesThere) {
  h.terminal.press(KeyCode::home);
  h.terminal.press(KeyCode::right);  // to the last column of page 1
  h.terminal.press(KeyCode::home);
  h.terminal.press(KeyCode::right);  // to the first column of page 2
  h.terminal.type("42\r");
  run();
  EXPECT_EQ(session.grid.page, 2);
  EXPECT_EQ(session.grid.cursor_column, 10);
  EXPECT_EQ(session.database.value(1, 8), 42.0F);
  EXPECT_EQ(session.database.value(1, 7), 0.0F);
  EXPECT_ROW(screen(), 8, 11, " 8");
  EXPECT_ROW(screen(), 10, 11, "  42.0");
}

TEST_F(GridEditorTest, HomeJumpsToTheEdgeRowsAndBeepsTwiceWhenAlreadyThere) {
  h.terminal.press(KeyCode::home);
  h.terminal.press(KeyCode::up);  // already on row 10: two beeps
  EXPECT_EQ(h.terminal.beeps(), 0);
  h.terminal.press(KeyCode::home);
  h.terminal.type("x");             // ordinary keys are ignored inside a jump
  h.terminal.press(KeyCode::down);  // to row 20
  h.terminal.press(KeyCode::home);
  h.terminal.press(KeyCode::f5);  // not a jump key: one beep
  run();
  EXPECT_EQ(h.terminal.beeps(), 3);
  EXPECT_EQ(session.grid.cursor_row, 20);
  EXPECT_EQ(active(), 1);
}

TEST_F(GridEditorTest, FarJumpsGoToTheFirstFreeColumnOrToSlot98AndBackToPageOne) {
  for (int k = 1; k <= kSlotCount; ++k) session.database.set_name(k, "NAMED");
  session.database.set_name(12, " 12");
  h.terminal.press(KeyCode::end);
  h.terminal.press(KeyCode::right);  // first free after 1: slot 12 on page 2
  run();
  EXPECT_EQ(session.grid.page, 2);
  EXPECT_EQ(active(), 12);

  session.database.set_name(12, "NAMED");
  h.terminal.press(KeyCode::home);
  h.terminal.press(KeyCode::home);
  h.terminal.press(KeyCode::right);  // none free after 8: slot 98
  run();
  EXPECT_EQ(session.grid.page, 14);
  EXPECT_EQ(active(), 98);
  EXPECT_ROW(screen(), 8, 71, "NAMED");

  h.terminal.press(KeyCode::down, 3);
  h.terminal.press(KeyCode::page_down);
  h.terminal.press(KeyCode::left);  // page 1, first column, same row
  run();
  EXPECT_EQ(session.grid.page, 1);
  EXPECT_EQ(active(), 1);
  EXPECT_EQ(session.grid.cursor_row, 13);
  EXPECT_EQ(h.terminal.beeps(), 0);
}

TEST_F(GridEditorTest, ValueEntryTakesAPointOnlyAfterAWholeNumber) {
  struct Case {
    const char* typed;
    float stored;
    const char* shown;
  };
  const Case cases[] = {
      {"0.\r", 0.0F, "   0.0"},      // "0" then "." keeps "0"
      {".5\r", 0.5F, "   0.5"},      // a first "." starts a fraction
      {"..5\r", 0.5F, "   0.5"},     // a point after "." (below 1) is not taken
      {"12..3\r", 12.0F, "  12.0"},  // after 1 or more it is: the leading number counts
      {"12.5.3\r", 12.5F, "  12.5"},
      {"7\b3\r", 3.0F, "   3.0"},
      {"\r", 0.0F, ""},  // not a first character: the entry does not start
  };
  for (const Case& c : cases) {
    session.database.set_value(4, 1, 99);
    h.terminal.press(KeyCode::down, 3);  // CP
    h.terminal.type(c.typed);
    run();
    if (*c.shown == '\0') {
      EXPECT_EQ(session.database.value(4, 1), 99.0F) << c.typed;
      continue;
    }
    EXPECT_FLOAT_EQ(session.database.value(4, 1), c.stored) << c.typed;
    EXPECT_ROW(screen(), 13, 11, c.shown);
  }
}

// The entry rules this grid shares with the problem grid, with its own parameters: a refused
// point is ignored in silence, no length limit, Delete is not Backspace.
TEST_F(GridEditorTest, ValueEntryRulesAtTheirBoundaries) {
  struct Case {
    const char* typed;
    float stored;
    int beeps;
  };
  const Case cases[] = {
      {"1.5\r", 1.5F, 0},                    // 1 is the smallest whole part that takes a point
      {"0.5\r", 5.0F, 0},                    // below 1 the point is dropped
      {"1.2.5\r", 1.2F, 0},                  // a second point is kept, without a beep
      {"1234567891.5\r", 1234567891.5F, 0},  // longer than the cell
      {"7\x7f\r", 7.0F, 1},                  // Delete is refused
  };
  for (const Case& c : cases) {
    h.terminal.reset_beeps();
    h.terminal.type(c.typed);
    run();
    EXPECT_FLOAT_EQ(session.database.value(1, 1), c.stored) << c.typed;
    EXPECT_EQ(h.terminal.beeps(), c.beeps) << c.typed;
  }
}

TEST_F(GridEditorTest, ValueEntryShowsTheShortPictureUntilTheNextRedraw) {
  h.terminal.type("120.55\r");
  run();
  EXPECT_ROW(screen(), 10, 11, " 120.6 ");
  EXPECT_COLOURS(screen(), 10, 11, 6, 11, 1);
  h.terminal.type("0\r");
  h.terminal.press(KeyCode::right);
  run();
  EXPECT_ROW(screen(), 10, 11, "   0.0");
  h.terminal.press(KeyCode::home);
  h.terminal.press(KeyCode::home);
  h.terminal.press(KeyCode::left);  // redraw of page 1
  run();
  EXPECT_EQ(screen().text_at(10, 11, 7), "       ") << "a 0 value leaves its cell empty";
  EXPECT_EQ(matrix_bytes(session.database).find("\r\n1,1,"), std::string::npos)
      << "a 0 value has no record";
}

TEST_F(GridEditorTest, ValueEntryRefusesLettersAndValuesBeyondSinglePrecision) {
  h.terminal.type("a");  // not a first character: one beep
  // x beeps; 39 nines are more than a single-precision number holds, so the last beeps
  h.terminal.type("9x" + std::string(38, '9') + "\r");
  run();
  EXPECT_EQ(h.terminal.beeps(), 3);
  EXPECT_FLOAT_EQ(session.database.value(1, 1), 1e38F);
  // the entry runs on past the cell, cut at the screen's edge
  EXPECT_ROW(screen(), 10, 11, "%");
}

TEST_F(GridEditorTest, ArrowsPressedDuringAnEntryAreCarriedOutAfterIt) {
  h.terminal.type("5");
  h.terminal.press(KeyCode::down);
  h.terminal.press(KeyCode::right);
  h.terminal.press(KeyCode::down);  // held once only
  h.terminal.type("0\r");
  run();
  EXPECT_EQ(session.database.value(1, 1), 50.0F) << "the entry went on after the arrows";
  EXPECT_EQ(session.grid.cursor_row, 11);
  EXPECT_EQ(active(), 2);
}

TEST_F(GridEditorTest, NameEntryNeedsALetterFirstAndRefusesADoubleQuote) {
  h.terminal.press(KeyCode::up);
  h.terminal.type("1");  // beep: not a letter
  h.terminal.type("c\"OTTONSEEDCK\r");
  run();
  EXPECT_EQ(h.terminal.beeps(), 2);
  EXPECT_EQ(session.database.name(1), "cOTTONSEEDCK") << "no length limit while typing";
  EXPECT_ROW(screen(), 8, 11, "cOTTONSEEDCK");
  EXPECT_COLOURS(screen(), 8, 11, 12, 15, 1);

  h.terminal.reset_beeps();
  h.terminal.press(KeyCode::up);
  h.terminal.type("X\b9Y Z\r");  // after Backspace the first character must again be a letter
  run();
  EXPECT_EQ(h.terminal.beeps(), 1);
  EXPECT_EQ(session.database.name(1), "Y Z");
  EXPECT_ROW(screen(), 8, 10, " Y Z     ") << "the name area is 9 blanks from the cursor";
}

TEST_F(GridEditorTest, BackspaceAndReturnStoreAnEmptyName) {
  h.terminal.press(KeyCode::up);
  h.terminal.type("Q\b\r");
  run();
  EXPECT_EQ(session.database.name(1), "");
}

TEST_F(GridEditorTest, NameOnTheLastColumnIsCutAtTheScreenEdge) {
  h.terminal.press(KeyCode::up);
  h.terminal.press(KeyCode::home);
  h.terminal.press(KeyCode::right);
  h.terminal.type("ABCDEFGHIJKLMN\r");
  run();
  EXPECT_EQ(session.database.name(7), "ABCDEFGHIJKLMN");
  EXPECT_ROW(screen(), 8, 71, "ABCDEFGHIJ");
  EXPECT_TRUE(testing::row_is_blank(screen(), 9)) << "nothing wraps onto the next row";
}

TEST_F(GridEditorTest, ChosenFormEditsTheChosenSetOnly) {
  session.chosen.at(1).name = "HAY";
  session.chosen.at(1).database_slot = 1;
  session.database.set_name(1, "HAY");
  h.terminal.type("9\r");
  h.terminal.press(KeyCode::up);
  h.terminal.type("STRAW\r");
  h.terminal.press(KeyCode::end);
  h.terminal.press(KeyCode::right);  // first empty position after 1
  run(GridForm::chosen);
  EXPECT_EQ(session.chosen.at(1).value[1], 9.0F);
  EXPECT_EQ(session.chosen.at(1).name, "STRAW");
  EXPECT_EQ(session.database.value(1, 1), 0.0F);
  EXPECT_EQ(session.database.name(1), "HAY");
  EXPECT_EQ(session.grid.cursor_column, 20);
}

TEST_F(GridEditorTest, PageIsKeptBetweenOpeningsAndTheCursorStartsAtRowTenColumnTen) {
  h.terminal.press(KeyCode::right, 14);  // page 3
  h.terminal.press(KeyCode::up);
  run();
  EXPECT_EQ(session.grid.page, 3);
  h.terminal.type("\\");
  run_grid_editor(h.con, session, GridForm::database);
  EXPECT_EQ(session.grid.page, 3);
  EXPECT_EQ(session.grid.cursor_row, 10);
  EXPECT_EQ(session.grid.cursor_column, 10);
  EXPECT_ROW(screen(), 8, 11, " 15");
}

}  // namespace
}  // namespace mixmate::larder
