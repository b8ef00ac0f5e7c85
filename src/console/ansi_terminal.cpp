// The real terminal: termios raw mode, frames as ANSI escapes (only changed cells, one write),
// keys decoded from the input bytes, no alternate screen. Signals restore the terminal; a
// resume or a window-size change repaints the whole screen, Ctrl-L too, Ctrl-Z suspends.
#include "console/ansi_terminal.hpp"

#include <poll.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "console/key_decoder.hpp"
#include "console/terminal_signals.hpp"

namespace mixmate {

namespace {

constexpr int kEscapeTimeoutMs = 40;  // a lone Escape is one with nothing after it this long
constexpr int kPcToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
constexpr char kCtrlC = 3;
constexpr char kCtrlL = 12;
constexpr char kCtrlZ = 26;
constexpr std::string_view kTooSmallNotice =
    "\x1b[0m\x1b[2J\x1b[1;1HPlease make the window at least 80 x 25";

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

std::string cursor_to(int row, int column) {
  return "\x1b[" + std::to_string(row) + ";" + std::to_string(column) + "H";
}

// False when the size cannot be told: the program then trusts the window as it is.
bool window_too_small() {
  winsize size{};
  return ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 &&
         (size.ws_col < Screen::kColumns || size.ws_row < Screen::kRows);
}

int ms_left(std::chrono::steady_clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
      deadline - std::chrono::steady_clock::now());
  return static_cast<int>(std::max<long long>(0, left.count()));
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
  params.append(";").append(std::to_string(40 + kPcToAnsi[bg & 7]));
  return params;
}

std::string frame_bytes(const Screen& screen, const Screen* shown, bool linux_console) {
  std::string out = "\x1b[?25l";
  int at_row = 0, at_column = 0;
  std::string current_sgr;
  for (int row = 1; row <= Screen::kRows; ++row) {
    for (int column = 1; column <= Screen::kColumns; ++column) {
      const Cell& cell = screen.at(row, column);
      if (shown != nullptr && shown->at(row, column) == cell) continue;
      if (row != at_row || column != at_column) out += cursor_to(row, column);
      const std::string sgr = sgr_for(cell.fg, cell.bg, linux_console);
      if (sgr != current_sgr) {
        out += "\x1b[" + sgr + "m";
        current_sgr = sgr;
      }
      append_utf8(out, visible_form(cell.ch));
      at_row = row;
      at_column = column + 1;
    }
  }
  out += cursor_to(screen.row(), screen.column());
  if (!linux_console) out += screen.cursor_shape().is_block() ? "\x1b[2 q" : "\x1b[4 q";
  if (screen.cursor_visible()) out += "\x1b[?25h";
  return out;
}

AnsiTerminal::AnsiTerminal() {
  if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO))
    throw TerminalUnavailable(
        "mixmate needs a terminal of at least 80 columns and 25 rows; its input or output is "
        "not a terminal");
  winsize size{};
  if (window_too_small() && ::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0) {
    throw TerminalUnavailable(
        "mixmate needs a terminal of at least 80 columns and 25 rows; this one has " +
        std::to_string(size.ws_col) + " columns and " + std::to_string(size.ws_row) + " rows");
  }
  if (::tcgetattr(STDIN_FILENO, &saved_) != 0)
    throw TerminalUnavailable(std::string("mixmate cannot set up the terminal: ") +
                              std::strerror(errno));
  const char* term = std::getenv("TERM");
  linux_console_ = term != nullptr && std::string_view(term) == "linux";

  termios raw = saved_;
  raw.c_iflag &= ~static_cast<tcflag_t>(BRKINT | ICRNL | INPCK | ISTRIP | IXON);
  raw.c_lflag &= ~static_cast<tcflag_t>(ECHO | ICANON | IEXTEN | ISIG);
  raw.c_cflag |= CS8;
  raw.c_cc[VMIN] = 1;
  raw.c_cc[VTIME] = 0;
  terminal_signals::install(saved_, raw);
  ::tcsetattr(STDIN_FILENO, TCSADRAIN, &raw);  // keys typed ahead stay for the program
  terminal_signals::set_program_mode(true);
}

