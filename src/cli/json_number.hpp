// A single-precision figure as the JSON number of its shortest decimal form, so that 16.46667
// does not come out as 16.46668243408203.
#pragma once

#include <string>

#include "core/number_forms.hpp"

namespace mixmate::cli {

inline double json_number(float value) { return std::stod(shortest_form(value)); }

}  // namespace mixmate::cli
