// The texts of a map's outputs: numbers to ten significant digits and names made safe to
// write (no control characters, no broken UTF-8).
#pragma once

#include <string>

namespace mixmate::formulation {

// v to ten significant digits, the shortest way ("132", "0.5", "1.25e-07"); -0 as "0".
std::string number_text(double v);

// v as number_text writes it, read back.
double rounded(double v);

// `name` with every control character (C0, DEL, C1) and every byte of broken UTF-8 as "?".
std::string printable(const std::string& name);

}  // namespace mixmate::formulation
