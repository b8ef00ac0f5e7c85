// The paged grid's key loop and jump sequences.
#include "console/console.hpp"
#include "console/paged_grid.hpp"

namespace mixmate {

namespace {

// The far jumps: the next extended key decides.
void far_jump(GridKeys& keys, const GridJumps& jumps) {
  // One extended key settles the jump; any but Left or Right is used up in silence.
  const KeyCode key = next_extended_key(keys);
  if (key == KeyCode::left) jumps.far_left();
  if (key == KeyCode::right) jumps.far_right();
}

// Home, then a second extended key.
void home_jump(Console& con, GridKeys& keys, const GridJumps& jumps) {
  // After Home, Home the far jump reads a third extended key for its direction.
  const KeyCode second = next_extended_key(keys);
  if (second == KeyCode::home) {
    far_jump(keys, jumps);
  } else if (Key::extended(second).is_arrow()) {
    jumps.home_arrow(second);
  } else {
    con.beep();
  }
}

}  // namespace

// Blocks until an extended key comes; ordinary keys read meanwhile are lost.
KeyCode next_extended_key(GridKeys& keys) {
  for (;;) {
    const Key key = keys.jump_key();
    if (key.is_extended()) return key.code;
  }
}

void run_jump(Console& con, GridKeys& keys, KeyCode first, const GridJumps& jumps) {
  if (first == KeyCode::home) {
    home_jump(con, keys, jumps);
  } else {
    far_jump(keys, jumps);
  }
}

void run_grid_keys(Console& con, GridKeys& keys, const GridKeyHandlers& handlers) {
  for (;;) {
    // The arrow handler goes into the wait itself, so the branches below serve only the other
    // keys.
    const Key key = keys.wait(handlers.arrow);
    // Tested before the dispatch, so the closing backslash never reaches handlers.other.
    if (key.is_char('\\')) break;
    if (key.is_extended()) {
      handlers.jump(key.code);
    } else {
      handlers.other(key);
    }
  }
  // Done once on the way out, so held arrows do not carry over past the loop.
  keys.drop_held();
  con.cursor_normal_start();
}

}  // namespace mixmate
