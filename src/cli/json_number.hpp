// A single-precision figure as the JSON number of its shortest decimal form, so that 16.46667
// does not come out as 16.46668243408203.
#pragma once

#include <charconv>

namespace mixmate::cli {

// The double nearest the shortest decimal form of `value` (read back correctly rounded, as
// strtod reads it); -0 as 0.
inline double json_number(float value) {
  char text[32];
  if (value == 0) value = 0;
  const char* end = std::to_chars(text, text + sizeof text, value).ptr;
  double number = 0;
  std::from_chars(text, end, number);
  return number;
}

}  // namespace mixmate::cli
