// The file-name entry: an edited line like the console's typed entry, with Escape as the
// way back to the menu when no name is wanted.
#include "console/file_name_entry.hpp"

#include <algorithm>

namespace mixmate {

namespace {

bool is_enter(const Key& key) { return key.is_char(keys::enter) || key.is_char('\n'); }

bool is_backspace(const Key& key) { return key.is_char(keys::backspace) || key.is_char(127); }

bool is_printable(const Key& key) {
  const auto code = static_cast<unsigned char>(key.ch);
  return !key.is_extended() && code >= 32 && code <= 126;
}

std::string text_field(std::string line) {
  line.erase(0, std::min(line.find_first_not_of(' '), line.size()));
  const size_t comma = line.find(',');
  if (comma != std::string::npos) line.resize(comma);
  return line;
}

}  // namespace

std::optional<std::string> read_file_name(Console& con, std::string_view prompt) {
  con.print(prompt);
  con.cursor(true);
  const EntryField field{con.screen().row(), con.screen().next_column()};
  std::string line;
  for (Key key = con.read_key(); !is_enter(key); key = con.read_key()) {
    if (key.is_char(keys::escape)) {
      con.cursor(false);
      return std::nullopt;
    }
    if (is_backspace(key) && !line.empty()) {
      line.pop_back();
      con.echo_entry(field, line, false);
    } else if (is_printable(key) && line.size() < Console::kMaxEntryLength) {
      line.push_back(key.ch);
      con.echo_entry(field, line, true);
    }
  }
  con.line_break();
  con.cursor(false);
  return text_field(std::move(line));
}

}  // namespace mixmate
