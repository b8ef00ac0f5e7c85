// A single-precision figure as the JSON number of its shortest decimal form, so that 16.46667
// does not come out as 16.46668243408203.
#pragma once

#include <charconv>
#include <string>

#include "core/number_forms.hpp"

namespace mixmate::cli {

// The double nearest the shortest form of `value`, read back correctly rounded (as strtod
// reads it).
inline double json_number(float value) {
  const std::string text = shortest_form(value);
  double number = 0;
  std::from_chars(text.data(), text.data() + text.size(), number);
  return number;
}

}  // namespace mixmate::cli
