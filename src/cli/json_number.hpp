// A single-precision figure as the JSON number of its shortest decimal form, so that 16.46667
// does not come out as 16.46668243408203.
#pragma once

#include <charconv>
#include <string>

namespace mixmate::cli {

inline double json_number(float value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::stod(std::string(text, end));
}

}  // namespace mixmate::cli
