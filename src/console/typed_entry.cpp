// Typed entry: an edited line ended by Enter, and the numeric, text and file-name fields
// built on it ("?Redo from start" for an answer that is not one number; Escape as the way out
// of a file-name prompt).
#include <algorithm>

#include "console/console.hpp"
#include "core/files.hpp"
#include "core/number_forms.hpp"

namespace mixmate {

namespace {

// A text answer: leading blanks and anything from a comma on dropped.
std::string text_field(std::string line) {
  line.erase(0, std::min(line.find_first_not_of(' '), line.size()));
  const size_t comma = line.find(',');
  if (comma != std::string::npos) line.resize(comma);
  return line;
}

}  // namespace

std::optional<std::string> Console::read_line(EscapeKey escape) {
  const bool was_visible = screen_.cursor_visible();
  cursor(true);
  const EntryField field{screen_.row(), screen_.next_column()};
  std::string line;
  for (;;) {
    const Key key = read_key();
    if (key.is_extended()) continue;
    if (key.ch == keys::enter || key.ch == '\n') break;
    if (key.ch == keys::escape && escape == EscapeKey::abandons) {
      cursor(was_visible);
      return std::nullopt;
    }
    if (key.ch == keys::backspace || key.ch == 127) {
      if (line.empty()) continue;
      line.pop_back();
      echo_entry(field, line, false);
      continue;
    }
    if (static_cast<unsigned char>(key.ch) < 32 || static_cast<unsigned char>(key.ch) > 126)
      continue;
    if (line.size() >= kMaxEntryLength) continue;
    line.push_back(key.ch);
    echo_entry(field, line, true);
  }
  screen_.line_break();
  cursor(was_visible);
  return line;
}

void Console::echo_entry(EntryField field, std::string_view line, bool grew) {
  // the cursor after the text keeps the row's last column
  const size_t room = field.column > Screen::kColumns
                          ? std::string_view::npos
                          : static_cast<size_t>(Screen::kColumns - field.column);
  if (line.size() > room || (!grew && line.size() == room)) {
    screen_.locate(field.row, field.column);
    screen_.put(line.substr(line.size() - std::min(room, line.size())));
  } else if (grew) {
    screen_.put_char(static_cast<char32_t>(line.back()));
  } else if (const int column = screen_.next_column(); column > 1) {
    screen_.locate(screen_.row(), column - 1);
    screen_.put_char(U' ');
    screen_.locate(screen_.row(), column - 1);
  }
}

float Console::input_number(std::string_view prompt, Prompt form) {
  for (;;) {
    print(prompt);
    if (form == Prompt::with_question_mark) print("? ");
    const std::string line = *read_line(EscapeKey::ignored);
    float value = 0;
    if (parse_number(line, value)) return value;
    print_line("?Redo from start");
  }
}

std::string Console::input_text(std::string_view prompt, Prompt form) {
  print(prompt);
  if (form == Prompt::with_question_mark) print("? ");
  return text_field(*read_line(EscapeKey::ignored));
}

std::optional<std::string> Console::file_name_prompt(std::string_view prompt,
                                                     std::string_view extension_word, Prompt form) {
  print(form == Prompt::with_question_mark ? std::string(prompt) + "? " : std::string(prompt));
  const std::optional<std::string> line = read_line(EscapeKey::abandons);
  cursor(false);
  if (!line) return std::nullopt;
  return with_default_extension(text_field(*line), extension_word);
}

}  // namespace mixmate
