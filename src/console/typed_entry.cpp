// Typed entry: an edited line ended by Enter, and the numeric and text fields built on it
// ("?Redo from start" for an answer that is not one number).
#include <algorithm>

#include "console/console.hpp"
#include "core/number_forms.hpp"

namespace mixmate {

std::string Console::read_line() {
  const bool was_visible = screen_.cursor_visible();
  cursor(true);
  std::string line;
  for (;;) {
    const Key key = read_key();
    if (key.is_extended()) continue;
    if (key.ch == keys::enter || key.ch == '\n') break;
    if (key.ch == keys::backspace || key.ch == 127) {
      if (line.empty()) continue;
      line.pop_back();
      const int column = screen_.next_column();
      if (column > 1) {
        screen_.locate(screen_.row(), column - 1);
        screen_.put_char(U' ');
        screen_.locate(screen_.row(), column - 1);
      }
      continue;
    }
    if (static_cast<unsigned char>(key.ch) < 32 || static_cast<unsigned char>(key.ch) > 126) continue;
    if (line.size() >= kMaxEntryLength) continue;
    line.push_back(key.ch);
    screen_.put_char(static_cast<char32_t>(key.ch));
  }
  screen_.line_break();
  cursor(was_visible);
  return line;
}

float Console::input_number(std::string_view prompt, Prompt form) {
  for (;;) {
    print(prompt);
    if (form == Prompt::with_question_mark) print("? ");
    const std::string line = read_line();
    float value = 0;
    if (parse_number(line, value)) return value;
    print_line("?Redo from start");
  }
}

std::string Console::input_text(std::string_view prompt, Prompt form) {
  print(prompt);
  if (form == Prompt::with_question_mark) print("? ");
  std::string line = read_line();
  line.erase(0, std::min(line.find_first_not_of(' '), line.size()));
  const size_t comma = line.find(',');
  if (comma != std::string::npos) line.resize(comma);
  return line;
}

}  // namespace mixmate
