// The grid editors' key loop: arrows act at once while waiting, are held during entries and
// come through as keys during jumps.
#include "console/grid_keys.hpp"

#include "console/console.hpp"

namespace mixmate {

namespace {
// Held arrows are carried out in this order.
constexpr KeyCode kArrows[] = {KeyCode::up, KeyCode::left, KeyCode::right, KeyCode::down};

int arrow_index(KeyCode code) {
  for (int i = 0; i < 4; ++i)
    if (kArrows[i] == code) return i;
  return -1;
}
}  // namespace

Key GridKeys::wait(const ArrowHandler& on_arrow) {
  for (int i = 0; i < 4; ++i) {
    if (held_[static_cast<size_t>(i)]) {
      held_[static_cast<size_t>(i)] = false;
      on_arrow(kArrows[i]);
    }
  }
  for (;;) {
    const Key key = con_.read_key();
    if (!key.is_arrow()) return key;
    on_arrow(key.code);
  }
}

Key GridKeys::entry_key() {
  for (;;) {
    const Key key = con_.read_key();
    if (!key.is_arrow()) return key;
    held_[static_cast<size_t>(arrow_index(key.code))] = true;
  }
}

Key GridKeys::jump_key() { return con_.read_key(); }

}  // namespace mixmate
