#include "formats/dry_matter.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/number_forms.hpp"

namespace mixmate::formats {

// A file holds the cost in its file form (seven significant digits), so a price stands for
// the cost when its own cost has the same file form.
double typed_fresh_price(float dm_cost, float dm) {
  const float product = fresh_price_from_dm_cost(dm_cost, dm);
  std::string held;  // worked out only for a cost that is not the same figure
  for (int digits = 1; digits <= 7; ++digits) {
    const std::string text = significant_form(product, digits);
    double typed = 0;  // read back as strtod reads it, correctly rounded
    if (std::from_chars(text.data(), text.data() + text.size(), typed).ec != std::errc{})
      typed = std::strtod(text.c_str(), nullptr);
    const float cost = dm_cost_from_fresh_price(static_cast<float>(typed), dm);
    if (cost == dm_cost && std::signbit(cost) == std::signbit(dm_cost)) return typed;
    if (held.empty()) held = file_form(dm_cost);
    if (file_form(cost) == held) return typed;
  }
  return product;
}

}  // namespace mixmate::formats
