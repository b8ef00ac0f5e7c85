// The real terminal: raw mode through termios, ANSI/VT output in one write per frame with
// only the changed cells, PC colours mapped to ANSI, no alternate screen.
#pragma once

#include <stdexcept>
#include <string>
#include <termios.h>

#include "console/terminal.hpp"

namespace mixmate {

// No terminal, or one smaller than 80 x 25: nothing was changed on it.
class TerminalUnavailable : public std::runtime_error {
 public:
  explicit TerminalUnavailable(const std::string& why) : std::runtime_error(why) {}
};

// Ctrl-C at a key wait: the program ends with the terminal restored.
class Interrupted : public std::runtime_error {
 public:
  Interrupted() : std::runtime_error("interrupted") {}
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
  std::string pending_;
  Screen shown_;
  bool shown_valid_ = false;
  bool restored_ = false;
  bool linux_console_ = false;
  termios saved_{};
};

// How a PC colour shows on an ANSI terminal (exposed for tests): the SGR parameters that
// select foreground `fg` (0-31) and background `bg` (0-15).
std::string sgr_for(int fg, int bg, bool linux_console);

}  // namespace mixmate