AnsiTerminal::~AnsiTerminal() { restore(); }

void AnsiTerminal::restore() { restore_modes(true); }

void AnsiTerminal::restore_modes(bool leave_cursor_below) {
  if (restored_) return;
  restored_ = true;
  terminal_signals::set_program_mode(false);
  if (leave_cursor_below) {
    write_all(terminal_signals::kRestoreSequence);
  } else {
    write_all("\x1b[0m");
  }
  ::tcsetattr(STDIN_FILENO, TCSADRAIN, &saved_);
}

void AnsiTerminal::release_for_hand_over() { restore_modes(false); }

// Waits for input or a wake-up (a resume or a window-size change, answered here); true when
// bytes were read.
bool AnsiTerminal::fill_input(int timeout_ms) {
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {terminal_signals::wake_fd(), POLLIN, 0}};
  const int ready = ::poll(fds, 2, timeout_ms);
  if (ready <= 0) return false;
  if (fds[1].revents != 0) answer_wake();
  if (fds[0].revents == 0) return false;
  char buffer[256];
  const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
  if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN))
    throw Interrupted();  // the terminal is gone
  if (n > 0) pending_.append(buffer, static_cast<size_t>(n));
  return n > 0;
}

void AnsiTerminal::answer_wake() {
  terminal_signals::drain_wake();
  too_small_ = window_too_small();
  repaint();
}

// The whole screen again, or while the window is too small the notice that says so.
void AnsiTerminal::repaint() {
  shown_valid_ = false;
  if (too_small_) {
    write_all(kTooSmallNotice);
    return;
  }
  if (!presented_) return;
  write_all("\x1b[0m\x1b[2J");
  present(shown_);
}

// The first key of the bytes read, if it is one for the program: Ctrl-C ends the program,
// Ctrl-L repaints, Ctrl-Z suspends, and while the window is too small keys are dropped.
std::optional<Key> AnsiTerminal::take_key() {
  DecodedKey decoded = decode_key(pending_, false);
  if (decoded.length == 0 && !fill_input(kEscapeTimeoutMs)) decoded = decode_key(pending_, true);
  if (decoded.length == 0) return std::nullopt;
  pending_.erase(0, decoded.length);
  if (!decoded.key || decoded.key->is_extended()) return too_small_ ? std::nullopt : decoded.key;
  switch (decoded.key->ch) {
    case kCtrlC:
      throw Interrupted();
    case kCtrlL:
      repaint();
      return std::nullopt;
    case kCtrlZ:
      terminal_signals::suspend();
      return std::nullopt;
    default:
      return too_small_ ? std::nullopt : decoded.key;
  }
}

std::optional<Key> AnsiTerminal::poll_key(int timeout_ms) {
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(timeout_ms, 0));
  for (;;) {
    while (!pending_.empty()) {
      if (std::optional<Key> key = take_key()) return key;
    }
    if (!fill_input(timeout_ms < 0 ? -1 : ms_left(deadline)) && timeout_ms >= 0 &&
        ms_left(deadline) == 0)
      return std::nullopt;
  }
}

void AnsiTerminal::discard_typeahead() {
  ::tcflush(STDIN_FILENO, TCIFLUSH);
  while (fill_input(0)) {
  }
  pending_.clear();
}

void AnsiTerminal::present(const Screen& screen) {
  const std::string out = frame_bytes(screen, shown_valid_ ? &shown_ : nullptr, linux_console_);
  shown_ = screen;
  presented_ = true;
  if (too_small_) return;  // drawn once the window is large enough again
  shown_valid_ = true;
  write_all(out);
}

void AnsiTerminal::beep() { write_all("\a"); }

// Sleeps, taking in what is typed meanwhile: the keys stay for the next read, but Ctrl-C
// ends the program at once instead of after the wait.
void AnsiTerminal::sleep(int ms) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  for (;;) {
    const int left = ms_left(deadline);
    if (left <= 0) return;
    if (fill_input(left) && pending_.find(kCtrlC) != std::string::npos) throw Interrupted();
  }
}

}  // namespace mixmate
