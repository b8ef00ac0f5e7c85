// The test terminal: keys come from a script, the clock is virtual, beeps are counted and
// the last frame is kept. A program that waits for a key after the script has run dry gets
// ScriptExhausted, so a test fails instead of hanging.
#pragma once

#include <deque>
#include <stdexcept>
#include <string_view>

#include "console/terminal.hpp"

namespace mixmate {

class ScriptExhausted : public std::runtime_error {
 public:
  ScriptExhausted()
      : std::runtime_error("the program waits for a key but the script has run dry") {}
};

class ScriptedTerminal : public Terminal {
 public:
  // The virtual clock starts at a fixed moment (2026-03-14 09:26:53 UTC) unless set.
  ScriptedTerminal();

  // Keys the user types when the program next waits for one (one key a wait).
  void type(std::string_view characters);
  void press(KeyCode code, int times = 1);
  void press(Key key);
  // Keys already typed ahead: waiting in the buffer now (a discard throws them away).
  void type_ahead(std::string_view characters);

  int beeps() const { return beeps_; }
  void reset_beeps() { beeps_ = 0; }
  size_t keys_left() const { return script_.size() + buffer_.size(); }
  const Screen& last_frame() const { return last_frame_; }
  int frames() const { return frames_; }
  void set_now(Clock::time_point t) { now_ = t; }
  void advance(int ms) { now_ += std::chrono::milliseconds(ms); }

  std::optional<Key> poll_key(int timeout_ms) override;
  void discard_typeahead() override { buffer_.clear(); }
  void present(const Screen& screen) override;
  void beep() override { ++beeps_; }
  Clock::time_point now() override { return now_; }
  void sleep(int ms) override { advance(ms); }

 private:
  std::deque<Key> script_;
  std::deque<Key> buffer_;
  Clock::time_point now_;
  Screen last_frame_;
  int beeps_ = 0;
  int frames_ = 0;
  int empty_looks_ = 0;
};

}  // namespace mixmate
