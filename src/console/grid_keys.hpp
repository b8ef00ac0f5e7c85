// The key loop shared by the two grid editors. While the grid waits, the four arrow keys act
// at once; an arrow key pressed during an entry is held (at most once per arrow) and acted on
// when the grid waits again; during a jump the arrows come back as ordinary extended keys.
#pragma once

#include <array>
#include <functional>

#include "console/key.hpp"

namespace mixmate {

class Console;

class GridKeys {
 public:
  using ArrowHandler = std::function<void(KeyCode arrow)>;

  explicit GridKeys(Console& con) : con_(con) {}

  // Acts on held arrows (up, left, right, down), then waits, acting on each arrow as it
  // arrives; returns the first key that is not an arrow.
  Key wait(const ArrowHandler& on_arrow);
  // A key inside a number or name entry: arrows are held, other keys returned.
  Key entry_key();
  // A key inside a jump: every key is returned as it is.
  Key jump_key();
  // Forgets held arrows (a grid that is left).
  void drop_held() { held_ = {}; }

 private:
  Console& con_;
  std::array<bool, 4> held_{};  // up, left, right, down
};

}  // namespace mixmate
