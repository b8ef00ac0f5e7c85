// The real terminal: termios raw mode, frames as ANSI escapes (only changed cells, one write),
// keys decoded from the input bytes, no alternate screen. Signals restore the terminal.
#include "console/ansi_terminal.hpp"

#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "console/key_decoder.hpp"

namespace mixmate {

namespace {

constexpr int kEscapeTimeoutMs = 40;  // a lone Escape is one with nothing after it this long
constexpr int kPcToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Kept for the signal handlers, which may only use async-signal-safe calls.
termios g_saved{};
bool g_raw = false;

void write_all(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

constexpr char kRestoreSequence[] = "\x1b[0m\x1b[0 q\x1b[?25h\x1b[25;1H";

void on_fatal_signal(int number) {
  if (g_raw) {
    ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_saved);
    [[maybe_unused]] ssize_t ignored = ::write(STDOUT_FILENO, kRestoreSequence, sizeof kRestoreSequence - 1);
  }
  ::signal(number, SIG_DFL);
  ::raise(number);
}

void install_signal_handlers() {
  struct sigaction action {};
  action.sa_handler = on_fatal_signal;
  sigemptyset(&action.sa_mask);
  for (int number : {SIGTERM, SIGHUP, SIGINT, SIGQUIT}) ::sigaction(number, &action, nullptr);
}

std::string cursor_to(int row, int column) {
  return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

}  // namespace

std::string sgr_for(int fg, int bg, bool linux_console) {
  const bool blink = fg >= 16;
  const int base = blink ? fg - 16 : fg;
  const int colour = kPcToAnsi[base & 7];
  const bool bright = base >= 8;
  std::string params;
  if (linux_console) {
    params = std::string(bright ? "1" : "22") + ";" + std::to_string(30 + colour);
  } else {
    params = "22;" + std::to_string((bright ? 90 : 30) + colour);
  }
  params += blink ? ";5" : ";25";
  params += ";" + std::to_string(40 + kPcToAnsi[bg & 7]);
  return params;
}

AnsiTerminal::AnsiTerminal() {
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO))
    throw TerminalUnavailable("mixmate needs a terminal of at least 80 columns and 25 rows; its input or output is not a terminal");
  winsize size{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 &&
      (size.ws_col < Screen::kColumns || size.ws_row < Screen::kRows)) {
    throw TerminalUnavailable("mixmate needs a terminal of at least 80 columns and 25 rows; this one has " +
                              std::to_string(size.ws_col) + " columns and " + std::to_string(size.ws_row) + " rows");
  }
  if (::tcgetattr(STDIN_FILENO, &saved_) != 0)
    throw TerminalUnavailable(std::string("mixmate cannot set up the terminal: ") + std::strerror(errno));
  const char* term = std::getenv("TERM");
  linux_console_ = term != nullptr && std::string_view(term) == "linux";

  termios raw = saved_;
  raw.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN | ISIG);
  raw.c_cflag |= CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  g_saved = saved_;
  install_signal_handlers();
  ::tcsetattr(STDIN_FILENO, TCSADRAIN, &raw);  // keys typed ahead stay for the program
  g_raw = true;
}

AnsiTerminal::~AnsiTerminal() { restore(); }

void AnsiTerminal::restore() { restore_modes(true); }

void AnsiTerminal::restore_modes(bool leave_cursor_below) {
  if (restored_) return;
  restored_ = true;
  if (leave_cursor_below) {
    write_all(kRestoreSequence);
  } else {
    write_all("\x1b[0m");
  }
  ::tcsetattr(STDIN_FILENO, TCSADRAIN, &saved_);
  g_raw = false;
}

void AnsiTerminal::release_for_hand_over() { restore_modes(false); }

bool AnsiTerminal::fill_input(int timeout_ms) {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  int ready;
  do {
    ready = ::poll(&input, 1, timeout_ms);
  } while (ready < 0 && errno == EINTR);
  if (ready <= 0) return false;
  char buffer[256];
  const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
  if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) throw Interrupted();  // the terminal is gone
  if (n > 0) pending_.append(buffer, static_cast<size_t>(n));
  return n > 0;
}

std::optional<Key> AnsiTerminal::poll_key(int timeout_ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    if (!pending_.empty()) {
      DecodedKey decoded = decode_key(pending_, false);
      if (decoded.length == 0 && !fill_input(kEscapeTimeoutMs)) decoded = decode_key(pending_, true);
      if (decoded.length > 0) {
        pending_.erase(0, decoded.length);
        if (decoded.key && decoded.key->is_char(3)) throw Interrupted();  // Ctrl-C
        if (decoded.key) return decoded.key;
      }
      continue;
    }
    int wait_ms = -1;
    if (timeout_ms >= 0) {
      const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      wait_ms = static_cast<int>(std::max<long long>(0, left.count()));
    }
    if (!fill_input(wait_ms) && timeout_ms >= 0) return std::nullopt;
  }
}

void AnsiTerminal::discard_typeahead() {
  ::tcflush(STDIN_FILENO, TCIFLUSH);
  while (fill_input(0)) {
  }
  pending_.clear();
}

void AnsiTerminal::present(const Screen& screen) {
  std::string out = "\x1b[?25l";
  int at_row = 0, at_column = 0;
  std::string current_sgr;
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
      const Cell& cell = screen.at(row, column);
      if (shown_valid_ && shown_.at(row, column) == cell) continue;
      if (row != at_row || column != at_column) out += cursor_to(row, column);
      const std::string sgr = sgr_for(cell.fg, cell.bg, linux_console_);
      if (sgr != current_sgr) {
        out += "\x1b[" + sgr + "m";
        current_sgr = sgr;
      }
      append_utf8(out, cell.ch);
      at_row = row;
      at_column = column + 1;
    }
  }
  shown_ = screen;
  shown_valid_ = true;
  out += cursor_to(screen.row(), screen.column());
  if (!linux_console_) out += screen.cursor_shape().is_block() ? "\x1b[2 q" : "\x1b[4 q";
  if (screen.cursor_visible()) out += "\x1b[?25h";
  write_all(out);
}

void AnsiTerminal::beep() { write_all("\a"); }

// Sleeps, taking in what is typed meanwhile: the keys stay for the next read, but Ctrl-C
// ends the program at once instead of after the wait.
void AnsiTerminal::sleep(int ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return;
    if (fill_input(static_cast<int>(left.count())) && pending_.find('\x03') != std::string::npos) throw Interrupted();
  }
}

}  // namespace mixmate
