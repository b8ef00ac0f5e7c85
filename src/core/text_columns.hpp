// Text laid out in columns: a cell filled with blanks to its width.
#pragma once

#include <algorithm>
#include <string>

namespace mixmate {

// `text` with blanks after it up to `width` characters; a longer text is kept whole.
inline std::string padded(std::string text, size_t width) {
  text.resize(std::max(text.size(), width), ' ');
  return text;
}

}  // namespace mixmate
