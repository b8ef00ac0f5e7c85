// The paged grid's shared rules, each case run over the shapes and entry rules of the
// database grid, the chosen-ingredients grid and the problem grid: page arithmetic, moves
// along a line, the free-column search, the point rule and the entry keys, the jump
// sequences and the key loop.
#include "console/paged_grid.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/harness.hpp"

namespace mixmate {
namespace {

// Runs tables of cases through the functions that work out pages, moves and entry keys, then
// drives the key loops from a scripted terminal. A spot is a page and a cursor column: ordinary
// cells stand 10 columns apart starting at column 10, and a shape may add one extra cell after
// them. The moves return an empty optional when refused. The reading functions take their keys
// through GridKeys and report through callbacks, which the tests record in vectors, so the order
// of calls is checked as well.
constexpr PagedGridShape kDatabase{98, 7};
constexpr PagedGridShape kChosen{30, 6};
constexpr PagedGridShape kProblem{30, 5, 62};  // the requirement cell after each page

// The entry table below shows what these rules change. The problem grid stops at nine characters,
// erases on code 127 and beeps at a refused point; the database grid has no length limit, beeps at
// 127 and silently ignores the point.
constexpr ValueEntryRules kDatabaseEntry{kNoLengthLimit, false, false};
constexpr ValueEntryRules kProblemEntry{9, true, true};

TEST(PagedGridTest, PageArithmetic) {
  struct Case {
    PagedGridShape shape;
    int pages, column, page, cursor_column;
  };
  // Worked example: with 6 a page, column 13 has 12 columns before it, which fill two pages, so it
  // is the first cell of page 3, at cursor column 10. With 5 a page, column 8 is the third cell of
  // page 2, at cursor column 30.
  const Case cases[] = {
      {kDatabase, 14, 1, 1, 10},   {kDatabase, 14, 7, 1, 70}, {kDatabase, 14, 8, 2, 10},
      {kDatabase, 14, 98, 14, 70}, {kChosen, 5, 6, 1, 60},    {kChosen, 5, 13, 3, 10},
      {kChosen, 5, 30, 5, 60},     {kProblem, 6, 5, 1, 50},   {kProblem, 6, 8, 2, 30},
      {kProblem, 6, 30, 6, 50},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.shape.per_page << " a page, column " << c.column);
    EXPECT_EQ(c.shape.pages(), c.pages);
    EXPECT_EQ(spot_of(c.shape, c.column), (GridSpot{c.page, c.cursor_column}));
    // Turns the spot back into its column, so the two conversions must stay exact inverses;
    // changing the cell spacing in only one of them fails here.
    EXPECT_EQ(c.shape.column_under(c.page, c.cursor_column), c.column);
    EXPECT_EQ(c.shape.first_on_page(c.page), (c.page - 1) * c.shape.per_page + 1);
  }
}

enum class Move { step_left, step_right, home_left, home_right };

// Lets a table row name its move. home_left needs neither shape nor extra, since its target is
// column 10 in every grid: on the same page, or on the page before if the cursor already stands
// there.
std::optional<GridSpot> move(Move m, const PagedGridShape& shape, GridSpot at, bool extra) {
  switch (m) {
    case Move::step_left:
      return step_left(shape, at, extra);
    case Move::step_right:
      return step_right(shape, at, extra);
    case Move::home_left:
      return home_left(at);
    case Move::home_right:
      return home_right(shape, at, extra);
  }
  // Each enumerator returns above; this gives the function a result for a value outside the
  // enumeration.
  return std::nullopt;
}

TEST(PagedGridTest, MovesAlongALine) {
  const std::optional<GridSpot> refused;
  struct Case {
    const char* what;
    PagedGridShape shape;
    Move move;
    GridSpot at;
    // Whether the extra cell at the end of a page can be reached on this line. From page 2, column
    // 10 of the problem grid, a step left lands on page 1 at column 62 when it is true and at
    // column 50 when it is false.
    bool extra;
    std::optional<GridSpot> to;
  };
  // Refusal depends on the page count as well as the cell. Thirty columns at 6 a page make 5
  // pages, so a step right from column 60 leads on from page 1 but is refused on page 5. With the
  // extra cell, page 6 of the problem grid still allows a step from 50 to 62 and refuses only the
  // next one.
  const Case cases[] = {
      {"left within the page", kDatabase, Move::step_left, {3, 40}, false, GridSpot{3, 30}},
      {"left on page 1 refused", kDatabase, Move::step_left, {1, 10}, false, refused},
      {"left to the previous page's last cell",
       kDatabase,
       Move::step_left,
       {2, 10},
       false,
       GridSpot{1, 70}},
      {"left from the requirement cell", kProblem, Move::step_left, {2, 62}, true, GridSpot{2, 50}},
      {"left onto the previous requirement cell",
       kProblem,
       Move::step_left,
       {2, 10},
       true,
       GridSpot{1, 62}},
      {"left onto the previous DM cost cell",
       kProblem,
       Move::step_left,
       {2, 10},
       false,
       GridSpot{1, 50}},
      {"right within the page", kChosen, Move::step_right, {1, 50}, false, GridSpot{1, 60}},
      {"right to the next page", kChosen, Move::step_right, {1, 60}, false, GridSpot{2, 10}},
      {"right on the last page refused", kChosen, Move::step_right, {5, 60}, false, refused},
      {"right onto the requirement cell",
       kProblem,
       Move::step_right,
       {6, 50},
       true,
       GridSpot{6, 62}},
      {"right from the requirement cell",
       kProblem,
       Move::step_right,
       {1, 62},
       true,
       GridSpot{2, 10}},
      {"right from the last DM cost cell",
       kProblem,
       Move::step_right,
       {1, 50},
       false,
       GridSpot{2, 10}},
      {"right on page 6's requirement refused", kProblem, Move::step_right, {6, 62}, true, refused},
      {"home left to the first cell", kProblem, Move::home_left, {3, 62}, true, GridSpot{3, 10}},
      {"home left to the previous page",
       kDatabase,
       Move::home_left,
       {3, 10},
       false,
       GridSpot{2, 10}},
      {"home left on page 1 refused", kChosen, Move::home_left, {1, 10}, false, refused},
      {"home right to the last cell", kDatabase, Move::home_right, {1, 20}, false, GridSpot{1, 70}},
      {"home right to the requirement cell",
       kProblem,
       Move::home_right,
       {1, 20},
       true,
       GridSpot{1, 62}},
      {"home right to the last DM cost cell",
       kProblem,
       Move::home_right,
       {1, 20},
       false,
       GridSpot{1, 50}},
      {"home right to the next page", kDatabase, Move::home_right, {1, 70}, false, GridSpot{2, 10}},
      {"home right on the last page refused",
       kDatabase,
       Move::home_right,
       {14, 70},
       false,
       refused},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(move(c.move, c.shape, c.at, c.extra), c.to) << c.what;
  }
}

TEST(PagedGridTest, FreeColumnSearchStopsAtTheLastColumn) {
  // Builds the test for a free column: with last_named 7, columns 1 to 7 are taken and 8 is free.
  // The inner lambda copies last_named, because it is used after this call has returned.
  const auto named_up_to = [](int last_named) {
    return [last_named](int column) { return column > last_named; };
  };
  struct Case {
    PagedGridShape shape;
    int after, last_named, found;
  };
  // The search begins one past the given column, so after 8 it finds 9 although 8 is free too.
  // With nothing free up to the end it still gives the last column, as 30 does with all 30 named,
  // so a result equal to the last column does not prove that the column is free.
  const Case cases[] = {
      {kProblem, 1, 7, 8},    {kProblem, 8, 7, 9},    {kProblem, 3, 30, 30},
      {kProblem, 29, 29, 30}, {kChosen, 30, 0, 30},   {kDatabase, 1, 40, 41},
      {kDatabase, 1, 98, 98}, {kDatabase, 96, 0, 97}, {kDatabase, 97, 0, 98},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(first_free_after(c.shape, c.after, named_up_to(c.last_named)), c.found)
        << "after " << c.after << ", named up to " << c.last_named;
  }
}

TEST(PagedGridTest, ValueParseAndPointRule) {
  struct Case {
    const char* text;
    float value;
    bool takes_point;
  };
  // The point is taken only once the text reads as 1 or more, so "01" accepts it and ".5" does
  // not. Reading stops at a second point, which makes "12.." equal 12. 99999999 is expected as 1e8
  // because single-precision values of that size lie 8 apart.
  const Case cases[] = {
      {"", 0, false},      {".", 0, false},       {"0", 0, false},          {"00", 0, false},
      {".5", .5f, false},  {"1", 1, true},        {"01", 1, true},          {"12", 12, true},
      {"1.", 1, true},     {"12.5", 12.5f, true}, {"99999999", 1e8f, true}, {"12..", 12, true},
      {".5.", .5f, false},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(entry_value(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(takes_point(c.text), c.takes_point) << '"' << c.text << '"';
  }
}

TEST(PagedGridTest, EntryKeysUnderBothRules) {
  using A = EntryAction;
  const Key point = Key::character('.');
  // Made by hand to reach the entry rules as code 127; the key decoder would have turned that byte
  // into the backspace key.
  const Key del = Key::character(127);
  struct Case {
    const char* text;
    Key key;
    EntryAction database, problem;
  };
  // In the long rows, 38 nines make about 1e38, below the single-precision limit of about 3.4e38.
  // One more digit would make about 1e39 and beeps, while the same digit after a point hardly
  // changes the value and is appended. The limit therefore applies to the text with the new key
  // added, not to the text so far.
  const Case cases[] = {
      {"1", Key::character(keys::enter), A::finish, A::finish},
      {"12", Key::character(keys::backspace), A::erase, A::erase},
      {"12", del, A::beep, A::erase},
      {"1", point, A::append, A::append},
      {"0", point, A::ignore, A::beep},
      {"", point, A::ignore, A::beep},
      {"1.5", point, A::append, A::append},  // a second point after 1 or more is kept
      {".5", point, A::ignore, A::beep},
      {"1", Key::character('7'), A::append, A::append},
      {"1", Key::character('-'), A::beep, A::beep},
      {"1", Key::character('x'), A::beep, A::beep},
      {"1", Key::extended(KeyCode::f1), A::beep, A::beep},
      {"1234567", Key::character('8'), A::append, A::append},
      {"12345678", Key::character('9'), A::append, A::append},
      {"123456789", Key::character('0'), A::append, A::beep},  // the problem grid's nine
      {"123456789", point, A::append, A::beep},
      // the database grid has no length limit, only the largest single-precision value
      {"99999999999999999999999999999999999", Key::character('9'), A::append, A::beep},
      {"99999999999999999999999999999999999999", Key::character('9'), A::beep, A::beep},
      {"99999999999999999999999999999999999999.", Key::character('9'), A::append, A::beep},
  };
  for (const Case& c : cases) {
    // The casts print the codes as numbers, since Enter or code 127 sent raw would be unreadable
    // in a failure message.
    SCOPED_TRACE(::testing::Message() << '"' << c.text << "\" then code " << int(c.key.code)
                                      << " character " << int(c.key.ch));
    EXPECT_EQ(value_entry_action(kDatabaseEntry, c.text, c.key), c.database);
    EXPECT_EQ(value_entry_action(kProblemEntry, c.text, c.key), c.problem);
  }
  // No rules are passed here, so a point may start a value in both grids, even though a point
  // typed into an already open, empty entry is refused by both.
  EXPECT_TRUE(starts_value(point));
  EXPECT_TRUE(starts_value(Key::character('0')));
  EXPECT_FALSE(starts_value(Key::character('-')));
}

TEST(PagedGridTest, EntryShowsEachKeyItActsOnAndHoldsArrows) {
  testing::Harness h;
  GridKeys keys(h.con);
  std::vector<std::string> shown;
  int erased = 0;
  const ValueEntryView view{[&](const std::string& text) { shown.push_back(text); },
                            [&] { ++erased; }};
  h.terminal.type("1.");
  h.terminal.press(KeyCode::down);
  // The x changes nothing, yet the same "01." is shown again. The backspace clears the whole entry
  // and not just its last character, from "01.." to "", so the 5 then stands alone and is the text
  // returned.
  h.terminal.type("x.\b5\r");
  EXPECT_EQ(read_value_entry(h.con, keys, kDatabaseEntry, view, "0"), "5");
  // 01 reads as 1 and takes the point, and a second one; x beeps
  EXPECT_EQ(shown, (std::vector<std::string>{"01", "01.", "01.", "01..", "", "5"}));
  EXPECT_EQ(erased, 1);
  EXPECT_EQ(h.terminal.beeps(), 1);  // the x
  std::vector<KeyCode> held;
  // wait returns only on a key that is no arrow, so it needs this one; the Down pressed during the
  // entry is delivered before it.
  h.terminal.type("\\");
  keys.wait([&](KeyCode arrow) { held.push_back(arrow); });
  EXPECT_EQ(held, std::vector<KeyCode>{KeyCode::down});
}

// Covers the keys the tests expect to be handed on. A different one is recorded as "other", so it
// shows up in the compared list instead of being lost.
std::string name_of(KeyCode code) {
  switch (code) {
    case KeyCode::up:
      return "Up";
    case KeyCode::down:
      return "Down";
    case KeyCode::left:
      return "Left";
    case KeyCode::right:
      return "Right";
    case KeyCode::end:
      return "End";
    default:
      return "other";
  }
}

// Records which jump ran.
struct JumpLog {
  std::vector<std::string> runs;
  // The callbacks hold a pointer to this log, so it must stay in place and outlive the GridJumps
  // it returns.
  GridJumps jumps() {
    return {[this](KeyCode arrow) { runs.push_back("home " + name_of(arrow)); },
            [this] { runs.push_back("far left"); }, [this] { runs.push_back("far right"); }};
  }
};

TEST(PagedGridTest, JumpSequences) {
  struct Case {
    const char* what;
    KeyCode first;
    std::vector<Key> then;
    std::vector<std::string> runs;
    int beeps;
  };
  const Key up = Key::extended(KeyCode::up), left = Key::extended(KeyCode::left),
            right = Key::extended(KeyCode::right), home = Key::extended(KeyCode::home),
            f1 = Key::extended(KeyCode::f1), letter = Key::character('a');
  // Home and an arrow run that home jump; a second Home turns the sequence into a far-left one,
  // which F5 starts directly. Letters are skipped while an arrow is awaited. An extended key that
  // does not fit ends the sequence, and in these cases only F1 after a single Home beeps.
  const Case cases[] = {
      {"Home Up", KeyCode::home, {up}, {"home Up"}, 0},
      {"Home ignores ordinary keys", KeyCode::home, {letter, right}, {"home Right"}, 0},
      {"Home F1 beeps", KeyCode::home, {f1}, {}, 1},
      {"Home Home Left", KeyCode::home, {home, left}, {"far left"}, 0},
      {"Home Home Home does nothing", KeyCode::home, {home, home}, {}, 0},
      {"End Right", KeyCode::end, {letter, right}, {"far right"}, 0},
      {"F5 Left", KeyCode::f5, {left}, {"far left"}, 0},
      {"End Up does nothing", KeyCode::end, {up}, {}, 0},
  };
  for (const Case& c : cases) {
    testing::Harness h;
    GridKeys keys(h.con);
    JumpLog log;
    // Only the later keys are scripted, because run_jump is given the first one as already read.
    // If it asked for one key more than listed, the script would run dry and throw.
    for (const Key& key : c.then) h.terminal.press(key);
    run_jump(h.con, keys, c.first, log.jumps());
    EXPECT_EQ(log.runs, c.runs) << c.what;
    EXPECT_EQ(h.terminal.beeps(), c.beeps) << c.what;
  }
}

TEST(PagedGridTest, KeyLoopHandsKeysOnUntilBackslash) {
  testing::Harness h;
  GridKeys keys(h.con);
  std::vector<std::string> handled;
  // The three handlers take arrows, the first key of a jump and other keys, in that order. End
  // reaches the second one unresolved: the loop itself does not read the rest of the jump here.
  const GridKeyHandlers handlers{
      [&](KeyCode arrow) { handled.push_back(name_of(arrow)); },
      [&](KeyCode first) { handled.push_back("jump " + name_of(first)); },
      [&](const Key& key) { handled.push_back(std::string(1, key.ch)); },
  };
  h.terminal.press(KeyCode::down);
  h.terminal.press(KeyCode::end);
  h.terminal.type("7\\8");
  h.con.cursor_shape(Cursor::tall_block);
  run_grid_keys(h.con, keys, handlers);
  EXPECT_EQ(handled, (std::vector<std::string>{"Down", "jump End", "7"}));
  EXPECT_EQ(h.con.screen().cursor_shape().start, 7);
  EXPECT_EQ(h.con.read_key(), Key::character('8')) << "keys after \\ stay unread";
}

}  // namespace
}  // namespace mixmate
