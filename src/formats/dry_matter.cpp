#include "formats/dry_matter.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include "core/number_forms.hpp"

namespace mixmate::formats {

namespace {

// `value` to `digits` significant digits, as significant_form writes it, read back as strtod
// reads it (correctly rounded); the text of a negative zero, "0", reads as 0. Worked out in
// place: it runs up to seven times for each price a file holds.
double read_back(double value, int digits) {
  char text[64];
  char* end =
      std::to_chars(text, text + sizeof text - 1, value, std::chars_format::general, digits).ptr;
  *end = '\0';
  double typed = 0;
  if (std::from_chars(text, end, typed).ec != std::errc{}) typed = std::strtod(text, nullptr);
  return typed == 0 ? 0 : typed;
}

// The digits and exponent of `value` to seven significant digits, which its file form
// shows: two finite figures other than zero have the same file form when these are the same.
std::string_view seven_digits(double value, char (&text)[32]) {
  return {text,
          std::to_chars(text, text + sizeof text, value, std::chars_format::scientific, 6).ptr};
}

bool same_file_form(double a, double b) {
  if (!std::isfinite(a) || !std::isfinite(b) || a == 0 || b == 0)
    return file_form(a) == file_form(b);
  char first[32], second[32];
  return seven_digits(a, first) == seven_digits(b, second);
}

}  // namespace

// A file holds the cost in its file form (seven significant digits), so a price stands for
// the cost when its own cost has the same file form.
double typed_fresh_price(float dm_cost, float dm) {
  const float product = fresh_price_from_dm_cost(dm_cost, dm);
  for (int digits = 1; digits <= 7; ++digits) {
    const double typed = read_back(product, digits);
    const float cost = dm_cost_from_fresh_price(static_cast<float>(typed), dm);
    if (cost == dm_cost && std::signbit(cost) == std::signbit(dm_cost)) return typed;
    if (same_file_form(cost, dm_cost)) return typed;
  }
  return product;
}

}  // namespace mixmate::formats
