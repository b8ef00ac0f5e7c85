// The seam between the console and a real or scripted terminal: keys in, frames out,
// the bell and the clock.
#pragma once

#include <chrono>
#include <optional>
#include <stdexcept>

#include "console/key.hpp"
#include "console/screen.hpp"

namespace mixmate {

// Ctrl-C at a key wait: the program ends with the terminal restored.
class Interrupted : public std::runtime_error {
 public:
  Interrupted() : std::runtime_error("interrupted") {}
};

class Terminal {
 public:
  using Clock = std::chrono::system_clock;
  virtual ~Terminal() = default;

  // Waits at most `timeout_ms` for a key (0: only looks; negative: waits for ever) without
  // using the processor while it waits. A real terminal throws Interrupted on Ctrl-C.
  virtual std::optional<Key> poll_key(int timeout_ms) = 0;
  // Throws away every key typed ahead.
  virtual void discard_typeahead() = 0;
  // Shows the screen as it now stands.
  virtual void present(const Screen& screen) = 0;
  virtual void beep() = 0;
  // Wall-clock time (seconds for gate's wait, date and time for printed reports).
  virtual Clock::time_point now() = 0;
  virtual void sleep(int ms) = 0;
};

}  // namespace mixmate
