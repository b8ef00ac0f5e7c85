// The FEED FORMULATION grid on key scripts: pages and headings, number entry, cursor steps
// at the edges, jumps, held cursor keys, and a problem of more than 17 rows.
#include <gtest/gtest.h>

#include "blend/problem_grid.hpp"
#include "blend/uses_formulation.hpp"
#include "formulation/diet_problems.hpp"
#include "support/harness.hpp"
#include "support/screen_expect.hpp"

namespace mixmate::blend {
namespace {

using ::mixmate::testing::Harness;

std::vector<testing::Feed> seven_feeds() {
  std::vector<testing::Feed> feeds;
  for (int i = 1; i <= 7; ++i) {
    testing::Feed f;
    f.name = "Feed" + std::to_string(i);
    f.dm_cost = static_cast<float>(10 * i);
    f.fat = static_cast<float>(i);
    for (size_t g = 0; g < 8; ++g)
      f.nutrients[g] = static_cast<float>(i * 100 + static_cast<int>(g));
    feeds.push_back(f);
  }
  return feeds;
}

struct GridFixture : ::testing::Test {
  Harness h;
  FormulationProblem problem = testing::load_problem(seven_feeds(), testing::ration_needs());
  ProblemGrid grid;

  // Runs the grid on `keys` followed by "\".
  void edit(std::string_view keys) {
    h.terminal.type(keys);
    h.terminal.type("\\");
    edit_problem(h.con, problem, grid);
  }
  void edit_with(std::initializer_list<Key> keys) {
    for (const Key& k : keys) h.terminal.press(k);
    h.terminal.type("\\");
    edit_problem(h.con, problem, grid);
  }
  const Screen& screen() const { return h.con.screen(); }
};

Key ext(KeyCode code) { return Key::extended(code); }
Key ch(char c) { return Key::character(c); }
const Key kUp = ext(KeyCode::up), kDown = ext(KeyCode::down), kLeft = ext(KeyCode::left),
          kRight = ext(KeyCode::right), kHome = ext(KeyCode::home);

TEST_F(GridFixture, FirstPageShowsFiveNamedColumnsRowsAndCosts) {
  edit("");
  EXPECT_GOLDEN(screen(), "blend_grid_page1");
  EXPECT_ROW(screen(), 6, 10, "Feed1     Feed2");
  EXPECT_ROW(screen(), 8, 1, "Fat         1.0       2.0");
  EXPECT_ROW(screen(), 8, 60, "<=  60.0");
  EXPECT_ROW(screen(), 9, 60, ">=  10.5");
  EXPECT_ROW(screen(), 16, 1, "Fibr");
  EXPECT_ROW(screen(), 17, 1, "DM cost    10.0");
  EXPECT_TRUE(::mixmate::testing::row_is_blank(screen(), 18));
  EXPECT_EQ(h.terminal.beeps(), 0);
  EXPECT_EQ(screen().cursor_shape().start, 7);  // normal cursor after leaving
}

TEST_F(GridFixture, SecondPageHeadsColumnsWithoutIngredientByNumber) {
  edit_with({kRight, kRight, kRight, kRight, kRight, kRight});
  EXPECT_EQ(grid.page, 2);
  EXPECT_EQ(grid.cursor_column, 10);
  EXPECT_ROW(screen(), 6, 10, "Feed6     Feed7      8         9         10       REQUIREMENTS");
  EXPECT_ROW(screen(), 8, 1, "Fat         6.0       7.0");
}

TEST_F(GridFixture, LongNameIsCutToItsCell) {
  problem.ingredient_name[1] = "Cottonseed cake";
  edit("");
  EXPECT_ROW(screen(), 6, 10, "Cottonsee Feed2");
}

TEST_F(GridFixture, ValueTypedIntoAColumnBeyondTheIngredientsIsStored) {
  edit_with({kHome, kHome, kRight, ch('4'), ch('2'), ch('\r')});
  EXPECT_EQ(grid.page, 2);
  EXPECT_EQ(grid.cursor_column, 30);
  EXPECT_FLOAT_EQ(problem.composition[1][8], 42);
}

TEST_F(GridFixture, TypedZeroShowsUntilTheNextRedraw) {
  problem.composition[3][2] = 5;
  edit_with({kDown, kDown, kRight, ch('0'), ch('\r')});
  EXPECT_FLOAT_EQ(problem.composition[3][2], 0);
  EXPECT_ROW(screen(), 10, 20, "   0.0");
  EXPECT_COLOURS(screen(), 10, 20, 6, 11, 1);
  h.terminal.press(KeyCode::right, 6);  // to page 2 and back
  h.terminal.press(KeyCode::left, 6);
  h.terminal.type("\\");
  edit_problem(h.con, problem, grid);
  EXPECT_ROW(screen(), 10, 20, "      ");
}

TEST_F(GridFixture, TypedDigitsAndPointStoreTheValue) {
  edit_with({kDown, kDown, kRight, ch('1'), ch('2'), ch('.'), ch('5'), ch('\r')});
  EXPECT_FLOAT_EQ(problem.composition[3][2], 12.5f);  // row CP, ingredient 2
  EXPECT_ROW(screen(), 10, 1, "CP");
  EXPECT_ROW(screen(), 10, 20, "  12.5");
  EXPECT_EQ(h.terminal.beeps(), 0);
}

struct EntryCase {
  const char* keys;
  float stored;
  int beeps;
};

TEST_F(GridFixture, EntryRules) {
  const EntryCase cases[] = {
      {"0.\r", 0, 1},    // a point after a value below 1 beeps
      {".5\r", .5f, 0},  // a fraction is typed with a leading point
      {"7\b\r", 0, 0},   // Backspace discards the whole entry
      {"12\b3\r", 3, 0},
      {"1.2.5\r", 1.2f, 0},              // a second point after 1 or more is kept
      {"12..3\r", 12, 0},                // and the value is the leading number
      {"1a-\r", 1, 2},                   // letters and minus beep
      {"1234567890\r", 123456789.f, 1},  // nine characters at most
  };
  for (const EntryCase& c : cases) {
    problem.composition[1][1] = 99;
    h.terminal.reset_beeps();
    edit(c.keys);
    EXPECT_FLOAT_EQ(problem.composition[1][1], c.stored) << c.keys;
    EXPECT_EQ(h.terminal.beeps(), c.beeps) << c.keys;
  }
}

// The entry rules this grid shares with the database grid, with its own parameters: a
// refused point beeps, nine characters at most, Delete empties the entry as Backspace does.
TEST_F(GridFixture, EntryRulesAtTheirBoundaries) {
  const EntryCase cases[] = {
      {"1.5\r", 1.5f, 0},  // 1 is the smallest whole part that takes a point
      {"0.5\r", 5, 1},     // below 1 the point beeps and is dropped
      {"123456789.\r", 123456789.f, 1},
      {"7\1773\r", 3, 0},  // 7, Delete, 3
  };
  for (const EntryCase& c : cases) {
    h.terminal.reset_beeps();
    edit(c.keys);
    EXPECT_FLOAT_EQ(problem.composition[1][1], c.stored) << c.keys;
    EXPECT_EQ(h.terminal.beeps(), c.beeps) << c.keys;
  }
}

TEST_F(GridFixture, OtherFirstKeysBeepAndStartNoEntry) {
  edit("-a ");
  EXPECT_EQ(h.terminal.beeps(), 3);
  EXPECT_FLOAT_EQ(problem.composition[1][1], 1);
}

TEST_F(GridFixture, CellsStoreCostsRequirementsAndCompositions) {
  edit_with({kHome, kDown, ch('3'), ch('\r'), kUp, kHome, kRight, ch('7'), ch('\r')});
  EXPECT_FLOAT_EQ(problem.dm_cost[1], 3);
  EXPECT_FLOAT_EQ(problem.requirement[9], 7);       // Fibr, the last shown row
  EXPECT_FLOAT_EQ(problem.composition[9][1], 107);  // unchanged
}

TEST_F(GridFixture, CursorKeyDuringAnEntryMovesOnceAfterEnter) {
  edit_with({ch('5'), kRight, kRight, ch('\r')});
  EXPECT_FLOAT_EQ(problem.composition[1][1], 5);
  EXPECT_EQ(grid.cursor_column, 20);
  EXPECT_EQ(grid.line, 1);
}

TEST_F(GridFixture, DownFromTheLastRequirementGoesToTheLastCostCell) {
  edit_with({kHome, kRight, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown, kDown});
  EXPECT_EQ(grid.line, 10);  // DM cost
  EXPECT_EQ(grid.cursor_column, 50);
  EXPECT_EQ(h.terminal.beeps(), 1);
  EXPECT_EQ(screen().row(), 17);
}

TEST_F(GridFixture, RightFromTheLastCostCellTurnsThePageAndBeepsOnPageSix) {
  std::vector<Key> keys = {kHome, kDown};
  for (int i = 0; i < 30; ++i) keys.push_back(kRight);
  for (const Key& k : keys) h.terminal.press(k);
  h.terminal.type("\\");
  edit_problem(h.con, problem, grid);
  EXPECT_EQ(grid.page, 6);
  EXPECT_EQ(grid.cursor_column, 50);
  EXPECT_EQ(h.terminal.beeps(), 1);
  EXPECT_ROW(screen(), 6, 10, " 26 ");
}

TEST_F(GridFixture, LeftAtTheFirstCellBeepsAndFromPageTwoGoesToTheRequirement) {
  edit_with({kDown, kLeft});
  EXPECT_EQ(h.terminal.beeps(), 1);
  h.terminal.press(KeyCode::right, 6);
  h.terminal.press(KeyCode::left);
  h.terminal.type("\\");
  edit_problem(h.con, problem, grid);
  EXPECT_EQ(grid.page, 1);
  EXPECT_EQ(grid.cursor_column, 62);
  EXPECT_EQ(grid.line, 1);  // a new entry of the grid starts on the first cell
}

TEST_F(GridFixture, UpOnTheFirstRowBeepsAndHomeUpThereBeepsTwice) {
  edit_with({kUp, kHome, kUp});
  EXPECT_EQ(h.terminal.beeps(), 3);
  EXPECT_EQ(grid.line, 1);
}

TEST_F(GridFixture, HomeJumps) {
  edit_with({kHome, kRight, kHome, kRight, kHome, kLeft});
  // to the requirement cell, to page 2 column 10, back to page 1 column 10
  EXPECT_EQ(grid.page, 1);
  EXPECT_EQ(grid.cursor_column, 10);
  EXPECT_EQ(h.terminal.beeps(), 0);
  edit_with({kHome, kLeft});
  EXPECT_EQ(h.terminal.beeps(), 1);
  h.terminal.reset_beeps();
  edit_with({kHome, ext(KeyCode::f5)});
  EXPECT_EQ(h.terminal.beeps(), 1);
}

TEST_F(GridFixture, HomeHomeLeftGoesToTheFirstPage) {
  std::vector<Key> keys;
  for (int i = 0; i < 12; ++i) keys.push_back(kRight);  // page 3
  for (const Key& k : {kDown, kHome, kHome, kLeft}) keys.push_back(k);
  for (const Key& k : keys) h.terminal.press(k);
  h.terminal.type("\\");
  edit_problem(h.con, problem, grid);
  EXPECT_EQ(grid.page, 1);
  EXPECT_EQ(grid.cursor_column, 10);
  EXPECT_EQ(grid.line, 2);
}

TEST_F(GridFixture, LongJumpRightGoesToTheFirstColumnWithoutIngredient) {
  edit_with({kHome, kHome, kRight});
  EXPECT_EQ(grid.page, 2);
  EXPECT_EQ(grid.cursor_column, 30);
  EXPECT_EQ(screen().column(), 30);
  edit_with({kHome, kRight, ext(KeyCode::end), ch('x'), kRight});
  EXPECT_EQ(grid.cursor_column, 30);  // from the requirement cell: the search starts at 7
  edit_with({ext(KeyCode::end), ch('x'), ext(KeyCode::page_up)});
  EXPECT_EQ(grid.page, 1);
  EXPECT_EQ(grid.cursor_column, 10);
}

TEST(GridLongProblemTest, RowsBeyondSeventeenScrollUnderTheHeading) {
  std::vector<testing::Feed> feeds = seven_feeds();
  for (size_t i = 0; i < 7; ++i) feeds[i].restriction = i < 4 ? -500.f : 10.f;
  feeds.push_back(feeds[0]);
  feeds.back().name = "Feed8";
  feeds.back().restriction = -400;
  feeds.push_back(feeds[0]);
  feeds.back().name = "Feed9";
  feeds.back().restriction = 20;
  FormulationProblem problem = testing::load_problem(feeds, testing::ration_needs());
  ASSERT_EQ(problem.row_count, 20);
  Harness h;
  ProblemGrid grid;
  h.terminal.press(KeyCode::home);
  h.terminal.press(KeyCode::down);
  h.terminal.press(KeyCode::up);
  h.terminal.type("6\r\\");
  edit_problem(h.con, problem, grid);
  EXPECT_FLOAT_EQ(problem.composition[18][1], 6);  // the last shown row, "Feed"
  EXPECT_EQ(grid.first_shown_row, 4);
  const Screen& s = h.con.screen();
  EXPECT_ROW(s, 22, 1, problem.row_label[18]);
  EXPECT_ROW(s, 22, 10, "   6.0");
  EXPECT_ROW(s, 23, 1, "DM cost");
  EXPECT_ROW(s, 8, 1, problem.row_label[4]);
  EXPECT_ROW(s, 24, 1, " Metabolisable Energy");
  h.terminal.press(KeyCode::home);
  h.terminal.press(KeyCode::up);
  h.terminal.type("\\");
  edit_problem(h.con, problem, grid);  // a new entry starts at the top again
  EXPECT_EQ(grid.first_shown_row, 1);
  EXPECT_ROW(s, 8, 1, "Fat");
}

}  // namespace
}  // namespace mixmate::blend
