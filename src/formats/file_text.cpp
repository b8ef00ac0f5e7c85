// The texts a data file can keep.
#include "formats/file_text.hpp"

#include <stdexcept>

#include "formats/limits.hpp"

namespace mixmate::formats {

bool file_can_hold(std::string_view text) {
  return text.size() <= kMaxTextLength && text.find_first_of("\"\x1A") == std::string_view::npos;
}

void require_file_text(std::string_view text) {
  if (!file_can_hold(text))
    throw std::invalid_argument("a text holds a character a data file cannot keep");
}

}  // namespace mixmate::formats
