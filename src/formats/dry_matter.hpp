// Fresh weight against dry matter, for a feed with `dm` g of dry matter per kg fresh: its
// price in $ per tonne fresh against its cost in cents per kg of dry matter, and a weight
// fresh against the weight of its dry matter. Each works in the precision of its arguments
// (single precision where the figures are floats), so a figure is the same wherever it is
// converted.
#pragma once

#include <concepts>

namespace mixmate::formats {

// $ per tonne fresh to cents per kg of DM.
template <std::floating_point T>
constexpr T dm_cost_from_fresh_price(T fresh_price, T dm) {
  return fresh_price / dm * 100;
}

// Cents per kg of DM to $ per tonne fresh.
template <std::floating_point T>
constexpr T fresh_price_from_dm_cost(T dm_cost, T dm) {
  return dm_cost * dm / 100;
}

// The fresh weight that holds `dry` of dry matter (same unit).
template <std::floating_point T>
constexpr T fresh_weight_of(T dry, T dm) {
  return dry / dm * 1000;
}

// The dry matter in `fresh` of fresh weight (same unit).
template <std::floating_point T>
constexpr T dry_weight_of(T fresh, T dm) {
  return fresh * dm / 1000;
}

}  // namespace mixmate::formats
