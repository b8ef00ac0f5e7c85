// Text filled into lines of a given width, broken only at blanks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace mixmate {

// The words of `text` (runs of blanks between them become one) in lines of at most `width`
// characters; a word longer than the width stands on a line of its own, whole. An empty or
// blank text gives no line.
inline std::vector<std::string> wrap_words(std::string_view text, size_t width) {
  std::vector<std::string> lines;
  std::string line;
  size_t at = 0;
  while (at < text.size()) {
    const size_t start = text.find_first_not_of(' ', at);
    if (start == std::string_view::npos) break;
    const size_t end = std::min(text.find(' ', start), text.size());
    const std::string_view word = text.substr(start, end - start);
    if (!line.empty() && line.size() + 1 + word.size() > width) {
      lines.push_back(line);
      line.clear();
    }
    line.append(line.empty() ? "" : " ").append(word);
    at = end;
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

}  // namespace mixmate
