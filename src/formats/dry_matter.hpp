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

// The price in $ per tonne fresh that a file's single-precision cost per kg of DM stands for,
// as it was typed: the shortest decimal (at most seven significant digits) whose cost, worked
// out as the files work it out, is the figure a file holds for `dm_cost`; 240 $/t at a DM of
// 880 is 240, not the 240.00003 that the cost times the DM gives back. Without such a
// decimal, that product.
double typed_fresh_price(float dm_cost, float dm);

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
