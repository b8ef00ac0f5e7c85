#include "formats/dry_matter.hpp"

#include <cstdlib>
#include <string>

#include "core/number_forms.hpp"

namespace mixmate::formats {

// A file holds the cost in its file form (seven significant digits), so a price stands for
// the cost when its own cost has the same file form.
double typed_fresh_price(float dm_cost, float dm) {
  const float product = fresh_price_from_dm_cost(dm_cost, dm);
  const std::string held = file_form(dm_cost);
  for (int digits = 1; digits <= 7; ++digits) {
    const double typed = std::strtod(significant_form(product, digits).c_str(), nullptr);
    if (file_form(dm_cost_from_fresh_price(static_cast<float>(typed), dm)) == held) return typed;
  }
  return product;
}

}  // namespace mixmate::formats
