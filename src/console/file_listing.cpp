// The file listing on the screen: six 13-column fields a row, a long name on a field of its
// own width.
#include <algorithm>

#include "console/console.hpp"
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

}  // namespace mixmate
