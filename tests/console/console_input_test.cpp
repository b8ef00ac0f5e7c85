// Typed entry, the choice menu, both yes/no forms and the continue wait, on a scripted terminal.
#include <gtest/gtest.h>

#include "support/harness.hpp"
#include "support/screen_expect.hpp"

namespace mixmate {
namespace {

using testing::Harness;

// Each test builds a Harness, queues keys on its scripted terminal and then calls one console
// input routine, so the keys must be queued before the call that reads them. Results are checked
// through the returned value, the text and colours left on the screen, and the terminal's counts
// of beeps and unread keys. Reading past the end of the script throws, so a routine that waits for
// one key too many fails its test instead of hanging.
TEST(TypedEntryTest, EmptyAnswerGivesZero) {
  Harness h;
  h.terminal.type("\r");
  EXPECT_EQ(h.con.input_number("Weight"), 0);
  EXPECT_ROW(h.con.screen(), 1, 1, "Weight? ");
  EXPECT_EQ(h.con.screen().row(), 2);
}

TEST(TypedEntryTest, NotOneNumberRedoesFromStart) {
  struct Case {
    const char* answer;
  } cases[] = {{"abc"}, {"12,5"}, {"1 2"}};
  for (const Case& c : cases) {
    Harness h;
    // The second answer has a blank on each side: they do not spoil the number, but they are
    // echoed, hence the two blanks before 42 in row 3.
    h.terminal.type(std::string(c.answer) + "\r 42 \r");
    EXPECT_EQ(h.con.input_number(" How much"), 42) << c.answer;
    EXPECT_ROW(h.con.screen(), 1, 1, std::string(" How much? ") + c.answer);
    EXPECT_ROW(h.con.screen(), 2, 1, "?Redo from start");
    EXPECT_ROW(h.con.screen(), 3, 1, " How much?  42 ");
  }
}

TEST(TypedEntryTest, BackspaceRemovesTheLastCharacter) {
  Harness h;
  h.terminal.type("15");
  h.terminal.type("\x7f");
  // DEL has already taken the 5 from 15, and this BS takes the 1, so only the 9 is left to be
  // read.
  h.terminal.type("\b9\r");
  EXPECT_EQ(h.con.input_number("", Prompt::alone), 9);
  EXPECT_ROW(h.con.screen(), 1, 1, "9 ");
}

TEST(TypedEntryTest, CursorKeysAndControlCharactersAreNotTyped) {
  Harness h;
  h.terminal.press(KeyCode::left);
  h.terminal.type("a\tb\r");
  EXPECT_EQ(h.con.input_text("", Prompt::alone), "ab");
}

TEST(TypedEntryTest, TextFieldStopsAtTheFirstCommaAndDropsLeadingBlanks) {
  Harness h;
  h.terminal.type("   herd, two\r");
  EXPECT_EQ(h.con.input_text("Name", Prompt::alone), "herd");
  // Only the returned value is trimmed and cut. The row keeps the answer as typed, and
  // Prompt::alone adds no question mark.
  EXPECT_ROW(h.con.screen(), 1, 1, "Name   herd, two");
}

TEST(TypedEntryTest, EntryIsLimitedToALine) {
  Harness h;
  h.terminal.type(std::string(300, 'a') + "\r");
  EXPECT_EQ(h.con.input_text("", Prompt::alone).size(), Console::kMaxEntryLength);
}

TEST(TypedEntryTest, ShowsTheCursorWhileTyping) {
  Harness h;
  h.con.cursor(false);
  h.terminal.type("1\r");
  h.con.input_number();
  EXPECT_TRUE(h.terminal.last_frame().cursor_visible());
  EXPECT_FALSE(h.con.screen().cursor_visible());
}

TEST(ChoiceTest, IgnoresKeysOutsideTheRange) {
  Harness h;
  h.terminal.type("04x");
  h.terminal.press(KeyCode::up);
  // Enter is no default here: 0 and 4 lie outside 1 to 3, and like x, Up and Enter they are passed
  // over without a beep until the 2.
  h.terminal.type("\r2");
  EXPECT_EQ(h.con.choice(3), 2);
  EXPECT_EQ(h.terminal.keys_left(), 0u);
  EXPECT_EQ(h.terminal.beeps(), 0);
}

TEST(YesNoTest, FirstFormIgnoresOtherKeys) {
  Harness h;
  h.terminal.type("xq1y");
  EXPECT_TRUE(h.con.yes_no());
  h.terminal.type("N");
  EXPECT_FALSE(h.con.yes_no());
}

TEST(YesNoTest, SecondFormTakesSmallLettersAndBlinksOnOtherKeys) {
  Harness h;
  h.con.colour(15, 1);
  h.terminal.type("y");
  EXPECT_TRUE(h.con.yes_no_second_form());
  EXPECT_ROW(h.con.screen(), 23, 40, "Type Y(es) or N(o)");
  EXPECT_COLOURS(h.con.screen(), 23, 40, 18, 15, 4);

  h.terminal.type("xn");
  EXPECT_FALSE(h.con.yes_no_second_form());
  EXPECT_ROW(h.con.screen(), 23, 40, "Please answer Y(es) or N(o)");
  // 31 is the 15 of the first prompt plus 16 for blinking, over the 27 cells of the longer text.
  EXPECT_COLOURS(h.con.screen(), 23, 40, 27, 31, 4);
  EXPECT_EQ(h.con.screen().foreground(), 11);
}

TEST(ContinueWaitTest, PrintsTheLabelInLabelColoursAndTakesAnyKey) {
  Harness h;
  h.con.locate(22, 40);
  h.terminal.press(KeyCode::f3);
  h.con.continue_wait("Press any key to continue");
  EXPECT_ROW(h.con.screen(), 22, 40, "Press any key to continue");
  EXPECT_COLOURS(h.con.screen(), 22, 40, 25, 15, 4);
  EXPECT_EQ(h.con.screen().background(), 1);
}

TEST(WaitTest, ScriptRunningDryFailsInsteadOfHanging) {
  Harness h;
  EXPECT_THROW(h.con.read_key(), ScriptExhausted);
}

TEST(WaitTest, PauseAndBeepsUseTheVirtualClock) {
  Harness h;
  const auto before = h.con.now();
  h.con.pause();
  h.con.beep(2);
  EXPECT_EQ(h.terminal.beeps(), 2);
  EXPECT_GE(h.con.now() - before, std::chrono::milliseconds(Console::kPauseMs));
}

TEST(TypeAheadTest, DiscardDropsOnlyKeysAlreadyTyped) {
  Harness h;
  h.terminal.type_ahead("abc");
  // Unlike the type_ahead keys, this blank counts as pressed later, so it must survive the
  // discard.
  h.terminal.type(" ");
  h.con.discard_typeahead();
  EXPECT_EQ(h.con.read_key(), Key::character(' '));
}

}  // namespace
}  // namespace mixmate
