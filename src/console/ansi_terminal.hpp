// The real terminal: raw mode through termios, ANSI/VT output in one write per frame with
// only the changed cells, PC colours mapped to ANSI, no alternate screen.
#pragma once

#include <termios.h>

#include <stdexcept>
#include <string>

#include "console/terminal.hpp"

namespace mixmate {

// No terminal, or one smaller than 80 x 25: nothing was changed on it.
class TerminalUnavailable : public std::runtime_error {
 public:
  explicit TerminalUnavailable(const std::string& why) : std::runtime_error(why) {}
};

class AnsiTerminal : public Terminal {
 public:
  AnsiTerminal();  // throws TerminalUnavailable
  ~AnsiTerminal() override;
  AnsiTerminal(const AnsiTerminal&) = delete;
  AnsiTerminal& operator=(const AnsiTerminal&) = delete;

  std::optional<Key> poll_key(int timeout_ms) override;
  void discard_typeahead() override;
  void present(const Screen& screen) override;
  void beep() override;
  Clock::time_point now() override { return Clock::now(); }
  void sleep(int ms) override;

  // Puts the terminal back as it was (cursor shown below the screen, colours reset, line
  // mode and echo); the screen's contents stay. Safe to call twice.
  void restore();
  // Gives the terminal back before a hand-over: modes restored, the cursor left hidden where
  // it is so nothing shows between the two programs.
  void release_for_hand_over();

 private:
  void restore_modes(bool leave_cursor_below);
  bool fill_input(int timeout_ms);
  std::optional<Key> take_key();
  void answer_wake();
  void repaint();
  std::string pending_;
  Screen shown_;
  bool shown_valid_ = false;  // the terminal shows shown_, so a frame sends only changes
  bool presented_ = false;    // shown_ holds a frame the program presented
  bool too_small_ = false;    // the window is below 80 x 25: a notice stands instead
  bool restored_ = false;
  bool linux_console_ = false;
  termios saved_{};
};

// The bytes that show `screen` (exposed for tests): every cell, or, given what the terminal
// shows now, only the cells that changed. Characters go out in their visible form.
std::string frame_bytes(const Screen& screen, const Screen* shown, bool linux_console);

// How a PC colour shows on an ANSI terminal (exposed for tests): the SGR parameters that
// select foreground `fg` (0-31) and background `bg` (0-15).
std::string sgr_for(int fg, int bg, bool linux_console);

}  // namespace mixmate
