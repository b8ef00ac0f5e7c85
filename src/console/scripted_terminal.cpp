// Scripted terminal: each scripted key is typed when the program next waits for a key;
// keys typed ahead sit in the buffer until read or discarded. Waiting advances the clock.
#include "console/scripted_terminal.hpp"

namespace mixmate {

namespace {
constexpr int kMaxEmptyLooks = 100000;  // a program looking this often without waiting is stuck
// 2026-03-14 09:26:53 UTC
constexpr auto kStart = std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} +
                        std::chrono::hours{9} + std::chrono::minutes{26} + std::chrono::seconds{53};
}  // namespace

ScriptedTerminal::ScriptedTerminal()
    : now_(std::chrono::time_point_cast<Clock::duration>(kStart)) {}

void ScriptedTerminal::type(std::string_view characters) {
  for (char c : characters) script_.push_back(Key::character(c));
}

void ScriptedTerminal::press(KeyCode code, int times) {
  for (int i = 0; i < times; ++i) script_.push_back(Key::extended(code));
}

void ScriptedTerminal::press(Key key) { script_.push_back(key); }

void ScriptedTerminal::type_ahead(std::string_view characters) {
  for (char c : characters) buffer_.push_back(Key::character(c));
}

std::optional<Key> ScriptedTerminal::poll_key(int timeout_ms) {
  if (!buffer_.empty()) {
    Key key = buffer_.front();
    buffer_.pop_front();
    empty_looks_ = 0;
    return key;
  }
  if (timeout_ms == 0) {
    if (++empty_looks_ > kMaxEmptyLooks) throw ScriptExhausted();
    return std::nullopt;
  }
  if (!script_.empty()) {
    Key key = script_.front();
    script_.pop_front();
    advance(1);
    empty_looks_ = 0;
    return key;
  }
  if (timeout_ms < 0) throw ScriptExhausted();
  advance(timeout_ms);
  if (++empty_looks_ > kMaxEmptyLooks) throw ScriptExhausted();
  return std::nullopt;
}

void ScriptedTerminal::present(const Screen& screen) {
  last_frame_ = screen;
  ++frames_;
}

}  // namespace mixmate
