// Console operations on the screen: position, colours, output, keys, the choice menu, the
// yes/no questions, the continue wait, the pause and the beep.
#include "console/console.hpp"

namespace mixmate {

namespace {

// Drawing operations change only the Screen held in memory; the terminal shows the result when
// present() runs, which read_key and pause do first. The menu and the questions loop on read_key,
// so whatever they wrote after a refused key appears at the next wait. Beeps go straight to the
// terminal without presenting the screen.
constexpr int kNormalCursorStart = 7;

CursorShape cursor_lines(Cursor shape) {
  switch (shape) {
    case Cursor::block:
      return CursorShape{0, 8};
    case Cursor::tall_block:
      return CursorShape{0, 31};
    case Cursor::low_bar:
      return CursorShape{6, 8};
  }
  return CursorShape{0, 8};
}

}  // namespace

Console::Console(Terminal& terminal, Printer& printer, Files& files, ColourSettings settings)
    : terminal_(terminal), printer_(printer), files_(files), settings_(settings) {
  colours(Pair::normal);
  screen_.clear();
  printer_.set_wait(&printer_notice_);
}

// The printer is held by reference and can outlive the console, so the pointer to printer_notice_
// is withdrawn before that member is destroyed.
Console::~Console() { printer_.set_wait(nullptr); }

void Console::clear() { screen_.clear(); }

void Console::locate(int row, int column) { screen_.locate(row, column); }

void Console::locate(int row, int column, bool cursor_on) {
  screen_.locate(row, column);
  cursor(cursor_on);
}

void Console::cursor(bool on) { screen_.set_cursor_visible(on); }

void Console::cursor_shape(Cursor shape) {
  screen_.set_cursor_visible(true);
  screen_.set_cursor_shape(cursor_lines(shape));
}

void Console::cursor_normal_start() {
  screen_.set_cursor_shape(CursorShape{kNormalCursorStart, screen_.cursor_shape().end});
}

void Console::colours(Pair pair) {
  const ColourPair values = colour_pair(settings_, pair);
  colour(values.fg, values.bg);
}

void Console::colour(int fg, int bg) {
  screen_.set_foreground(fg);
  screen_.set_background(bg);
}

void Console::background(int bg) { screen_.set_background(bg); }

void Console::print(std::string_view text) { screen_.put(text); }

void Console::print_line(std::string_view text) {
  screen_.put(text);
  screen_.line_break();
}

void Console::line_break() { screen_.line_break(); }
void Console::tab(int column) { screen_.tab(column); }

void Console::write_at(int row, int column, Pair pair, std::string_view text) {
  locate(row, column);
  colours(pair);
  print(text);
}

Key Console::read_key() {
  present();
  for (;;) {
    // A negative timeout means no time limit; an empty result is simply polled again.
    if (auto key = terminal_.poll_key(-1)) return *key;
  }
}

void Console::discard_typeahead() { terminal_.discard_typeahead(); }

int Console::choice(int options) {
  for (;;) {
    const int value = read_key().digit_value();
    // With 3 options, the keys 1 to 3 return and 0 or 4 wait on. Options below 1 would never
    // return.
    if (value >= 1 && value <= options) return value;
  }
}

bool Console::yes_no() {
  for (;;) {
    const Key key = read_key();
    if (key.is_char('Y') || key.is_char('y')) return true;
    if (key.is_char('N') || key.is_char('n')) return false;
  }
}

bool Console::yes_no_second_form() {
  locate(23, 40);
  // Only the background changes here, so the question keeps the foreground the caller left in
  // force.
  background(settings_.label_bg);
  print("Type Y(es) or N(o)");
  colours(Pair::normal);
  for (;;) {
    const Key key = read_key();
    if (key.is_char('Y') || key.is_char('y')) return true;
    if (key.is_char('N') || key.is_char('n')) return false;
    // The reminder starts at the same column and, with 27 characters against 18, covers the
    // question completely.
    write_at(23, 40, Pair::alert, "Please answer Y(es) or N(o)");
    colours(Pair::normal);
  }
}

void Console::continue_wait(std::string_view label) {
  colours(Pair::label);
  print(label);
  colours(Pair::normal);
  read_key();
}

void Console::pause() {
  present();
  terminal_.sleep(kPauseMs);
}

void Console::beep(int times) {
  for (int i = 0; i < times; ++i) {
    // The wait falls only between beeps: three beeps take two waits, 300 ms in all.
    if (i > 0) terminal_.sleep(150);
    terminal_.beep();
  }
}

}  // namespace mixmate
