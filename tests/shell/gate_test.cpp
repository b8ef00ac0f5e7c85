// The start-up notice: the encoded lines, the banner and notice at their places and in their
// colours, the banner wait on the clock, and the key that hands over to the main menu.
#include "shell/gate.hpp"

#include <gtest/gtest.h>

#include <chrono>

#include "core/memory_files.hpp"
#include "shell/hand_over.hpp"
#include "support/harness.hpp"
#include "support/screen_expect.hpp"

namespace mixmate {
namespace {

using Clock = Terminal::Clock;
using std::chrono::milliseconds;
using std::chrono::seconds;

// Checks the start-up sequence on a scripted terminal whose clock moves only when it is set or
// slept on, so the banner's five seconds cost no real time. run_gate shows the banner, waits,
// shows the notice and, on a key, leaves by throwing HandOver. The drawing, decoding and waiting
// steps are also called singly, to look at the screen or the clock between them.
constexpr std::string_view kFirstLine =
    "  mixmate  -  least-cost feed formulation:  rations that meet the needs of beef";
constexpr std::string_view kSecondLine = "and dairy cattle";

// A moment of the test day: 2026-03-14 10:41 and the given seconds and milliseconds.
Clock::time_point at(int second, int ms = 0) {
  const auto minute = std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} +
                      std::chrono::hours{10} + std::chrono::minutes{41};
  // Seconds may exceed 59: at(62) is 10:42:02, which lets an end be written as the start plus 5.
  return std::chrono::time_point_cast<Clock::duration>(minute + seconds(second) + milliseconds(ms));
}

// Turns the exception that ends run_gate into a value to compare. A normal return gives a text
// that matches no expected target, and ScriptExhausted is not caught.
std::string target_after(Console& con) {
  try {
    shell::run_gate(con);
  } catch (const HandOver& hand_over) {
    return hand_over.target;
  }
  return "(no hand-over)";
}

TEST(GateTest, StoredNumbersDecodeToTheTwoLines) {
  // The size is asserted first because the substr calls below rely on it: 79 characters for the
  // first line and 16 for the second, with no separator between them.
  ASSERT_EQ(shell::encoded_lines().size(), 95u);
  const std::string text = shell::decode_lines(shell::encoded_lines());
  ASSERT_EQ(text.size(), 95u);
  EXPECT_EQ(text.substr(0, 79), kFirstLine);
  EXPECT_EQ(text.substr(79), kSecondLine);
  // the rule itself: position and offset both shift the code
  const int stored[] = {'A' - 1 - shell::kEncodingOffset, 'A' - 2 - shell::kEncodingOffset};
  EXPECT_EQ(shell::decode_lines(stored), "AA");
}

TEST(GateTest, BannerAndItsLinesStandInPlaceWithoutScrolling) {
  testing::Harness h;
  // The drawing functions are called without run_gate, so the test itself sets the colours that
  // the margins are expected to show.
  h.con.colours(Pair::normal);
  h.con.clear();
  shell::draw_banner(h.con);
  shell::draw_encoded_lines(h.con);
  const Screen& s = h.con.screen();
  EXPECT_TRUE(testing::row_is_blank(s, 1));
  EXPECT_ROW(s, 2, 1, "  ╔═══════");
  EXPECT_ROW(s, 2, 75, "╗");
  EXPECT_ROW(s, 4, 3, "║       ▄     ▄▄▄▄▄  ▄▄  ▄▄▄▄▄ ▄▄▄▄▄      ▄▄▄▄▄ ▄▄▄▄▄ ▄▄▄▄▄ ▄▄▄▄▄       ║");
  EXPECT_ROW(s, 13, 3, "║                        █     █▄▄▄▄ █▄▄▄▄ █▄▄▄▀                        ║");
  EXPECT_ROW(s, 19, 3, "║     █     █▄▄▄█ █  ▐▌ █    █ █▄▄▄█ █▄▄▄▄▐▌  ▐▌  █   █ █▄▄▄█ █  ▐█     ║");
  EXPECT_ROW(s, 21, 3, "╚═══════════════════════════════════════════════════════════════════════╝");
  for (int row = 2; row <= 21; ++row) {
    // The box takes columns 3 to 75, leaving 2 columns on its left and 5 on its right in the
    // normal colours.
    EXPECT_COLOURS(s, row, 3, 73, 15, 2);
    EXPECT_COLOURS(s, row, 1, 2, 11, 1);
    EXPECT_COLOURS(s, row, 76, 5, 11, 1);
  }
  EXPECT_TRUE(testing::row_is_blank(s, 22));
  EXPECT_ROW(s, 23, 1, std::string(kFirstLine) + " ");
  EXPECT_ROW(s, 24, 1, "          " + std::string(kSecondLine) + " ");
  EXPECT_COLOURS(s, 23, 1, 80, 11, 1);
  EXPECT_COLOURS(s, 24, 1, 80, 11, 1);
  // Ten blanks and sixteen letters end in column 26, so the cursor waits in column 27 of row 24
  // and nothing has pushed the picture up.
  EXPECT_EQ(s.row(), 24);
  EXPECT_EQ(s.next_column(), 27);
}

TEST(GateTest, NoticeRowsStandInPlaceAndInTheirColours) {
  testing::Harness h;
  h.terminal.type("x");
  ASSERT_EQ(target_after(h.con), "hub");
  const Screen& s = h.terminal.last_frame();
  EXPECT_ROW(s, 1, 17, "╔════════════════════════════════════════════╗");
  EXPECT_ROW(s, 2, 17, "║ IMPORTANT - READ BEFORE PROCEEDING FURTHER ║");
  EXPECT_ROW(s, 3, 17, "╚════════════════════════════════════════════╝");
  for (int row = 1; row <= 3; ++row) {
    EXPECT_COLOURS(s, row, 17, 46, 15, 4);
    EXPECT_COLOURS(s, row, 1, 16, 11, 1);
  }
  EXPECT_ROW(s, 4, 1,
             "  This group of  computer programs is intended as  a management tool in the ");
  EXPECT_ROW(s, 6, 1,
             "  the selecting of feedstuffs to be used.       Liability in the use of the ");
  EXPECT_ROW(s, 9, 1,
             "  The information supplied on the initial copy of the  'MATRIX' file is for");
  EXPECT_ROW(s, 13, 1,
             "  as dollars per kg or ton of 'fresh weight' (i.e. on an 'as fed' basis). ");
  EXPECT_ROW(s, 15, 1, "  Contact addresses: ");
  for (int row : {7, 8, 14, 16, 20, 24}) EXPECT_TRUE(testing::row_is_blank(s, row)) << row;
  // Rows 18, 19, 22 and 23 are only required to hold something, so their wording can change
  // without touching this test.
  for (int row : {17, 18, 19, 21, 22, 23}) EXPECT_FALSE(testing::row_is_blank(s, row)) << row;
  EXPECT_ROW(s, 17, 1,
             "  Liability for the programs and for the diets formulated with them rests with");
  EXPECT_ROW(s, 21, 1, "  mixmate 1.0.0  -  least-cost feed formulation for cattle.");
  for (int row = 4; row <= 24; ++row) EXPECT_COLOURS(s, row, 1, 80, 11, 1);
  // The label is 27 wide with its blanks; 25 columns before it and 28 after it make up the 80.
  EXPECT_ROW(s, 25, 1, std::string(25, ' ') + " Press any Key to Continue " + std::string(28, ' '));
  EXPECT_COLOURS(s, 25, 26, 27, 15, 4);
  EXPECT_COLOURS(s, 25, 53, 28, 11, 1);
  EXPECT_FALSE(s.cursor_visible());
}

TEST(GateTest, BannerWaitEndsFiveSecondsOnInTheSecondsField) {
  struct Case {
    int second, ms;
    Clock::time_point end;
  } cases[] = {
      {57, 0, at(62)},    // across the minute: ends at second 2 of the next minute
      {57, 600, at(62)},  // the seconds field counts, not the milliseconds
      {55, 0, at(60)},    // exactly at the change of minute
      {30, 250, at(35)}, {0, 999, at(5)},
  };
  for (const Case& c : cases) {
    testing::Harness h;
    h.terminal.set_now(at(c.second, c.ms));
    shell::banner_wait(h.con);
    // The end must be met exactly. From 57.600 the wait lasts only 4.4 seconds, and from 0.999
    // just over 4, because the fraction of the starting second is dropped.
    EXPECT_EQ(h.terminal.now(), c.end) << "start at second " << c.second << "." << c.ms;
    EXPECT_GE(h.terminal.frames(), 1) << "the banner is shown before the wait";
  }
}

// A clock that someone sets back an hour during the first sleep of the banner.
class ClockSetBack : public ScriptedTerminal {
 public:
  // The total is counted from the requested sleeps, since the clock is no measure once it has
  // jumped. The jump happens once, so later sleeps move time forward as usual.
  void sleep(int ms) override {
    slept += ms;
    if (!set_back) set_now(now() - std::chrono::hours(1));
    set_back = true;
    ScriptedTerminal::sleep(ms);
  }
  bool set_back = false;
  int slept = 0;
};

TEST(GateTest, ClockSetBackDuringTheBannerCannotHoldIt) {
  // Harness brings its own terminal, so the console is put together by hand here, each part after
  // those it is built from.
  ClockSetBack terminal;
  CapturedPrinter paper;
  Printer printer{paper};
  MemoryFiles files;
  Console con{terminal, printer, files};
  shell::banner_wait(con);
  // Going by the clock alone, the end would now be more than an hour away; the sleeps must add up
  // to five seconds and no more.
  EXPECT_EQ(terminal.slept, 5000);
}

TEST(GateTest, KeyTypedDuringTheBannerAnswersTheNotice) {
  testing::Harness h;
  h.terminal.set_now(at(57));
  // The key is already waiting when the banner appears, and it must neither shorten the wait nor
  // get lost.
  h.terminal.type_ahead("q");
  EXPECT_EQ(target_after(h.con), "hub");
  // No key left over means that the notice took the one typed early and asked for no second.
  EXPECT_EQ(h.terminal.keys_left(), 0u);
  EXPECT_EQ(h.terminal.now(), at(62)) << "the banner still stays for its time";
  EXPECT_ROW(h.terminal.last_frame(), 2, 17, "║ IMPORTANT - READ BEFORE PROCEEDING FURTHER ║");
}

TEST(GateTest, AnyKeyOnTheNoticeHandsOverToTheMenu) {
  // Enter, escape and the blank stand beside a plain letter, and two keys without a character show
  // that extended codes count too.
  const Key keys[] = {Key::character('x'),          Key::character(keys::enter),
                      Key::character(keys::escape), Key::character(' '),
                      Key::extended(KeyCode::f1),   Key::extended(KeyCode::down)};
  for (const Key& key : keys) {
    testing::Harness h;
    h.terminal.press(key);
    EXPECT_EQ(target_after(h.con), "hub")
        << "key code " << static_cast<int>(key.code) << ", character " << static_cast<int>(key.ch);
  }
}

TEST(GateTest, NoticeWaitsForAKey) {
  testing::Harness h;
  // With no key scripted, running out of script is the sign that the gate was waiting and had not
  // handed over by itself.
  EXPECT_THROW(shell::run_gate(h.con), ScriptExhausted);
  EXPECT_ROW(h.terminal.last_frame(), 25, 26, " Press any Key to Continue ");
}

}  // namespace
}  // namespace mixmate
