// The main menu: every text at its place in its colours, and the key rule.
#include "shell/hub.hpp"

#include <gtest/gtest.h>

#include "shell/hand_over.hpp"
#include "support/harness.hpp"
#include "support/screen_expect.hpp"

namespace mixmate {
namespace {

// Feeds scripted keys to run_hub, which draws the main menu and ends by throwing HandOver with the
// name of the next program. The helper turns that exception into a string, while a normal return
// yields a text that no test expects. Since a valid choice is needed to end the loop, each script
// finishes with one.
std::string target_after(testing::Harness& h) {
  try {
    shell::run_hub(h.con);
  } catch (const HandOver& hand_over) {
    return hand_over.target;
  }
  return "(no hand-over)";
}

TEST(HubTest, DrawsTheMenuScreen) {
  testing::Harness h;
  h.terminal.type("4");
  // The target does not matter here; the call is made for the frame it leaves behind.
  target_after(h);
  const Screen& s = h.terminal.last_frame();
  // The golden file covers the whole screen, and the rows below name the details that a mismatch
  // would otherwise leave to be searched for.
  EXPECT_GOLDEN(s, "hub_menu");
  EXPECT_ROW(s, 4, 24, "║ LEAST COST FEED FORMULATION ║");
  EXPECT_COLOURS(s, 3, 24, 31, 15, 14);
  EXPECT_ROW(s, 11, 32, "║  MAIN MENU  ║");
  EXPECT_ROW(s, 17, 21, "│ (1)  ENTER AND SELECT INGREDIENTS │");
  EXPECT_COLOURS(s, 17, 21, 37, 14, 5);
  EXPECT_ROW(s, 21, 21, "└──────────────────────");
  EXPECT_ROW(s, 21, 44, " Enter Choice ");
  EXPECT_COLOURS(s, 21, 44, 14, 15, 4);
  EXPECT_COLOURS(s, 1, 1, 80, 11, 1);
  EXPECT_FALSE(s.cursor_visible());
}

TEST(HubTest, EachChoiceHandsOverToItsProgram) {
  struct Case {
    const char* key;
    const char* target;
  } cases[] = {{"1", "larder"}, {"2", "gauge"}, {"3", "blend"}, {"4", ""}};
  for (const Case& c : cases) {
    testing::Harness h;
    h.terminal.type(c.key);
    EXPECT_EQ(target_after(h), c.target) << c.key;
  }
}

TEST(HubTest, OtherKeysLeaveTheScreenUnchanged) {
  testing::Harness h;
  // 0 and 5 lie just outside the choices 1 to 4; the 2 typed last must still be the first key to
  // act.
  h.terminal.type("05x\r\x1b");
  for (KeyCode code : {KeyCode::up, KeyCode::f5, KeyCode::home}) h.terminal.press(code);
  h.terminal.type("2");
  EXPECT_EQ(target_after(h), "gauge");
  EXPECT_GOLDEN(h.terminal.last_frame(), "hub_menu");
  EXPECT_EQ(h.terminal.beeps(), 0);
}

}  // namespace
}  // namespace mixmate
