// Shared pieces of the selection tests: a small database of named ingredients and a way to
// run a screen until its key script runs dry, so the screen it waits on can be checked.
#pragma once

#include <functional>

#include "console/scripted_terminal.hpp"
#include "larder/selection_marks.hpp"

namespace mixmate::larder::fixtures {

// Slot k of `names` gets name, FW cost 100 + k, DM 800 + k and CP 10 x k.
inline void name_slots(IngredientDatabase& db,
                       std::initializer_list<std::pair<int, const char*>> names) {
  for (const auto& [k, name] : names) {
    db.set_name(k, name);
    db.set_value(component::fw_cost, k, 100.0f + static_cast<float>(k));
    db.set_value(component::dm, k, 800.0f + static_cast<float>(k));
    db.set_value(component::cp, k, 10.0f * static_cast<float>(k));
  }
}

// Runs `screen`; true when it stopped waiting for a key that the script did not hold.
inline bool runs_dry(const std::function<void()>& screen) {
  try {
    screen();
  } catch (const ScriptExhausted&) {
    return true;
  }
  return false;
}

}  // namespace mixmate::larder::fixtures
