// Console operations on the screen: position, colours, output, keys, the choice menu, the
// yes/no questions, the continue wait, the pause and the beep.
#include "console/console.hpp"

namespace mixmate {

Console::Console(Terminal& terminal, Printer& printer, ColourSettings settings)
    : terminal_(terminal), printer_(printer), settings_(settings) {
  colours(Pair::normal);
  screen_.clear();
  printer_.set_wait(&printer_notice_);
}

Console::~Console() { printer_.set_wait(nullptr); }

void Console::clear() { screen_.clear(); }

void Console::locate(int row, int column) { screen_.locate(row, column); }

void Console::locate(int row, int column, bool cursor_on) {
  screen_.locate(row, column);
  cursor(cursor_on);
}

void Console::cursor(bool on) { screen_.set_cursor_visible(on); }

void Console::cursor_shape(int start_line, int end_line) {
  screen_.set_cursor_visible(true);
  screen_.set_cursor_shape(CursorShape{start_line, end_line});
}

void Console::cursor_start_line(int start_line) {
  screen_.set_cursor_shape(CursorShape{start_line, screen_.cursor_shape().end});
}

void Console::colours(Pair pair) {
  const ColourPair values = colour_pair(settings_, pair);
  colour(values.fg, values.bg);
}

void Console::colour(int fg, int bg) {
  screen_.set_foreground(fg);
  screen_.set_background(bg);
}

void Console::foreground(int fg) { screen_.set_foreground(fg); }
void Console::background(int bg) { screen_.set_background(bg); }

void Console::print(std::string_view text) { screen_.put(text); }

void Console::print_line(std::string_view text) {
  screen_.put(text);
  screen_.line_break();
}

void Console::line_break() { screen_.line_break(); }
void Console::tab(int column) { screen_.tab(column); }

void Console::space(int count) {
  for (int i = 0; i < count; ++i) screen_.put_char(U' ');
}

void Console::write_at(int row, int column, Pair pair, std::string_view text) {
  locate(row, column);
  colours(pair);
  print(text);
}

Key Console::read_key() {
  present();
  for (;;) {
    if (auto key = terminal_.poll_key(-1)) return *key;
  }
}

std::optional<Key> Console::poll_key() {
  present();
  return terminal_.poll_key(0);
}

void Console::discard_typeahead() { terminal_.discard_typeahead(); }

int Console::choice(int options) {
  for (;;) {
    const int value = read_key().digit_value();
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

int Console::yes_no_second_form() {
  locate(23, 40);
  background(settings_.label_bg);
  print("Type Y(es) or N(o)");
  colours(Pair::normal);
  for (;;) {
    const Key key = read_key();
    int code = key.is_extended() ? 0 : static_cast<unsigned char>(key.ch);
    if (code > 89) code -= 32;
    if (code == 89 || code == 78) return code;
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
    if (i > 0) terminal_.sleep(150);
    terminal_.beep();
  }
}

}  // namespace mixmate
