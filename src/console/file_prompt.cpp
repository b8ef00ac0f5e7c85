// The file listing on the screen (six 13-column fields a row) and the file-name prompt with
// its default extension and Escape as the way out.
#include <algorithm>

#include "console/console.hpp"
#include "console/file_name_entry.hpp"
#include "core/files.hpp"

namespace mixmate {

namespace {
constexpr int kFieldWidth = 13;
}

bool Console::list_files(std::string_view pattern) {
  const std::vector<std::string> names = files_.list(pattern);
  if (names.empty()) return false;
  for (size_t i = 0; i < names.size(); ++i) {
    print(listing_field(names[i]));
    const bool more = i + 1 < names.size();
    if (!more) break;
    // a blank and the next field (13 columns, more for a long name) must fit on the row
    const int needed =
        std::max(kFieldWidth, 1 + static_cast<int>(listing_field(names[i + 1]).size()));
    if (screen_.next_column() + needed - 1 <= Screen::kColumns) {
      print(" ");
    } else {
      line_break();
    }
  }
  if (screen_.next_column() != 1) line_break();
  return true;
}

std::optional<std::string> Console::file_name_prompt(std::string_view prompt,
                                                     std::string_view extension_word, Prompt form) {
  const std::string shown(form == Prompt::with_question_mark ? std::string(prompt) + "? " : prompt);
  const std::optional<std::string> answer = read_file_name(*this, shown);
  if (!answer) return std::nullopt;
  return with_default_extension(*answer, extension_word);
}

}  // namespace mixmate
