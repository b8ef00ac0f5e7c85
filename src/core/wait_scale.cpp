// Reads the end-to-end tests' wait scale once and applies it.
#include "core/wait_scale.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace mixmate {

double wait_scale_from(const char* text) {
  if (text == nullptr || *text == '\0') return 1;
  char* end = nullptr;
  const double scale = std::strtod(text, &end);
  if (*end != '\0' || !(scale > 0 && scale <= 1)) return 1;
  return scale;
}

int scaled_wait_ms(int ms) {
  static const double scale = wait_scale_from(std::getenv("MIXMATE_TEST_WAIT_SCALE"));
  if (scale == 1) return ms;
  return std::max(1, static_cast<int>(std::lround(ms * scale)));
}

}  // namespace mixmate
