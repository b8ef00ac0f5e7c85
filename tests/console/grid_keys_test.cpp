// The grid key loop: arrows act at once while waiting, are held once each during an entry
// and come through as keys during a jump.
#include "console/grid_keys.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "support/harness.hpp"

namespace mixmate {
namespace {

TEST(GridKeysTest, ArrowsActAtOnceWhileWaiting) {
  testing::Harness h;
  GridKeys keys(h.con);
  std::vector<KeyCode> moves;
  h.terminal.press(KeyCode::down);
  h.terminal.press(KeyCode::right);
  h.terminal.type("7");
  EXPECT_EQ(keys.wait([&](KeyCode k) { moves.push_back(k); }), Key::character('7'));
  EXPECT_EQ(moves, (std::vector<KeyCode>{KeyCode::down, KeyCode::right}));
}

TEST(GridKeysTest, ArrowsDuringAnEntryAreHeldOnceEachUntilTheNextWait) {
  testing::Harness h;
  GridKeys keys(h.con);
  h.terminal.press(KeyCode::down);
  h.terminal.press(KeyCode::down);
  h.terminal.press(KeyCode::left);
  h.terminal.type("\r\\");
  EXPECT_EQ(keys.entry_key(), Key::character('\r'));
  std::vector<KeyCode> moves;
  EXPECT_EQ(keys.wait([&](KeyCode k) { moves.push_back(k); }), Key::character('\\'));
  EXPECT_EQ(moves, (std::vector<KeyCode>{KeyCode::left, KeyCode::down}));
}

TEST(GridKeysTest, JumpsReadArrowsAsKeys) {
  testing::Harness h;
  GridKeys keys(h.con);
  h.terminal.press(KeyCode::right);
  EXPECT_EQ(keys.jump_key(), Key::extended(KeyCode::right));
}

}  // namespace
}  // namespace mixmate
